#pragma once

#include "framework/objects/singleton.h"

namespace Quillmoor {

/// Base64 for stored texts. It hides them from a glance and from nothing more.
class EncryptManager final : public SingletonObject<EncryptManager> {
public:
    /// `MD5` acts as `None`.
    enum class kTYPE { None, Base64, MD5 };

    [[nodiscard]] std::string EncryptBase64(std::string_view text) const;
    /// Empty for a text that is not Base64.
    [[nodiscard]] std::string DecryptBase64(std::string_view text) const;
};

} // namespace Quillmoor
