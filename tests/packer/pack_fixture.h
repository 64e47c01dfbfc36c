/*
 * Gives each test a temporary project with folders for its sources, output and cache, and helpers
 * to fill, pack and read it. Put writes below the source folder, PackWell packs and expects no
 * errors, and Output and Bundled then read the result. All of them work on m_Options, so a test
 * may change its options between two packs.
 */
#pragma once

#include "base/bundle_file.h"
#include "base/files.h"
#include "packer/packer.h"
#include "support/basics/temp_folder.h"

#include <gmock/gmock.h>

inline std::vector<std::string> Texts(const std::vector<Packer::Fault>& faults) {
    std::vector<std::string> texts;
    for (const Packer::Fault& fault : faults)
        texts.push_back(fault.ToText());
    return texts;
}

/// A project of its own with the bundles "atlas", "bg" and "scripts", and no sources yet.
class PackFixture : public testing::Test {
protected:
    // The members are initialized before this body runs, so Put can already use m_Options.
    PackFixture() {
        Put("resources/AssetBundleSetting.json", R"({"m_BundleResourcePath": "Assets/", "m_ListOfSettingData": [
            {"IS_ENABLE": true, "TARGET": "Atlas"}, {"IS_ENABLE": true, "TARGET": "Textures/BG"},
            {"IS_ENABLE": true, "TARGET": "Scripts"}]})");
    }

    // A failed ASSERT returns only from Put, so the test itself goes on.
    void Put(const std::string& path, std::string_view text) { ASSERT_TRUE(WriteFile(m_Options.source / path, text)); }

    // Errors are only expected to be absent, not asserted, since an ASSERT cannot return from a
    // function that has a value to return.
    Packer::Report PackWell() {
        const Packer::Report report = Packer::Pack(m_Options);
        EXPECT_THAT(Texts(report.errors), testing::IsEmpty());
        return report;
    }

    // A missing file and an empty one both read as "", which is how tests check that a file was
    // not made.
    std::string Output(const std::string& path) const { return ReadFile(m_Options.output / path).value_or(""); }
    std::string BundleList() const { return Output("content/AOS/1/BundleData.json"); }

    /// Empty when the bundle lacks it.
    std::string Bundled(const std::string& bundle, const std::string& entry) const {
        const auto file = BundleFile::Open(m_Options.output / "content/AOS/1" / bundle);
        EXPECT_TRUE(file) << bundle;
        return file ? file->Read(entry).value_or("") : "";
    }

    static std::string Square(const std::string& color) {
        return R"(<svg width="4" height="4"><rect width="4" height="4" fill=")" + color + R"("/></svg>)";
    }

    // This must stay above m_Options, whose paths are built from it in the order of declaration.
    TempFolder m_Folder;
    Packer::Options m_Options{m_Folder / "source", m_Folder / "output", m_Folder / "cache"};
};
