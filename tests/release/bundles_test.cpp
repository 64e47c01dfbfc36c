/*
 * Runs the release program's bucket commands against a StrictStore inside the test's own process,
 * then compares the program's output with the keys left in the store. A test fills the store with
 * Stock or a folder with Pack, may set a failure or a lock, and starts a command through Release
 * or Upload. The store keeps its state between commands, so later steps in a test build on earlier
 * ones. The last test drives BundleUploader directly, as its progress counts can be read there.
 */
#include "data/tools/bundle_uploader.h"
#include "release/run_release.h"
#include "release/strict_store.h"
#include "support/basics/log_watch.h"

using namespace testing;

namespace {

class ReleaseBundles : public Test {
protected:
    // env takes the last assignment of a name, so `overrides` must follow the store's own
    // variables to win.
    Outcome Release(const std::string& arguments, const std::string& overrides = "") const {
        return RunRelease(store.Variables() + " " + overrides, arguments);
    }

    Outcome Upload(int version, const std::string& overrides = "") const {
        return Release(Format("upload-version {0} --content '{1}'", version, content.Path().string()), overrides);
    }

    // Each path starts with its version, as in "2/scripts". The bytes repeat the path, so mixed-up
    // files would show.
    void Pack(std::initializer_list<std::string> paths) const {
        for (const std::string& path : paths)
            WriteFile(content / "AOS" / path, "bytes of " + path);
    }

    void Stock(std::initializer_list<std::string> keys) {
        for (const std::string& key : keys)
            store.Put(key, {});
    }

