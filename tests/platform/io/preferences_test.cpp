/*
 * Writes preferences to a file in a temporary folder and opens it anew to see what was really
 * stored. Each new Preferences object stands for another run of the program.
 */
#include "platform/io/preferences.h"

#include "base/files.h"
#include "support/basics/log_watch.h"
#include "support/basics/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

class PreferenceStore : public testing::Test {
protected:
    LogWatch log;
    TempFolder folder;
    const std::filesystem::path file = folder / "preferences.json";
};

TEST_F(PreferenceStore, ValuesOutliveTheRunAndKeepTheirType) {
    // Every line opens the file afresh, so a write has to keep the values that earlier ones
    // stored.
    Preferences(file).SetString("name", "로완");
    Preferences(file).SetString("digits", "12");
    Preferences(file).SetInt("count", -3);

    const Preferences preferences(file);
    EXPECT_EQ(preferences.GetString("name"), "로완");
    EXPECT_EQ(preferences.GetInt("count"), -3);
    // The string "12" is not turned into a number, so the fallback of 7 comes back.
    EXPECT_EQ(preferences.GetInt("digits", 7), 7);
    EXPECT_EQ(preferences.GetString("count", "none"), "none");
    EXPECT_FALSE(preferences.HasKey("other"));
    EXPECT_EQ(log.Take("unreadable"), 0);
}

TEST_F(PreferenceStore, AnUnreadableFileIsSetAside) {
    for (const std::string text : {"{\"cut\": ", "[1]", ""}) {
        WriteFile(file, text);
        EXPECT_FALSE(Preferences(file).HasKey("cut"));
        // The second opening finds the damaged file already moved away, so the log has one entry
        // and not two.
        EXPECT_FALSE(Preferences(file).HasKey("cut"));
        EXPECT_EQ(log.Take("unreadable"), 1);
        EXPECT_EQ(ReadFile(file.string() + ".broken"), text);
    }
}

TEST_F(PreferenceStore, AFullDiskIsAnErrorAndTheOldFileSurvives) {
    Preferences preferences(file);
    preferences.SetString("key", "old");
    const std::string large(1000, 'x');

    rlimit ordinary{};
    getrlimit(RLIMIT_FSIZE, &ordinary);
    const rlimit full{100, ordinary.rlim_max};
    // Exceeding the limit raises this signal, which would end the process. Ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = preferences.SetString("key", large);
    // Lifted before any expectation, since the limit covers every file the process writes. The
    // hard limit was kept, which allows raising it again.
    setrlimit(RLIMIT_FSIZE, &ordinary);

    EXPECT_FALSE(saved);
    EXPECT_EQ(Preferences(file).GetString("key"), "old");
    EXPECT_TRUE(preferences.SetString("key", large));
    EXPECT_EQ(Preferences(file).GetString("key"), large);
}

} // namespace
