/*
 * Checks whole runs of the packer: what the list and manifest say, how little a repeated run
 * redoes, what it deletes and how it reports broken sources. Most tests pack several times over
 * the same source, output and cache, so each step builds on what the last one left there. Most
 * runs call Packer::Pack within the test process, and one starts the packer as a child process.
 */
#include "base/hash.h"
#include "base/record.h"
#include "pack_fixture.h"
#include "support/basics/child_process.h"

#include <cstdlib>
#include <map>
#include <thread>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

using PackTest = PackFixture;

// Nothing is put into "atlas" or "scripts", yet both must exist, open and be listed. The drawing
// in content/art belongs to no bundle's folder and raises no error, and the page is copied
// unchanged.
TEST_F(PackTest, ListAndManifestDescribeEveryBundleEmptyOnesToo) {
    Put("content/Textures/BG/sky.svg", Square("blue"));
    Put("content/site/other/page.html", "<p>Hello");
    Put("content/art/part.svg", "<svg/>");
    PackWell();

    const auto list = ParseJson(BundleList());
    ASSERT_TRUE(list);
    EXPECT_EQ(MemberOr<std::string>(*list, "MANIFEST_NAME"), "AOS");
    // The list holds the hash of the manifest bundle, and the manifest holds the hash of each
    // other bundle, so the list changes whenever the bytes of a bundle do.
    EXPECT_EQ(MemberOr<std::string>(*list, "HASH"), Hash128::Of(Output("content/AOS/1/AOS")).ToText());
    for (const std::string name : {"atlas", "bg", "scripts"}) {
        const std::string bytes = Output("content/AOS/1/" + name);
        EXPECT_THAT(Bundled("AOS", "manifest.json"),
                    HasSubstr(Format(R"("name":"{0}","hash":"{1}")", name, Hash128::Of(bytes).ToText())));
        // The size is compared as a signed number, because MemberOr<int> returns one.
        EXPECT_EQ(MemberOr<int>(*FindMember(*list, "BUNDLE_SIZE"), name), std::ssize(bytes));
    }
    EXPECT_EQ(Bundled("atlas", "anything"), "");
    EXPECT_THAT(Output("content/AOS/1/bg"), HasSubstr(Bundled("bg", "Assets/Textures/BG/sky.png")))
        << "stored as it is";
    EXPECT_EQ(Output("content/site/other/page.html"), "<p>Hello");
}

// The sprite only includes the changed drawing, so this also checks that a change is followed
// through includes. The picture of the sky does not depend on it and is not converted again.
TEST_F(PackTest, RedoesOnlyWhatAChangeTouches) {
    Put("content/art/part.svg", Square("red"));
    Put("content/Textures/BG/sky.svg", Square("blue"));
    Put("content/Atlas/A.atlas/one.svg", R"(<svg width="4" height="4"><xi:include href="../../art/part.svg"/></svg>)");
    PackWell();
    EXPECT_EQ(PackWell().written, 0u);

    Put("content/art/part.svg", Square("green"));
    const Packer::Report changed = PackWell();
    EXPECT_EQ(changed.converted, 2u) << "the sprite and its atlas";
    EXPECT_EQ(changed.written, 3u) << "the bundle, the manifest and the list";

    // The lost bundle is made again without converting anything. Its bytes are the same as before,
    // so the manifest and the list still fit and only one file is written.
    fs::remove(m_Options.output / "content/AOS/1/bg");
    const Packer::Report repaired = PackWell();
    EXPECT_EQ(repaired.converted, 0u);
    EXPECT_EQ(repaired.written, 1u);
}

