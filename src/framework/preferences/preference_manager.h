#pragma once

#include "base/record.h"
#include "framework/objects/name.h"
#include "framework/preferences/encrypt_manager.h"

namespace Quillmoor {

/// Texts, integers and whole records that outlive the run. A record is kept as JSON under its class's name.
class PreferenceManager final : public SingletonObject<PreferenceManager> {
public:
    void SaveString(Name key, const std::string& value);
    [[nodiscard]] std::string LoadString(Name key, std::string_view defaultValue) const;
    void SaveInt(Name key, int value);
    [[nodiscard]] int LoadInt(Name key, int defaultValue) const;

    [[nodiscard]] bool HasKey(Name key) const;
    template <class T>
    [[nodiscard]] bool HasKey() const {
        return HasKey(TypeName(TypeOf<T>()));
    }

    void Save(Name key, const std::string& json, EncryptManager::kTYPE encryptType);
    /// "{}" when nothing is stored.
    [[nodiscard]] std::string Load(Name key, EncryptManager::kTYPE encryptType) const;

    template <Described T>
    void Save(const T& record, EncryptManager::kTYPE encryptType) {
        Save(TypeName(TypeOf<T>()), RecordToText(record), encryptType);
    }
    /// Whatever is not stored, or cannot be read, has its default.
    template <Described T>
    [[nodiscard]] T Load(EncryptManager::kTYPE encryptType) const {
        return ParseRecord<T>(Load(TypeName(TypeOf<T>()), encryptType)).value_or(T{});
    }
};

} // namespace Quillmoor
