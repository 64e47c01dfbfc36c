/*
 * Gives three story layers the bare handling of a direction: UpdateUI begins it, and nothing here
 * ends it unasked. The prompt also matches a released touch against its regions and reports the
 * hit through OnSelected.
 */
#include "story_engine/layers/reserved_layers.h"

#include "framework/layers/game_manager.h"
#include "platform/scene/input.h"
#include "platform/scene/register.h"

namespace Quillmoor {

REGISTER_COMPONENT(UIBaseChatting);
REGISTER_COMPONENT(UIBaseInference);
REGISTER_COMPONENT(UIBaseReward);

void UIBaseChatting::UpdateUI(const VNScriptData&, Action endCallback) {
    TakeContinuation(std::move(endCallback));
    BeginDirection();
}

void UIBaseChatting::FinishDirection() {
    if (EnableDirection())
        EndDirection();
}

void UIBaseInference::DisposeObject() {
    m_List.clear();
    UIBaseVNLayer::DisposeObject();
}

void UIBaseInference::UpdateUI(const std::string&, const std::vector<VNInferenceData>& list) {
    m_List = list;
    BeginDirection();
}

void UIBaseInference::Update(float) {
    const Input& input = Input::Current();
    if (!input.WasReleased())
        return;
    const GameManager& game = GameManager::Instance();
    const Vec2 device = game.DeviceScreenSize();
    const Vec2 finger = input.PointerPosition();
    // The pointer's y counts from the bottom and the regions' from the top. On a device of 1000 x
    // 2000 with a game screen of 500 x 1000, a finger at (200, 1500) becomes (200, 500) and then
    // (100, 250).
    const Vec2 point = Vec2(finger.x, device.y - finger.y) * game.GameScreenSize() / device;
    for (const VNInferenceData& region : m_List) {
        const Vec2 corner(region.X, region.Y);
        // Where regions overlap, the first in the list wins.
        if (Rect{corner, corner + Vec2(region.WIDTH, region.HEIGHT)}.Contains(point))
            return OnSelected(region.INDEX);
    }
}

void UIBaseReward::DisposeObject() {
    m_Data = {};
    UIBaseVNLayer::DisposeObject();
}

void UIBaseReward::UpdateUI(const VNRewardData& data) {
    m_Data = data;
    BeginDirection();
}

void UIBaseReward::FinishDirection() {
    if (!EnableDirection())
        return;
    Hide();
    EndDirection();
}

} // namespace Quillmoor
