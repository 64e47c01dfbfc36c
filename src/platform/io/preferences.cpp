/*
 * Keeps the settings as a JSON object in memory, read once at the start. Each setter changes that
 * object and then calls `Save`, which compares the new text with the last saved one and writes
 * only a difference.
 */
#include "platform/io/preferences.h"

#include "base/files.h"
#include "base/log.h"
#include "base/record.h"

Preferences::Preferences(std::filesystem::path file)
    : m_File(std::move(file)), m_SavedText(ReadFile(m_File).value_or("")) {
    m_Values = ParseJson(m_SavedText);
    if (m_Values && IsJsonObject(*m_Values))
        return;

    m_Values = NewJsonObject();
    // Tells a broken file from a missing one, which is no cause for a warning.
    if (std::error_code ignored; std::filesystem::exists(m_File, ignored)) {
        const std::string aside = m_File.string() + ".broken";
        std::filesystem::rename(m_File, aside, ignored);
        Log::Warning("The preferences are unreadable: set aside as {0}, starting from the defaults", aside);
    }
}

bool Preferences::HasKey(std::string_view key) const {
    return FindMember(*m_Values, key) != nullptr;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return MemberOr(*m_Values, key, std::string(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    // The record mapper would also take an integer from a text.
    const Json* member = FindMember(*m_Values, key);
    // A member that reads as a text keeps the fallback, so a stored "12" is not 12. Otherwise
    // `fallback` itself receives the number.
    if (std::string text; member && !ReadJson(*member, text))
        ReadJson(*member, fallback);
    return fallback;
}

bool Preferences::SetString(std::string_view key, const std::string& value) {
    WriteJson(AddMember(*m_Values, key), value);
    return Save();
}

bool Preferences::SetInt(std::string_view key, int value) {
    WriteJson(AddMember(*m_Values, key), value);
    return Save();
}

bool Preferences::Save() {
    std::string text = ToJsonText(*m_Values);
    if (text != m_SavedText && !WriteFile(m_File, text))
        return false;
    // Updated only after a successful write, so a failed one still differs at the next call.
    m_SavedText = std::move(text);
    return true;
}
