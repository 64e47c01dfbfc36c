/*
 * Runs the release program's commands for the version document and the tables against a small game
 * server and a StrictStore. WriteSettings makes the local settings file, Platforms runs a command
 * on it, and Document reads back what the server now holds. Tests that expect a refusal compare
 * Document before and after, since an error message alone would not prove that nothing was
 * uploaded. The store matters because an upload also checks that the bucket has the bundle
 * versions the settings name.
 */
#include "release/run_release.h"
#include "release/strict_store.h"
#include "support/backend/small_game.h"
#include "support/backend/wire_player.h"

using namespace testing;

namespace {

class ReleaseServerData : public Test {
protected:
    // The entries of WriteSettings name bundle versions 1 and 2. A version counts as present once
    // its list is in the bucket, so these two keys are enough to let the default settings pass.
    ReleaseServerData() {
        for (const char* key : {"AOS/1/BundleData.json", "AOS/2/BundleData.json"})
            store.Put(key, {});
    }

    // `overrides` comes last because env lets the last assignment of a name win. With no `input`
    // the program meets the end of its input at once when it asks a question.
    Outcome Release(const std::string& arguments, const std::string& overrides = "", const std::string& input = "") {
        return RunRelease(Format("QUILLMOOR_BACKEND={0} QUILLMOOR_ADMIN_KEY=key {1} {2}", server.Address(),
                                 store.Variables(), overrides),
                          arguments, input);
    }

    Outcome Platforms(const std::string& verb, const std::string& options = "", const std::string& input = "") {
        return Release(Format("{0}-platforms --file '{1}' {2}", verb, file.string(), options), "", input);
    }

    /// Writes settings that pass the check, with `patch` merged over them.
    void WriteSettings(const std::string& patch = "{}") const {
        // Version codes 6 and 7 cover the essential and review versions set below. The name "a"
        // comes twice on purpose: the document is keyed by name, and the later entry, with bundle
        // version 2, is the one uploaded.
        const Json entries = Json::parse(R"([
            {"VERSION_NAME": "a", "STATE": 0, "SERVER_VERSION": 1, "BUNDLE_VERSION": 1, "VERSION_CODE": 6},
            {"VERSION_NAME": "b", "STATE": 1, "SERVER_VERSION": 1, "BUNDLE_VERSION": 1, "VERSION_CODE": 7},
            {"VERSION_NAME": "a", "STATE": 2, "SERVER_VERSION": 1, "BUNDLE_VERSION": 2, "VERSION_CODE": 6}])");
        Json settings = Json::parse(R"({"m_AosEssentialVersion": 6, "m_IosEssentialVersion": 6, "m_AosReviewVersion": 7,
            "m_IosReviewVersion": 6, "m_AosURL": "", "m_IosURL": "https://example.org/", "m_IsAddedCheckServerNode": true})");
        settings["m_ListOfAosVersionData"] = settings["m_ListOfIosVersionData"] = entries;
        // A merge patch replaces an array as a whole, so a patch with one list drops all three
        // entries of that platform and leaves the other platform's list as it is.
        settings.merge_patch(Json::parse(patch));
        WriteFile(file, settings.dump());
    }

    // Asks the server anew on each call and sends no key, so the result is what the server gives
    // out and not what the program claims.
    Json Document() const {
        return Json::parse(HttpPost(server.Address(), "/functions/onGetServerData", "").body)["PLATFORM"];
    }

    // The same key that Release passes as QUILLMOOR_ADMIN_KEY; uploads are refused with 403 if the
    // two differ.
    SmallGameServer server{"key"};
    /// Holds the bundle versions that the settings name.
    StrictStore store;
    TempFolder folder;
    // Must stay below `folder`, as members are initialized in the order of their declaration.
    std::filesystem::path file = folder / "versions.json";
};

