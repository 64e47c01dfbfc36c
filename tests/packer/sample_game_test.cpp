/*
 * Checks the project's real content and resources against the bundles that lie packed below
 * ProgramRoot(). Nothing here packs, so the packed files must be there and up to date before these
 * tests run. The first test starts from the sources and looks for each of them in the output,
 * while the second starts from the packed list and manifest and compares their bundle names with a
 * fixed set.
 */
#include "base/record.h"
#include "pack_fixture.h"
#include "packer/bundle_plan.h"
#include "packer/check/checks.h"

namespace fs = std::filesystem;

TEST(SampleGame, HasNoDanglingReferenceAndIsAllInThePackedBundles) {
    // The limit is for the sum of the planned bundles' sizes. The manifest bundle and the list are
    // not added to it.
    constexpr std::uintmax_t kLargestDownload = 60'000'000;
    const Packer::SourceTree content = Packer::ReadSourceTree(PROJECT_FOLDER "/content");
    const Packer::SourceTree resources = Packer::ReadSourceTree(PROJECT_FOLDER "/resources");
    Packer::Faults faults = Packer::CheckReferences(content, resources);
    // The plan adds its faults to those of the reference check. The loop below copies the list, so
    // it has to come after both. A missing settings file makes at() throw and fails the test.
    const auto plan = Packer::PlanBundles(resources.assets.at("AssetBundleSetting.json"), content, faults);
    for (const auto& found : {faults, content.broken, content.repeatedRows, resources.broken, resources.repeatedRows})
        EXPECT_THAT(Texts(found), testing::IsEmpty());

    std::uintmax_t download = 0;
    for (const auto& [name, assets] : plan.bundles) {
        const fs::path file = ProgramRoot() / "content/AOS/1" / name;
        // The ASSERT ends the test at the first bundle that does not open, because the loop below
        // reads from it.
        const auto bundle = BundleFile::Open(file);
        ASSERT_TRUE(bundle) << name;
        // An entry that is missing and one that is empty both read as "", so every asset must be
        // there and have some content.
        for (const Packer::Asset* asset : assets)
            EXPECT_NE(bundle->Read(plan.assetRoot + asset->path).value_or(""), "") << asset->path;
        download += fs::file_size(file);
    }
    EXPECT_LT(download, kLargestDownload);
    // For the resources only a file at the same path is required, and its content is not compared.
    for (const auto& [path, asset] : resources.assets)
        EXPECT_TRUE(fs::exists(ProgramRoot() / "resources" / path)) << path;
}

TEST(SampleGame, PacksTheGamesBundlesAndTheScreenEffectsBesideThem) {
    // The game's bundles, in lower case, and the one that the story's screen effects load from.
    const std::set<std::string> kExpected = {"atlas",   "bg",       "character",      "scripts",     "lobbycharacter",
                                             "mission", "bgm",      "titlecharacter", "sfx",         "share",
                                             "illust",  "skeleton", "closet",         "screeneffect"};
    const fs::path folder = ProgramRoot() / "content/AOS/1";
    const auto list = ParseJson(ReadFile(folder / "BundleData.json").value_or(""));
    ASSERT_TRUE(list);
    // The manifest is found by the name that the list gives, so this also checks that the two
    // files fit together.
    const auto manifestBundle = BundleFile::Open(folder / MemberOr<std::string>(*list, "MANIFEST_NAME"));
    ASSERT_TRUE(manifestBundle);
    const auto manifest = ParseJson(manifestBundle->Read("manifest.json").value_or(""));
    ASSERT_TRUE(manifest);

    std::set<std::string> listed, sized;
    // The manifest keeps its bundles as entries with a name inside, while BUNDLE_SIZE has the
    // names as its keys. Both must give exactly the expected set, so a bundle that is added,
    // dropped or renamed has to be changed in kExpected too.
    ForEachChild(*FindMember(*manifest, "bundles"),
                 [&](const std::string&, const Json& entry) { listed.insert(MemberOr<std::string>(entry, "name")); });
    ForEachChild(*FindMember(*list, "BUNDLE_SIZE"), [&](const std::string& name, const Json&) { sized.insert(name); });
    EXPECT_EQ(listed, kExpected);
    EXPECT_EQ(sized, kExpected);
    for (const std::string& name : kExpected)
        EXPECT_GT(fs::file_size(folder / name), 0u) << name;
}
