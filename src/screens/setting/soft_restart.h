#pragma once

#include "data/constants.h"
#include "framework/util/util_manager.h"
#include "screens/startup/initialization.h"

/// Closes every screen, the caller's too, and starts the game again.
inline void RestartSoftly() {
    if (auto* startup = Quillmoor::UtilManager::Instance().FindObject<Initialization>(kTAG::Initialization))
        startup->ReStart();
}
