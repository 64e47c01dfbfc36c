/*
 * Dresses a pooled button with a caption, a look and two actions, runs those actions on a touch
 * and hands the button back to its pool. `UpdateUI` has to follow each take from the pool, because
 * `DisposeObject` drops both actions.
 */
#include "framework/popups/ui_pop_up_button.h"

#include "framework/pools/pool_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIPopUpButton);

void UIPopUpButton::UpdateUI(const Vec3& pos, const std::string& text, int spriteIndex, Action callback,
                             Action popUpExit) {
    GetNode().SetPosition(pos);
    m_ButtonLabelText->SetText(text);
    m_Callback = std::move(callback);
    m_PopUpExit = std::move(popUpExit);

    // An index outside the list, such as 2 where there are two looks, keeps the present sprite and
    // colours and only moves the caption to its origin.
    if (spriteIndex < 0 || spriteIndex >= std::ssize(m_ButtonSpriteList)) {
        m_ButtonLabelText->GetNode().SetPosition(Vec2());
        return;
    }
    const UIPopUpSpriteButtonData& style = m_ButtonSpriteList[spriteIndex];
    m_ButtonLabelText->GetNode().SetPosition(Vec2(style.m_PosX, 0));
    m_ButtonLabelText->SetColor(style.m_FontColor);
    m_ButtonLabelText->SetEffectColor(style.m_FontEffectColor);
    m_ButtonSprite->SetSpriteName(style.m_ButtonSpriteName);
}

void UIPopUpButton::OnTouchButton() {
    // Taken out before the callback runs, since the callback may dispose this button and so clear
    // the member.
    const Action exit = std::exchange(m_PopUpExit, nullptr);
    RunOnce(m_Callback);
    RunIfSet(exit);
}

void UIPopUpButton::DisposeObject() {
    // A soft restart begun by this very button has cleared the pools.
    PoolManager& pools = PoolManager::Instance();
    pools.Create<UIPopUpButton>("Templates/Popup/UIPopUpButton", 2);
    m_Callback = m_PopUpExit = nullptr;
    pools.Push<UIPopUpButton>(this);
}
