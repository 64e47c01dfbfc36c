/*
 * Fills two tables of texts by code from JSON and answers lookups in them. Both file loaders hand
 * the text of an asset to `LoadJson`, which keeps just the column of the language current at that
 * moment. Rows already loaded stay in their old language until a load clears the table.
 */
#include "framework/text/text_manager.h"

#include "base/text.h"
#include "framework/resources/resource_manager.h"
#include "framework/text/localization_settings.h"
#include "platform/graphics/text_layout.h"
#include "platform/scene/random.h"

namespace Quillmoor {

namespace {

// The result is a view into the asset, so the asset must outlive its use. In the loaders below,
// the argument lives until `LoadJson` returns.
std::string_view TextOf(const std::shared_ptr<TextAsset>& asset, std::string_view path) {
    if (asset)
        return asset->text;
    Log::Error("There is no text table {0}", path);
    return {};
}

/// The same Chinese characters are drawn differently from region to region.
const char* GlyphRegion(std::string_view language) {
    constexpr std::pair<std::string_view, const char*> kRegions[] = {
        {"Korean", "ko"}, {"Japanese", "ja"}, {"ChineseSimplified", "zh-CN"}, {"ChineseTraditional", "zh-TW"}};
    for (const auto& [name, region] : kRegions) {
        if (name == language)
            return region;
    }
    return "en";
}

} // namespace

void TextManager::LoadLocalTextFile(std::string_view path, bool isClear) {
    SetTextLanguage(GlyphRegion(LocalizationSettings::Instance().GetCurrentLanguage()));
    LoadJson(TextOf(ResourceManager::Instance().LoadResource<TextAsset>(path), path), true, isClear);
}

void TextManager::LoadBundleTextFile(Name bundleName, std::string_view path, std::string_view extension, bool isClear) {
    LoadJson(TextOf(ResourceManager::Instance().LoadBundle<TextAsset>(bundleName, path, extension), path), false,
             isClear);
}

void TextManager::LoadJson(std::string_view json, bool isLocal, bool isClear) {
    Table& table = isLocal ? m_DicLocalText : m_DicBundleText;
    // Clearing comes before parsing, so a missing or broken file leaves the table empty rather
    // than with its old rows.
    if (isClear)
        table.clear();

    const auto rows = ParseJson(json);
    if (!rows || !IsJsonArray(*rows))
        return;
    // Columns are named in capitals: for "Korean" the text comes from `KOREAN` within `SCRIPT`.
    const std::string column = ToUpper(LocalizationSettings::Instance().GetCurrentLanguage());
    ForEachChild(*rows, [&](const std::string&, const Json& row) {
        const Json* script = FindMember(row, "SCRIPT");
        if (!script || !IsJsonObject(*script))
            return;
        auto data = FromJson<StringData>(row);
        data.STRING = MemberOr<std::string>(*script, column);
        // `emplace` leaves an existing code alone, so without clearing, texts from an earlier load
        // win over this one.
        table.emplace(data.INDEX, std::move(data.STRING));
    });
}

std::string TextManager::GetRandomLocalText(int min, int max) const {
    // `Random::Range` leaves out its upper end, hence the added 1: for 1 to 3 it is asked for 1 to
    // 4.
    return GetLocalText(Random::Range(min, max + 1));
}

std::string TextManager::GetRandomBundleText(int min, int max) const {
    return GetBundleText(Random::Range(min, max + 1));
}

std::string TextManager::Find(const Table& table, int code) {
    const auto found = table.find(code);
    return found == table.end() ? std::string() : found->second;
}

} // namespace Quillmoor
