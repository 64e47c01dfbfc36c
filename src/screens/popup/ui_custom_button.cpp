/*
 * Dresses a pooled button for one answer and runs that answer's callback on touch. UpdateUI has to
 * follow each pop from the pool, because disposal clears the callback but leaves the kind, look
 * and caption of the last use.
 */
#include "screens/popup/ui_custom_button.h"

#include "data/sounds.h"
#include "framework/pools/pool_manager.h"
#include "framework/text/text_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UICustomButton);

void UICustomButton::UpdateUI(SpriteManager::kBUTTON buttonType, int textCode, bool isBundle, Action callback) {
    m_Callback = std::move(callback);
    m_ButtonType = buttonType;
    SpriteManager::Instance().UpdateButton(*m_Sprite, buttonType);
    m_Label->SetText(isBundle ? BundleText(textCode) : LocalText(textCode));
    Show();
}

void UICustomButton::OnTouch() {
    if (m_ButtonType == SpriteManager::kBUTTON::Enable || m_ButtonType == SpriteManager::kBUTTON::BigEnable)
        PlayConfirm();
    else
        PlayCancel();
    RunIfSet(m_Callback);
}

void UICustomButton::DisposeObject() {
    // Releases whatever the callback captured while the button waits in the pool.
    m_Callback = nullptr;
    PoolManager::Instance().Push<UICustomButton>(this);
}