// The path of version 12 begins with the path of version 1, so a clean-up that compared only the
// beginnings of paths would delete the other version too.
TEST_F(PackTest, StaleFilesVanishButOtherVersionsAndStrangersStay) {
    Put("resources/Old/old.json", "{}");
    Put("content/Textures/BG/old.svg", Square("red"));
    m_Options.version = 12;
    PackWell();
    m_Options.version = 1;
    PackWell();
    // The packer did not write this file, so it must not delete it, though no source stands behind
    // it.
    WriteFile(m_Options.output / "resources/mine.txt", "mine");

    fs::remove(m_Options.source / "resources/Old/old.json");
    fs::remove(m_Options.source / "content/Textures/BG/old.svg");
    PackWell();
    // The folder goes too once its last file is gone.
    EXPECT_FALSE(fs::exists(m_Options.output / "resources/Old"));
    EXPECT_EQ(Bundled("bg", "Assets/Textures/BG/old.png"), "");
    EXPECT_NE(Output("content/AOS/12/bg"), "");
    EXPECT_EQ(Output("resources/mine.txt"), "mine");
}

// The sources cover the kinds that take a conversion: an atlas, a picture, a video, a tune and an
// effect. The noise would differ from run to run if it were not made repeatably, and then the
// lists would differ as well.
TEST_F(PackTest, PackersRacingOnOneCacheAgreeWithOneThatStartsAfresh) {
    Put("content/Atlas/A.atlas/one.svg", Square("red"));
    Put("content/Textures/BG/sky.svg", Square("blue"));
    Put("content/Textures/BG/pan.video.json", R"({"still": "sky.svg", "width": 16, "height": 16, "seconds": 0.2})");
    Put("content/Scripts/tune.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\nCEGc|\n");
    Put("content/Scripts/hiss.sfx", "synth 0.1 whitenoise gain -9");
    PackWell();
    {
        // The threads join when this block ends, so both packers are done before their lists are
        // read. They write to outputs of their own and share only the sources and a cache that
        // starts empty.
        std::vector<std::jthread> packers;
        for (const char* output : {"a", "b"})
            packers.emplace_back(Packer::Pack,
                                 Packer::Options{m_Options.source, m_Folder / output, m_Folder / "shared"});
    }
    // Comparing the lists is enough to compare all bundles, since the hashes lead from the list
    // through the manifest to their bytes.
    for (const char* output : {"a", "b"})
        EXPECT_EQ(ReadFile(m_Folder / output / "content/AOS/1/BundleData.json"), BundleList());
}

/// Only the first opens of a process can find the zip library unready, so this packs in a packer of its own. A
/// preloaded library releases its first opens together, and pauses the library between the two tables that its
/// first open fills, so that an open that does not wait for them meets them half filled.
TEST_F(PackTest, BundlesWrittenOnSeveralThreadsAtTheStartOfAProcessAreAllWritten) {
    // Each bundle gets one note that holds the bundle's own name, so a note in the wrong bundle
    // would show as well as a missing one.
    const std::map<std::string, std::string> kFolderOfBundle{
        {"atlas", "Atlas"}, {"bg", "Textures/BG"}, {"scripts", "Scripts"}};
    for (const auto& [bundle, folder] : kFolderOfBundle)
        Put("content/" + folder + "/note.txt", bundle);

    // Options that are already set are kept, with a colon between them and the added one. With
    // "a=1" set, the result is "ASAN_OPTIONS=a=1:verify_asan_link_order=0".
    std::string sanitizerOptions = "ASAN_OPTIONS=";
    if (const char* options = std::getenv("ASAN_OPTIONS"))
        sanitizerOptions += options + std::string(":");
    // The preloaded library comes before the sanitizer's runtime, which would otherwise refuse to start.
    sanitizerOptions += "verify_asan_link_order=0";
    // The variables are passed through env, so they hold for the child alone and the test process
    // keeps its own.
    ChildProcess packer({"env", "LD_PRELOAD=" + ChildProcess::Built("test_held_zip_opens.so"),
                         "QUILLMOOR_ZIP_TABLE_PAUSE_MS=100", sanitizerOptions, ChildProcess::Built("quillmoor-pack"),
                         "--source", m_Options.source, "--output", m_Options.output, "--cache", m_Options.cache});
    ASSERT_EQ(packer.Wait(), 0) << packer.Errors();
    for (const auto& [bundle, folder] : kFolderOfBundle)
        EXPECT_EQ(Bundled(bundle, "Assets/" + folder + "/note.txt"), bundle);
}

