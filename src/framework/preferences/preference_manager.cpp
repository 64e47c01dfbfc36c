/*
 * Passes texts and integers to the platform's current preferences and builds the storage of JSON
 * on the text form. The encoding is not stored with the value, so `Load` has to be given the type
 * that `Save` was given.
 */
#include "framework/preferences/preference_manager.h"

#include "platform/io/preferences.h"

namespace Quillmoor {

void PreferenceManager::SaveString(Name key, const std::string& value) {
    Preferences::Current().SetString(key, value);
}

std::string PreferenceManager::LoadString(Name key, std::string_view defaultValue) const {
    return Preferences::Current().GetString(key, defaultValue);
}

void PreferenceManager::SaveInt(Name key, int value) {
    Preferences::Current().SetInt(key, value);
}

int PreferenceManager::LoadInt(Name key, int defaultValue) const {
    return Preferences::Current().GetInt(key, defaultValue);
}

bool PreferenceManager::HasKey(Name key) const {
    return Preferences::Current().HasKey(key);
}

void PreferenceManager::Save(Name key, const std::string& json, EncryptManager::kTYPE encryptType) {
    SaveString(key,
               encryptType == EncryptManager::kTYPE::Base64 ? EncryptManager::Instance().EncryptBase64(json) : json);
}

std::string PreferenceManager::Load(Name key, EncryptManager::kTYPE encryptType) const {
    std::string stored = LoadString(key, {});
    // A missing key and a stored empty text cannot be told apart here, and both give an empty JSON
    // object.
    if (stored.empty())
        return "{}";
    // A stored text that fails to decode comes back as an empty string, not as "{}".
    return encryptType == EncryptManager::kTYPE::Base64 ? EncryptManager::Instance().DecryptBase64(stored) : stored;
}

} // namespace Quillmoor
