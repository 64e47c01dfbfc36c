#pragma once

#include "base/ambient.h"
#include "base/json.h"

#include <filesystem>

/// Texts and integers by key, in one JSON file that is replaced whole at each change. An unreadable file is set aside
/// with ".broken" added to its name.
class Preferences : public Ambient<Preferences> {
public:
    explicit Preferences(std::filesystem::path file);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    /// `fallback` when the key is absent or holds the other type.
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;

    /// False when the file cannot be written. The value then holds for this run, and the next call tries again.
    bool SetString(std::string_view key, const std::string& value);
    bool SetInt(std::string_view key, int value);

private:
    bool Save();

    std::filesystem::path m_File;
    std::shared_ptr<Json> m_Values;
    std::string m_SavedText;
};