TEST_F(PackTest, ABrokenSourceIsNamedWithItsReasonAndTheOutputStays) {
    // Every case is a single broken file in an otherwise good project, with a piece of the message
    // it must give. Some break a rule only together with the good files below: INDEX 1 is also in
    // a.json, and the sheet's "sky" would make the same picture as sky.svg. The tune's second bar
    // is the short one and is reported as bar 1, so its bars count from 0.
    const struct {
        std::string path, text, reason;
    } kCases[] = {
        {"content/Scripts/A.json", "[\n1,,]", "line 2"},
        {"content/Scripts/T.table/b.json", R"([{"INDEX": 1}])", "INDEX 1 is already in a.json"},
        {"content/Scripts/T.table/b.json", "{}", "must be an array"},
        {"content/Atlas/A.atlas/b.svg", "<svg>\n<g></svg>", "line 2"},
        {"content/Atlas/A.atlas/b.svg", R"(<svg width="4" height="4" data-border="3 0 3 0"/>)", "data-border"},
        {"content/Textures/BG/b.svg", R"(<svg width="100%" height="4"/>)", "width"},
        {"content/Textures/BG/b.svg", R"(<svg><xi:include href="gone.svg"/></svg>)", "gone.svg"},
        {"content/Textures/BG/b.sheet.svg", R"(<svg><svg id="../b" width="1" height="1"/></svg>)", "leaves its folder"},
        {"content/Textures/BG/z.sheet.svg", R"(<svg><svg id="sky" width="1" height="1"/></svg>)", "also makes"},
        {"content/Textures/Elsewhere/b.svg", Square("red"), "no bundle"},
        {"resources/b.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCEGc|CEG|CEGc|CEGc|\n", "Bar 1 has 3"},
        {"resources/b.sfx", "synth 0.1 sine 440 wobble", "sox failed"},
        {"resources/b.sfx", "synth 0.1 sine 440 gain 12", "clipped"},
        {"resources/b.sfx", "synth sine 440", "synth SECONDS"},
        {"resources/b.video.json", R"({"still": "gone.svg", "width": 2, "height": 2, "seconds": 1})", "gone.svg"},
        {"resources/Templates/B.xml", "<Node>", "line 1"},
        {"resources/Templates/B.xml", R"(<Texture image="gone"/>)", "gone.png"},
    };
    Put("content/Scripts/T.table/a.json", R"([{"INDEX": 1}])");
    Put("content/Textures/BG/sky.svg", Square("blue"));
    PackWell();
    const std::string goodList = BundleList();
    // A good change now waits to be packed. Unless a fault holds back the whole output, this
    // change would reach the bundle and alter the list.
    Put("content/Textures/BG/sky.svg", Square("grey"));

    for (const auto& [path, text, reason] : kCases) {
        Put(path, text);
        // ElementsAre with one matcher also demands that there is exactly one error, so one
        // mistake must not cause a trail of others.
        EXPECT_THAT(Texts(Packer::Pack(m_Options).errors), ElementsAre(AllOf(HasSubstr(path), HasSubstr(reason))));
        EXPECT_EQ(BundleList(), goodList);
        // Without this the next case would meet this fault too, and several cases use the same
        // path.
        fs::remove(m_Options.source / path);
    }
}

// The same source is an error in the test above. Here PackWell still expects no errors, and the
// file is written in spite of the warning.
TEST_F(PackTest, ALenientPackOnlyWarnsOfDanglingReferences) {
    Put("resources/Templates/B.xml", R"(<Texture image="gone"/>)");
    m_Options.lenient = true;
    EXPECT_THAT(Texts(PackWell().warnings), ElementsAre(HasSubstr("gone.png")));
    EXPECT_NE(Output("resources/Templates/B.xml"), "");
}

TEST_F(PackTest, RefusesToPackOverItsSources) {
    // The added "." spells the source folder differently, so a plain comparison of the two paths
    // would not notice that they are the same.
    m_Options.output = m_Options.source / ".";
    EXPECT_THAT(Texts(Packer::Pack(m_Options).errors), ElementsAre(HasSubstr("overwrite")));
}
