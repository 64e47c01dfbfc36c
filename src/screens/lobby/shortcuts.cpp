/*
 * Plays the confirm sound and pushes the mail or settings layer, so that each menu needs just one
 * call.
 */
#include "screens/lobby/shortcuts.h"

#include "data/sounds.h"
#include "framework/layers/game_manager.h"
#include "screens/mail/ui_mail.h"
#include "screens/setting/ui_setting.h"

using Quillmoor::GameManager;

void Shortcuts::OpenMail() {
    PlayConfirm();
    GameManager::Instance().Push<UIMail>(Constants::kTEMPLATE_UI_MAIL);
}

void Shortcuts::OpenSetting() {
    PlayConfirm();
    GameManager::Instance().Push<UISetting>(Constants::kTEMPLATE_UI_SETTING);
}
