#pragma once

#include "base/ambient.h"

#include <filesystem>

/// Where everything that outlives a run is kept. Names that come from a server become files only inside
/// `Persistent()` and `BundleCache()`, so they can never land on the preferences or the secrets.
class DataFolder : public Ambient<DataFolder> {
public:
    explicit DataFolder(std::filesystem::path root);

    /// "quillmoor" in the user's XDG data folder.
    [[nodiscard]] static std::filesystem::path DefaultRoot();

    [[nodiscard]] const std::filesystem::path& Root() const { return m_Root; }
    /// The game's own files. It exists.
    [[nodiscard]] std::filesystem::path Persistent() const { return m_Root / "files"; }
    [[nodiscard]] std::filesystem::path BundleCache() const { return m_Root / "bundles"; }
    [[nodiscard]] std::filesystem::path PreferencesFile() const { return m_Root / "preferences.json"; }
    /// What the outside services keep on the device: sign-in secrets, balances, their log.
    [[nodiscard]] std::filesystem::path Services() const { return m_Root / "services"; }

private:
    std::filesystem::path m_Root;
};
