#include "pack_fixture.h"
#include "packer/bundle_plan.h"
#include "packer/check/checks.h"

namespace fs = std::filesystem;

TEST(SampleGame, HasNoDanglingReferenceAndIsAllInThePackedBundles) {
    constexpr std::uintmax_t kLargestDownload = 60'000'000;
    const Packer::SourceTree content = Packer::ReadSourceTree(PROJECT_FOLDER "/content");
    const Packer::SourceTree resources = Packer::ReadSourceTree(PROJECT_FOLDER "/resources");
    Packer::Faults faults = Packer::CheckReferences(content, resources);
    const auto plan = Packer::PlanBundles(resources.assets.at("AssetBundleSetting.json"), content, faults);
    for (const auto& found : {faults, content.broken, content.repeatedRows, resources.broken, resources.repeatedRows})
        EXPECT_THAT(Texts(found), testing::IsEmpty());

    std::uintmax_t download = 0;
    for (const auto& [name, assets] : plan.bundles) {
        const fs::path file = ProgramRoot() / "content/AOS/1" / name;
        const auto bundle = BundleFile::Open(file);
        ASSERT_TRUE(bundle) << name;
        for (const Packer::Asset* asset : assets)
            EXPECT_NE(bundle->Read(plan.assetRoot + asset->path).value_or(""), "") << asset->path;
        download += fs::file_size(file);
    }
    EXPECT_LT(download, kLargestDownload);
    for (const auto& [path, asset] : resources.assets)
        EXPECT_TRUE(fs::exists(ProgramRoot() / "resources" / path)) << path;
}
