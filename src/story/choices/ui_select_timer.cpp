/*
 * Counts down a timed choice on a slider and tells `UISelect` when the time is up. `UpdateUI` sets
 * the time, `FixedUpdate` spends it, and `Notify` halts or resumes it. The countdown also stands
 * still under the busy overlay or the character popup, so waiting there costs no time.
 */
#include "story/choices/ui_select_timer.h"

#include "framework/layers/game_manager.h"
#include "framework/util/enum_extension.h"
#include "platform/scene/register.h"
#include "platform/ui/sprite.h"
#include "services/ui_network_progress.h"
#include "story/choices/ui_select.h"
#include "story/upward.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UISelectTimer);

void UISelectTimer::Initialization() {
    QLayer::Initialization();
    StayPassive();
}

void UISelectTimer::Notify(Enum value) {
    switch (EnumExtension::Parse<kNOTIFY>(value)) {
    case kNOTIFY::Pause: m_IsPause = true; break;
    case kNOTIFY::Resume: m_IsPause = false; break;
    }
}

void UISelectTimer::UpdateUI(float time) {
    m_IsPause = false;
    m_Duration = m_RemainTime = time;
}

void UISelectTimer::FixedUpdate(float deltaTime) {
    GameManager& game = GameManager::Instance();
    if (m_IsPause || game.IsActive<UINetworkProgress>() || game.IsActive<UICharacterPopup>())
        return;
    m_RemainTime -= deltaTime;
    // With 10 seconds given and 4 left, the slider stands at 0.4.
    if (m_RemainTime > 0)
        return m_SpriteOfSlider->SetFillAmount(m_RemainTime / m_Duration);
    // First, since the option may lead straight to another timed choice.
    Close();
    game.Notify<UISelect>(UISelect::kNOTIFY::TimeOut);
}