    StrictStore store;
    TempFolder content;
};

TEST_F(ReleaseBundles, ListsBucketsAndTheVersionsOfEveryPage) {
    // The bare "AOS", the empty name in "AOS//7" and "1x" do not count as versions. The store
    // lists 10 before 2, so the program has to sort by number itself.
    Stock({"AOS", "AOS//7", "AOS/10/a", "AOS/10/b", "AOS/1x/a", "AOS/2/a", "AOS/9/a", "IOS/3/a", "readme"});
    EXPECT_EQ(Release("list-buckets").out, "game\nother\n");
    EXPECT_EQ(Release("list-versions").out, "2\n9\n10\n");
}

TEST_F(ReleaseBundles, UploadsAVersionForAllToReadWithItsListLast) {
    // Folders below the version are dropped from the key, the .meta file stays behind, and version
    // 1 is left alone.
    Pack({"1/old", "2/AOS", "2/BundleData.json", "2/scripts", "2/scripts.meta", "2/deep/a b+c"});
    const std::string large(3 << 20, 'x');
    WriteFile(content / "AOS/2/bg", large);

    const Outcome outcome = Upload(2, "AWS_SESSION_TOKEN=for/now=");
    ASSERT_THAT(outcome, Succeeds());
    // By path, BundleData.json would come second. It must come last, so that whoever finds the
    // list can also find the files.
    EXPECT_THAT(store.UploadOrder(),
                ElementsAre("AOS/2/AOS", "AOS/2/bg", "AOS/2/a b+c", "AOS/2/scripts", "AOS/2/BundleData.json"));
    const auto objects = store.Objects();
    EXPECT_EQ(objects.at("AOS/2/scripts").bytes, "bytes of 2/scripts");
    // A failed EXPECT_EQ would print both strings of 3 MiB.
    EXPECT_TRUE(objects.at("AOS/2/bg").bytes == large);
    EXPECT_THAT(objects, Each(Pair(_, Field(&StrictStore::Object::isPublic, true))));
    EXPECT_THAT(outcome.out, AllOf(StartsWith("0%\n"), EndsWith("100%\nUploaded the 5 files of version 2.\n")));
}

TEST_F(ReleaseBundles, AVersionThatIsNotWholeNeverGetsItsList) {
    Pack({"2/BundleData.json", "2/bg", "2/scripts", "3/bg"});
    store.FailTargetsHolding("/bg");
    EXPECT_THAT(Upload(2), Fails("Could not upload version 2", "AOS/2/bg: InternalError"));
    EXPECT_THAT(Upload(3), Fails("Could not upload version 3", "There is no BundleData.json"));
    EXPECT_THAT(Upload(4), Fails("Could not upload version 4", "There is no BundleData.json"));
    // The upload goes on after bg has failed; only the list is held back.
    EXPECT_THAT(store.Keys(), ElementsAre("AOS/2/scripts"));
}

TEST_F(ReleaseBundles, RemovesWholeVersionsAndNoOther) {
    Stock({"AOS/1/a&b", "AOS/10/a", "AOS/2/a", "AOS/3/a"});
    // With "a&b", version 1 has 1002 keys: three pages of at most 400, and too many for one delete
    // request, which takes 1000.
    for (int i = 0; i < 1001; ++i)
        Stock({Format("AOS/1/{0}", i)});
    store.SetPageSize(400);

    // The missing version 4 stops the command before it removes version 2, whose key is still
    // there at the end.
    EXPECT_THAT(Release("remove-versions 2 4"), Fails("The bucket has no version 4", ""));
    EXPECT_THAT(Release("remove-versions 1 3"), Succeeds());
    EXPECT_THAT(store.Keys(), ElementsAre("AOS/10/a", "AOS/2/a"));
}

TEST_F(ReleaseBundles, ARemovalIsJudgedByWhatIsLeftInTheBucket) {
    std::vector<std::string> all = {"AOS/2/a"};
    // Inserting before the last element keeps `all` in the order of store.Keys(), with which it is
    // compared.
    for (int i = 0; i < 7; ++i)
        all.insert(all.end() - 1, Format("AOS/1/{0}", i));
    // Puts every key back first, so each round starts with all eight, whatever the last one
    // removed.
    const auto removal = [&](const std::function<void()>& spoil) {
        for (const std::string& key : all)
            store.Put(key, {});
        spoil();
        return Release("remove-versions 1");
    };

    // It deletes every key and fails all the same, as a store does that races itself to clean up the folder.
    EXPECT_THAT(removal([&] { store.FailTargetsHolding("?delete", true); }),
                AllOf(Succeeds(), Field(&Outcome::log, HasSubstr("InternalError (Refused), yet nothing is left"))));
    EXPECT_THAT(store.Keys(), ElementsAre("AOS/2/a"));

    EXPECT_THAT(removal([&] { store.FailTargetsHolding("?delete"); }),
                Fails("Could not remove every version",
                      "Left under AOS/1/: AOS/1/0, AOS/1/1, AOS/1/2, AOS/1/3, AOS/1/4 and 2 more\n"));
    EXPECT_EQ(store.Keys(), all);

    EXPECT_THAT(removal([&] {
                    // The failure set in the round before still holds, so a text that no target
                    // contains has to replace it.
                    store.FailTargetsHolding("none");
                    store.LockKey("AOS/1/4");
                }),
                Fails("Could not remove every version", "Left under AOS/1/: AOS/1/4\n"));
    EXPECT_THAT(store.Keys(), ElementsAre("AOS/1/4", "AOS/2/a"));
}

TEST_F(ReleaseBundles, SaysWhatFailedAndNeverShowsTheSecret) {
    Stock({"AOS/1/a", "AOS/1/b", "AOS/1/c"});
    const Outcome wrongKey = Release("list-buckets", "AWS_SECRET_ACCESS_KEY=mistyped");
    EXPECT_THAT(wrongKey, Fails("Could not list the buckets", "SignatureDoesNotMatch"));
    EXPECT_THAT(wrongKey.out + wrongKey.log, Not(HasSubstr("mistyped")));
    EXPECT_THAT(Release("list-buckets", "AWS_ACCESS_KEY_ID="), Fails("The store's keys are not set", ""));
    EXPECT_THAT(Release(Format("list-versions --endpoint {0}", kNoServer)), Fails("Could not list the buckets", ""));
    EXPECT_THAT(Release("list-versions --bucket gmae"), Fails("Could not list the bucket gmae", "no bucket gmae"));

    store.FailTargetsHolding("continuation-token");
    EXPECT_THAT(Release("list-versions"), Fails("Could not list the bucket game", "InternalError"));
    store.FailTargetsHolding("none");
    store.LockKey("AOS/1/b");
    // The store answers 200 here and names the refused key's error in the body, so the status
    // alone does not tell.
    EXPECT_THAT(Release("remove-versions 1"), Fails("Could not remove", "AccessDenied"));
}

TEST_F(ReleaseBundles, AFailedListingIsLoggedAndCountedAndTheRemovalGoesOn) {
    Stock({"AOS/1/a", "AOS/2/a"});
    LogWatch log;
    const HttpClient http;
    Quillmoor::AssetBundleSetting setting{.m_BucketName = "game"};
    Quillmoor::BundleUploader uploader(
        setting, {.endpoint = store.Address(), .keyId = StrictStore::kKeyId, .secret = StrictStore::kSecret});
    ASSERT_TRUE(uploader.Initialization());
    for (auto& entry : uploader.BucketVersions())
        entry.CHECKED = true;

    // Targets are matched as sent, with the slash encoded, so this hits the listing of version 1
    // and not that of version 2.
    store.FailTargetsHolding("prefix=AOS%2F1");
    EXPECT_FALSE(uploader.BucketRemoveBundle());
    EXPECT_EQ(log.Take("Error : "), 1);
    // A version that failed counts as done too, so the progress still reaches its target of 2.
    EXPECT_EQ(uploader.TargetProgressCount(), 2);
    EXPECT_EQ(uploader.CurrentProgressCount(), 2);
    EXPECT_THAT(store.Keys(), ElementsAre("AOS/1/a"));
}

} // namespace
