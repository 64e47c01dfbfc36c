/*
 * Sorts the downloadable assets into bundles by the entries of the setting. An asset under "site/"
 * stays loose, one that an entry covers goes to that entry's bundle, and one without an entry
 * becomes a fault. The plan points into the content's assets, so the content must outlive it.
 */
#include "packer/bundle_plan.h"

#include "base/files.h"
#include "base/record.h"
#include "base/text.h"

#include <algorithm>

namespace Packer {
namespace {

constexpr std::string_view kSiteFolder = "site/";

enum class kNAME_TYPE { DirectoryName, FileName };

struct BundleSettingData {
    bool IS_ENABLE = false;
    /// A folder, or the path of one asset.
    std::string TARGET;
    kNAME_TYPE NAME_TYPE = kNAME_TYPE::DirectoryName;

    [[nodiscard]] bool Covers(const Asset& asset) const {
        // The added slash keeps "Textures/BG" from covering "Textures/BG2/a.png".
        return asset.path == TARGET || asset.path.starts_with(TARGET + "/");
    }

    [[nodiscard]] std::string BundleName() const {
        const std::filesystem::path target = TARGET;
        return ToLower((NAME_TYPE == kNAME_TYPE::FileName ? target.stem() : target.filename()).string());
    }

    BOOST_DESCRIBE_CLASS(BundleSettingData, (), (IS_ENABLE, TARGET, NAME_TYPE), (), ())
};

struct Setting {
    std::string m_BundleResourcePath;
    std::vector<BundleSettingData> m_ListOfSettingData;

    BOOST_DESCRIBE_CLASS(Setting, (), (m_BundleResourcePath, m_ListOfSettingData), (), ())
};

} // namespace

BundlePlan PlanBundles(const Asset& setting, const SourceTree& content, std::vector<Fault>& faults) {
    // A setting that does not parse counts as one without entries, so each asset outside "site/"
    // is then reported.
    const auto [assetRoot, entries] = ParseRecord<Setting>(setting.text).value_or(Setting{});
    BundlePlan plan{assetRoot};
    for (const BundleSettingData& entry : entries) {
        // An enabled entry gets its bundle here, even if no asset falls to it.
        if (!IsPlainFileName(entry.BundleName()))
            faults.push_back({setting.source, Format("the TARGET \"{0}\" gives no bundle name", entry.TARGET)});
        else if (entry.IS_ENABLE)
            plan.bundles[entry.BundleName()];
    }
    for (const auto& [path, asset] : content.assets) {
        // The first entry that covers the asset decides. If that one is disabled, the asset is
        // left out without a fault.
        const auto entry =
            std::ranges::find_if(entries, [&](const auto& candidate) { return candidate.Covers(asset); });
        if (path.starts_with(kSiteFolder))
            plan.site.push_back(&asset);
        else if (entry == entries.end())
            faults.push_back({asset.source, Format("no bundle of {0} takes {1}", setting.path, path)});
        else if (entry->IS_ENABLE)
            plan.bundles[entry->BundleName()].push_back(&asset);
    }
    return plan;
}

} // namespace Packer