TEST_F(ReleaseServerData, UploadsBothPartsInOrderWithoutBlankingTheStoreAddress) {
    WriteSettings();
    ASSERT_THAT(Platforms("check"), Succeeds());
    ASSERT_THAT(Platforms("upload"), Succeeds());
    // m_AosURL is empty in the settings, so the address the server already had stays. The entry
    // "a" shows the values of the later of its two entries, and STATE 2 is written as "Test".
    EXPECT_EQ(Document()["AOS"], Json::parse(R"({
        "CHECK_SERVER": {"EDDT": 0, "FORMAT": "yy-dd HH:MM", "STDT": 0, "TYPE": 0},
        "ESSENTIAL_VERSION": 6, "REVIEW_VERSION": 7, "URL": ")" +
                                             server.Address() + R"(/other/store.html", "VERSION": {
        "a": {"BUNDLE_VERSION": 2, "SERVER_VERSION": 1, "STATE": "Test", "VERSION_CODE": 6},
        "b": {"BUNDLE_VERSION": 1, "SERVER_VERSION": 1, "STATE": "Review", "VERSION_CODE": 7}}})"));
    EXPECT_EQ(Document()["IOS"]["URL"], "https://example.org/");
}

TEST_F(ReleaseServerData, UploadsOnePlatformAlone) {
    const Json before = Document();
    // No AOS entry has version code 99, so this succeeds only if the check, too, is limited to the
    // chosen platform. The option is given in lower case here and in capitals elsewhere.
    WriteSettings(R"({"m_IsAddedCheckServerNode": false, "m_AosEssentialVersion": 99})");
    ASSERT_THAT(Platforms("upload", "--platform ios"), Succeeds());
    const Json after = Document();
    EXPECT_EQ(after["AOS"], before["AOS"]);
    // CHECK_SERVER would come before this key, so the node was left out.
    EXPECT_EQ(after["IOS"].begin().key(), "ESSENTIAL_VERSION");
}

TEST_F(ReleaseServerData, LoadsTheDocumentAndKeepsItsOwnStoreAddress) {
    // "y" has an unknown STATE and no numbers; it loads with 0 in each of these fields. "z" stands
    // before "y" to show that the order of the document is kept.
    const std::string part =
        R"({"ESSENTIAL_VERSION": 3, "REVIEW_VERSION": 4, "URL": "https://example.com/", "VERSION": {
        "z": {"BUNDLE_VERSION": 9, "SERVER_VERSION": 8, "STATE": "Test", "VERSION_CODE": 3}, "y": {"STATE": "Odd"}}})";
    // DATA is a string that holds JSON, not a nested object.
    HttpPost(server.Address(), "/functions/uploadServerPlatformData", Json{{"PLATFORM", "IOS"}, {"DATA", part}}.dump(),
             "key");
    WriteSettings();

    ASSERT_THAT(Platforms("load"), Succeeds());
    Json settings = Json::parse(*ReadFile(file));
    EXPECT_EQ(settings["m_ListOfIosVersionData"], Json::parse(R"([
        {"VERSION_NAME": "z", "STATE": 2, "SERVER_VERSION": 8, "BUNDLE_VERSION": 9, "VERSION_CODE": 3},
        {"VERSION_NAME": "y", "STATE": 0, "SERVER_VERSION": 0, "BUNDLE_VERSION": 0, "VERSION_CODE": 0}])"));
    EXPECT_EQ(settings["m_IosEssentialVersion"], 3);
    // The settings file had 7 here, so the value comes from the server.
    EXPECT_EQ(settings["m_AosReviewVersion"], 5);
    // Loading keeps an address that the settings already have and fills in an empty one, as the
    // two platforms show.
    EXPECT_EQ(settings["m_IosURL"], "https://example.org/");
    EXPECT_EQ(settings["m_AosURL"], server.Address() + "/other/store.html");
}

