#pragma once

#include "base/describe.h"

/// The player's settings on this device. Whoever changes a field calls `DataManager::SaveSettingData`.
struct SettingData {
    enum class kLOGIN_TYPE { None, Google, Facebook, Twitter, Guest, Apple, GameCenter };

    /// Of the last sign-in that succeeded.
    kLOGIN_TYPE LOGIN_TYPE = kLOGIN_TYPE::None;
    bool VIB = true;
    /// Volumes from 0 to 1.
    float BGM_VOLUMN = 1;
    float SFX_VOLUMN = 1;
    /// Reminders and messaging topics are allowed.
    bool PUSH = true;
    bool IS_FIRST_CONNECTION = true;
    bool IS_CHECK_POLICY = false;
    bool IS_PERSONAL_AD = false;
    bool IS_DO_NOT_SELL = false;
    int AGE = 0;
    /// The last loading tip shown.
    int LOADING_INDEX = 0;
};
BOOST_DESCRIBE_STRUCT(SettingData, (),
                      (LOGIN_TYPE, VIB, BGM_VOLUMN, SFX_VOLUMN, PUSH, IS_FIRST_CONNECTION, IS_CHECK_POLICY,
                       IS_PERSONAL_AD, IS_DO_NOT_SELL, AGE, LOADING_INDEX))
