#pragma once

#include "base/format.h"
#include "framework/objects/name.h"
#include "framework/objects/singleton.h"

#include <map>

/// A row of a text table, with the current language's column as its `STRING`.
struct StringData {
    int INDEX = 0;
    std::string STRING;
};
BOOST_DESCRIBE_STRUCT(StringData, (), (INDEX, STRING))

namespace Quillmoor {

/// The fixed texts of the current language, by code: the built-in local table and the downloaded bundle table.
/// A code that a table lacks gives the empty text; of a repeated code the first row holds.
class TextManager final : public SingletonSceneObject<TextManager> {
public:
    void LoadLocalTextFile(std::string_view path, bool isClear);
    void LoadBundleTextFile(Name bundleName, std::string_view path, std::string_view extension, bool isClear);
    void LoadBundleTextFile(std::string_view json) { LoadJson(json, false, true); }
    void LoadJson(std::string_view json, bool isLocal, bool isClear);

    [[nodiscard]] std::string GetLocalText(int code) const { return Find(m_DicLocalText, code); }
    [[nodiscard]] std::string GetBundleText(int code) const { return Find(m_DicBundleText, code); }
    /// Both ends are included.
    [[nodiscard]] std::string GetRandomLocalText(int min, int max) const;
    [[nodiscard]] std::string GetRandomBundleText(int min, int max) const;

private:
    using Table = std::map<int, std::string>;

    [[nodiscard]] static std::string Find(const Table& table, int code);

    Table m_DicLocalText;
    Table m_DicBundleText;
};

/// The downloaded text of that code, with its placeholders filled.
template <class... Args>
[[nodiscard]] std::string BundleText(int code, const Args&... args) {
    return Format(TextManager::Instance().GetBundleText(code), args...);
}

/// The built-in text of that code, with its placeholders filled.
template <class... Args>
[[nodiscard]] std::string LocalText(int code, const Args&... args) {
    return Format(TextManager::Instance().GetLocalText(code), args...);
}

} // namespace Quillmoor