TEST_F(ReleaseServerData, AFailedCheckUploadsNothingUnlessTheUserConfirms) {
    const Json before = Document();
    // The entries have only version codes 6 and 7, so each platform now has one version without a
    // match.
    WriteSettings(R"({"m_AosEssentialVersion": 8, "m_IosReviewVersion": 9})");
    const Outcome check = Platforms("check");
    EXPECT_THAT(check, Fails("The version check failed", ""));
    // The check of both platforms reports only the AOS mismatch; the one of IOS shows up when that
    // platform is checked alone.
    EXPECT_EQ(check.out, "당신이 셋팅한 \n AOS ESSENTIAL_VERSION : 8\n에 맞는 프로젝트의 버전이 존재하지 않습니다. \n "
                         "그래도 진행하시겠습니까?\n");
    EXPECT_THAT(Platforms("check", "--platform IOS").out, HasSubstr("IOS REVIEW_VERSION : 9"));

    // The end of input, an empty line and "no" all count as a refusal.
    for (const char* answer : {"", "\n", "no\n"})
        EXPECT_THAT(Platforms("upload", "", answer), Fails("The version check failed; nothing was uploaded", ""));
    EXPECT_EQ(Document(), before);

    EXPECT_THAT(Platforms("upload", "--platform AOS", "y\n"), Succeeds());
    EXPECT_THAT(Platforms("upload", "--platform IOS --yes"), Succeeds());
    EXPECT_EQ(Document()["AOS"]["ESSENTIAL_VERSION"], 8);
    EXPECT_EQ(Document()["IOS"]["REVIEW_VERSION"], 9);
}

TEST_F(ReleaseServerData, ABundleVersionThatTheBucketLacksIsUploadedOnlyIfTheUserConfirms) {
    const Json before = Document();
    // Of the two entries "c", the later is uploaded.
    WriteSettings(R"({"m_ListOfIosVersionData": [
        {"VERSION_NAME": "c", "STATE": 0, "SERVER_VERSION": 1, "BUNDLE_VERSION": 4, "VERSION_CODE": 6},
        {"VERSION_NAME": "d", "STATE": 0, "SERVER_VERSION": 1, "BUNDLE_VERSION": 3, "VERSION_CODE": 7},
        {"VERSION_NAME": "c", "STATE": 0, "SERVER_VERSION": 1, "BUNDLE_VERSION": 3, "VERSION_CODE": 6}]})");
    // Still on its way: its list comes last.
    store.Put("AOS/3/scripts", {});

    const Outcome refused = Platforms("upload");
    EXPECT_THAT(refused, Fails("The version check failed; nothing was uploaded", ""));
    // Bundle version 4 is not named, though the bucket lacks it too, because the later entry "c"
    // replaces the one that asks for it.
    EXPECT_EQ(refused.out, "The bucket game has no bundle version 3, which IOS c, IOS d would download.\n"
                           "Upload all the same? [y/N]\n");
    // If the store cannot be reached, the upload still needs a confirmation. There is no input
    // here, so nothing is uploaded.
    EXPECT_THAT(Platforms("upload", Format("--endpoint {0}", kNoServer)).out,
                HasSubstr("Could not list the buckets at http://127.0.0.1:1, so the bundle versions are not checked"));
    EXPECT_EQ(Document(), before);

    // The AOS entries name only bundle versions 1 and 2, so no question is asked.
    EXPECT_THAT(Platforms("upload", "--platform AOS"), Succeeds());
    EXPECT_THAT(Platforms("upload", "--platform IOS", "y\n"), Succeeds());
    EXPECT_EQ(Document()["IOS"]["VERSION"]["c"]["BUNDLE_VERSION"], 3);

    store.Put("AOS/3/BundleData.json", {});
    const Outcome accepted = Platforms("upload");
    EXPECT_THAT(accepted, Succeeds());
    // The whole output is compared, to show that the question is gone once the list of version 3
    // is there.
    EXPECT_EQ(accepted.out, "Uploaded the version document.\n");
}

