/*
 * Draws one character from a record: skeleton, place, idle animation, skin and zoom. UpdateUI
 * stores the record before the steps that read it, and starts the zoom last. The stored record
 * also tells whose skeleton is loaded; FinishDirection and DisposeObject clear it, so the next
 * UpdateUI sets the skeleton data again.
 */
#include "story/skeleton/ui_skeleton_character_slot.h"

#include "base/format.h"
#include "data/data_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/resources/resource_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/scene/register.h"

#include <algorithm>

using namespace Quillmoor;

REGISTER_COMPONENT(UISkeletonCharacterSlot);

namespace {

using Effect = VNCharacterData::kEFFECT;

constexpr int kLastBodySkin = 3;

std::string SkinOf(const VNCharacterData& character) {
    // BODY 2 gives "body_2". With -1 or 4 the costume decides: 12 gives "12", and 0 gives
    // "body_0".
    if (character.BODY >= 0 && character.BODY <= kLastBodySkin)
        return Format("body_{0}", character.BODY);
    const int costume = DataManager::Instance().GetUserCostumeState(character.CODE);
    return costume != 0 ? std::to_string(costume) : "body_0";
}

} // namespace

void UISkeletonCharacterSlot::UpdateUI(const VNCharacterData& data, int depth, int layerNum) {
    // Has to compare before m_Data is overwritten below. The same character twice in a row keeps
    // its skeleton.
    if (CharacterCode() != data.CODE) {
        const std::string path = Format(kSKELETON_DATA_PATH, data.CODE);
        m_SkeletonAnimation->SetData(
            ResourceManager::Instance().LoadBundle<SkeletonData>(kBUNDLE::Skeleton, path, ".asset"));
    }
    m_Data = data;
    // Stops a zoom left from the previous record, which would otherwise go on scaling the pivot.
    ResetZoom();
    UpdatePosition();
    m_SkeletonAnimation->SetDepth(depth);
    GetNode().ForEach([layerNum](Node& node) { node.SetLayer(layerNum); });
    PlayTrack(kPOSE::idle, data.FACE, true);
    UpdateCostume();
    Show();
    UpdateEffect();
    GameManager::Instance().CheckTopLayer();
}

void UISkeletonCharacterSlot::UpdateCostume() {
    if (m_Data)
        UpdateCostume(SkinOf(*m_Data));
}

bool UISkeletonCharacterSlot::UpdateCostume(std::string_view costumeIndex) {
    if (!m_SkeletonAnimation->Data())
        return false;
    // Already wearing it counts as success, and the slots are left alone.
    if (m_SkeletonAnimation->SkinName() == costumeIndex)
        return true;
    if (!m_SkeletonAnimation->SetSkin(costumeIndex))
        return false;
    // Makes the slots take their attachments from the new skin instead of keeping those of the old
    // one.
    m_SkeletonAnimation->SetSlotsToSetupPose();
    return true;
}

float UISkeletonCharacterSlot::UpdateAnimationMixDuration(kPOSE part) {
    // Half a second to blend into a pose, a tenth for idle. The value belongs to the whole
    // skeleton and not to a track, so PlayTrack sets it before each change of animation.
    const float mix = part == kPOSE::pose ? kTIME_POSE_DURATION_DELAY : kTIME_MIX_DURATION_DELAY;
    if (const auto& skeleton = m_SkeletonAnimation->Data())
        skeleton->SetDefaultMix(mix);
    return mix;
}

void UISkeletonCharacterSlot::InitializeDirection() {
    m_SkeletonAnimation->SetAlpha(1);
    GetNode().SetScale(1);
}

void UISkeletonCharacterSlot::FinishDirection() {
    // Ends a running zoom at its final scale: 1 suits a zoom out or no effect, and a zoom in gets
    // its own scale below. This comes before the record is cleared, as the routine reads it.
    ResetZoom();
    if (m_Data && m_Data->EFFECT == Effect::ZoomIn)
        m_RootOfPivot->SetScale(kZOOM_IN_SCALE);
    m_Data.reset();
}

void UISkeletonCharacterSlot::Hide() {
    ResetZoom();
    UIBaseCharacterSlot::Hide();
}

void UISkeletonCharacterSlot::DisposeObject() {
    ResetZoom();
    m_Data.reset();
    PoolManager::Instance().Push<UISkeletonCharacterSlot>(this);
}

void UISkeletonCharacterSlot::UpdatePosition() {
    const auto place = std::ranges::find(m_ListOfSkeletonPosition, m_Data->CODE, &SkeletonCharacterPosition::CODE);
    // A character without an entry keeps the position and scale that the node already has.
    if (place != m_ListOfSkeletonPosition.end()) {
        m_RootOfSkeletonCharacter->SetPosition(place->POS);
        m_RootOfSkeletonCharacter->SetScale(Vec3(place->SIZE, 1));
    }
}

void UISkeletonCharacterSlot::UpdateEffect() {
    if (m_Data->EFFECT == Effect::ZoomIn)
        m_Routine = StartRoutine(Zoom(1, kZOOM_IN_SCALE));
    else if (m_Data->EFFECT == Effect::ZoomOut)
        m_Routine = StartRoutine(Zoom(kZOOM_IN_SCALE, 1));
}

Routine UISkeletonCharacterSlot::Zoom(float from, float to) {
    m_IsProgress = true;
    // The record's duration is read as the zoom starts, so m_Data must be set by then.
    co_await VNEffects::Zoom(*m_RootOfPivot, from, to, VNEffects::OrDefault(m_Data->DURATION, kDURATION));
    m_RootOfPivot->SetScale(to);
    m_IsProgress = false;
}

void UISkeletonCharacterSlot::ResetZoom() {
    m_Routine.Stop();
    m_RootOfPivot->SetScale(1);
    // A stopped routine does not reach its own last line, so the flag is cleared here too.
    m_IsProgress = false;
}

std::string UISkeletonCharacterSlot::GetAnimationName(kPOSE track, int number, std::optional<kSTATE> phase) const {
    // Idle names have two parts, such as "idle/3" for face 3; pose names add the phase, as in
    // "pose/2/ready".
    if (track == kPOSE::idle)
        return Format("{0}/{1}", EnumName(track), number);
    return Format("{0}/{1}/{2}", EnumName(track), number, phase ? EnumName(*phase) : std::string_view{});
}

void UISkeletonCharacterSlot::PlayTrack(kPOSE track, int number, bool isLoop, std::optional<kSTATE> phase) {
    // The enum value is the track index, idle 0 and pose 1, so the order of kPOSE matters.
    const auto trackIndex = static_cast<std::size_t>(track);
    const std::string name = GetAnimationName(track, number, phase);
    // A track already playing this animation is left running, so a character who keeps the same
    // face does not start over.
    if (!m_SkeletonAnimation->Data() || m_SkeletonAnimation->AnimationName(trackIndex) == name)
        return;
    const float mix = UpdateAnimationMixDuration(track);
    // If the animation cannot be set, the track blends out to empty over the same time instead of
    // keeping the old one.
    if (!m_SkeletonAnimation->SetAnimation(trackIndex, name, isLoop))
        m_SkeletonAnimation->SetEmptyAnimation(trackIndex, mix);
}
