#pragma once

#include "data/constants.h"
#include "framework/sound/sound_manager.h"

/// The built-in sounds of a touch that acts, and of a pop-up that is closed.
inline void PlayConfirm() {
    Quillmoor::SoundManager::Instance().PlayEffect(kSFX::CONFIRM);
}

inline void PlayCancel() {
    Quillmoor::SoundManager::Instance().PlayEffect(kSFX::CANCEL);
}

/// An effect from the effects bundle.
inline void PlaySound(kSFX effect) {
    Quillmoor::SoundManager::Instance().PlayEffect(kBUNDLE::SFX, effect);
}