TEST_F(ReleaseServerData, ASlipInTheSettingsFileIsNotUploaded) {
    const Json before = Document();
    // WriteSettings has not run yet, so there is no file. --yes answers the questions of a failed
    // check but does not excuse unusable settings.
    EXPECT_THAT(Platforms("upload", "--yes"), Fails("Cannot use the settings file", "missing"));
    // A wrong type, a misspelt name, a missing field and a STATE out of range. The first three
    // must be reported with the path to the exact place, such as entry 0 of a list.
    const std::pair<const char*, const char*> slips[] = {
        {R"({"m_AosReviewVersion": "seven"})", "/m_AosReviewVersion"},
        {R"({"m_AosUrl": "https://example.org/"})", "/m_AosUrl"},
        {R"({"m_ListOfIosVersionData": [{"VERSION_NAME": "a", "STATE": 0, "SERVER_VERSION": 1, "VERSION_CODE": 6}]})",
         "/m_ListOfIosVersionData/0/BUNDLE_VERSION"},
        {R"({"m_ListOfIosVersionData":
            [{"VERSION_NAME": "a", "STATE": 3, "SERVER_VERSION": 1, "BUNDLE_VERSION": 1, "VERSION_CODE": 6}]})",
         "a STATE is not"},
    };
    for (const auto& [patch, why] : slips) {
        // Writes the whole file anew, so the slips do not add up.
        WriteSettings(patch);
        EXPECT_THAT(Platforms("upload", "--yes"), Fails("Cannot use the settings file", why));
    }
    EXPECT_EQ(Document(), before);
}

TEST_F(ReleaseServerData, UploadsTablesOnlyWhenAllAreSound) {
    const std::string upload = Format("upload-tables --server-version 2 '{0}'", folder.Path().string());
    // The settings file is not written in this test, so the folder has no .json file at first.
    EXPECT_THAT(Release(upload), Fails("Could not read the tables", "no .json file"));
    WriteFile(folder / "VALUE.json", R"([{"INDEX": 1, "VALUE": 2}, {"INDEX": 2, "VALUE": 3}])");
    WriteFile(folder / "notes.txt", "not a table");
    WriteFile(folder / "SHOP.json", "[{");
    EXPECT_THAT(Release(upload), Fails("Could not read the tables", "SHOP.json is not a JSON array"));

    WriteFile(folder / "SHOP.json", "[]");
    ASSERT_THAT(Release(upload), Succeeds());
    // The empty table is accepted and listed with 0, and notes.txt is passed over.
    EXPECT_EQ(Release("check-tables --server-version 2").out, R"({"SERVER_VERSION":2,"TABLE":{"SHOP":0,"VALUE":2}})"
                                                              "\n");
    EXPECT_THAT(Release("check-tables").out, HasSubstr(R"("TABLE":{})"));
}

TEST_F(ReleaseServerData, AWrongKeyOrNoServerFailsAndChangesNothing) {
    const Json before = Document();
    WriteSettings();
    // The tables get a folder of their own because versions.json already lies in the outer one and
    // ends in .json as well.
    WriteFile(folder / "tables/SHOP.json", "[]");
    const std::pair<std::string, const char*> commands[] = {
        {Format("upload-platforms --file '{0}'", file.string()), "Could not upload the version document"},
        {Format("upload-tables '{0}/tables'", folder.Path().string()), "Could not upload the tables"},
        {"check-tables", "Could not check the tables"},
    };
    for (const auto& [command, what] : commands) {
        // A wrong key must reach the server and be refused there, while the next line never gets a
        // connection; the reasons logged differ accordingly.
        EXPECT_THAT(Release(command, "QUILLMOOR_ADMIN_KEY=wrong"), Fails(what, "403"));
        EXPECT_THAT(Release(Format("{0} --backend {1}", command, kNoServer)), Fails(what, "connect"));
    }
    EXPECT_EQ(Document(), before);

    const auto settings = ReadFile(file);
    EXPECT_THAT(Platforms("load", Format("--backend {0}", kNoServer)),
                Fails("Could not load the version document", "ReqLoadServerPlatform :: failed"));
    // A failed load must leave the settings file as it was, byte for byte.
    EXPECT_EQ(ReadFile(file), settings);
}

} // namespace
