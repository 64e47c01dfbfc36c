/*
 * Loads one character's pictures, composes the face into the body and plays the entry effect.
 * UpdateUI stores the record first, because the later steps read m_Data, and sets the body before
 * the face, which is composed into the texture that the body widget then holds. m_IsProgress goes
 * up at the start and comes down when the effect's routine runs out, when FinishDirection cuts it
 * short, or when the slot goes back to the pool.
 */
#include "story_engine/layers/ui_base_character_slot.h"

#include "base/format.h"
#include "framework/pools/pool_manager.h"
#include "platform/scene/register.h"
#include "story_engine/effects/face_composer.h"
#include "story_engine/layers/picture.h"
#include "story_engine/vn_tools.h"

#include <algorithm>

namespace Quillmoor {

REGISTER_COMPONENT(UIBaseCharacterSlot);

using namespace VNEffects;

namespace {

// With several entries for one code the first wins. No entry gives an empty result, which each
// caller treats in its own way.
std::optional<Vec2> FindPosition(const std::vector<VNCharacterPosition>& list, int code) {
    const auto found = std::ranges::find(list, code, &VNCharacterPosition::CODE);
    return found == list.end() ? std::nullopt : std::optional(found->POS);
}

/// A node that the list has no entry for stays where it is.
void Place(Node* node, const std::vector<VNCharacterPosition>& list, int code) {
    if (const auto position = FindPosition(list, code); node && position)
        node->SetPosition(*position);
}

} // namespace

bool UIBaseCharacterSlot::IsDefinefEffect(const VNCharacterData& data) {
    return !EnumName(data.EFFECT).empty();
}

void UIBaseCharacterSlot::DisposeObject() {
    // Stopped before the reset below, since a running effect would go on writing opacity or scale
    // over it.
    m_Routine.Stop();
    m_Data.reset();
    m_IsProgress = false;
    // SetOpacity dereferences the body, so it stays inside this check. It also brings back a face
    // widget that a fade left transparent.
    if (m_TextureOfBody) {
        m_TextureOfBody->SetTexture(nullptr);
        ResetLook(*m_TextureOfBody);
        SetOpacity(1);
    }
    for (const auto* frames : {&m_TextureOfEyes, &m_TextureOfMouth}) {
        for (TextureWidget* frame : *frames)
            frame->SetTexture(nullptr);
    }
    // Comes last, because from here on the pool may hand the slot out again.
    PoolManager::Instance().Push<UIBaseCharacterSlot>(this);
}

void UIBaseCharacterSlot::UpdateUI(const VNCharacterData& data, int) {
    m_Routine.Stop();
    // Raised before the effect starts: RunEffect lowers it, and for None does so without waiting.
    m_IsProgress = true;
    m_Data = data;
    UpdateBody();
    UpdateFace();
    UpdateEyes();
    UpdateMouth();
    UpdateCostume();
    Show();
    UpdatePosition();
    UpdateEffect();
}

// Pictures.

std::string UIBaseCharacterSlot::GetImageFileName(kIMAGE_TYPE, std::string_view prefix, int code) const {
    return Format("{0}{1}", prefix, code);
}

std::string UIBaseCharacterSlot::GetBundleName(kIMAGE_TYPE, int) const {
    return std::string(kBUNDLE_NAME);
}

std::shared_ptr<Texture> UIBaseCharacterSlot::GetResource(kIMAGE_TYPE type, std::string_view path, int code) {
    // A character may well do without faces and frames.
    const std::string bundle = GetBundleName(type, code);
    return type == kIMAGE_TYPE::Body ? VNTools::LoadPicture(bundle, path)
                                     : VNTools::Load<Texture>(bundle, path, ".png");
}

std::shared_ptr<Texture> UIBaseCharacterSlot::LoadPicture(kIMAGE_TYPE type, std::string_view prefix, int code) {
    // For character 7 with body 2 the path is Textures/Character/Char_7/body_2. The type and code
    // go along as well, so that an override can choose by them.
    return GetResource(type, Format(kBUNDLE_PATH, m_Data->CODE) + GetImageFileName(type, prefix, code), code);
}

void UIBaseCharacterSlot::LoadFrames(kIMAGE_TYPE type, std::string_view prefix,
                                     const std::vector<Ref<TextureWidget>>& frames) {
    // Frames are numbered from 1 in the order of the widgets: three eye widgets load eyes_1,
    // eyes_2 and eyes_3.
    for (int number = 1; TextureWidget * frame : frames) {
        SetPicture(*frame, LoadPicture(type, prefix, number++));
        frame->SetAlpha(1);
    }
}

void UIBaseCharacterSlot::UpdateBody() {
    const std::shared_ptr<Texture> body = LoadPicture(kIMAGE_TYPE::Body, kIMAGE_BODY_NAME, m_Data->BODY);
    // A character's pictures stay loaded from line to line, until another character or costume takes the stage.
    if (std::exchange(m_LastBody, body).lock() != body)
        AssetSource::RequestUnloadUnused();
    SetPicture(*m_TextureOfBody, body);
    m_TextureOfBody->SetAlpha(1);
    m_TextureOfBody->SetPivot(m_Pivot);
    // Unlike Place, this sends a character without an entry to the origin, so a reused slot does
    // not keep the last character's offset.
    m_TextureOfBody->GetNode().SetPosition(FindPosition(m_ListOfBodyPosition, m_Data->CODE).value_or(Vec2(0)));
}

// Writes zero to pos when there is no entry, so only the return value tells that from an entry at
// the origin.
bool UIBaseCharacterSlot::TryGetFacePosition(Vec2& pos) const {
    const auto position = FindPosition(m_ListOfFacePosition, m_Data->CODE);
    pos = position.value_or(Vec2(0));
    return position.has_value();
}

void UIBaseCharacterSlot::UpdateFace() {
    Vec2 position(0);
    const bool hasFace = TryGetFacePosition(position);
    if (m_WidgetOfFace)
        m_WidgetOfFace->GetNode().SetPosition(position);
    // Read back from the widget, so it is the body that UpdateBody has just set. Without a body or
    // a face position the plain body stays as it is.
    const std::shared_ptr<Texture> body = m_TextureOfBody->GetTexture();
    if (!hasFace || !body)
        return;
    if (const auto face = LoadPicture(kIMAGE_TYPE::Face, kIMAGE_FACE_NAME, m_Data->FACE)) {
        // The casts drop the fraction: a position of (12.7, -40.6) is passed on as 12 and -40.
        m_TextureOfBody->SetTexture(
            FaceComposer::Instance().Compose(body, face, static_cast<int>(position.x), static_cast<int>(position.y)));
    }
}

void UIBaseCharacterSlot::UpdateEyes() {
    m_IsEyesImg = m_IsEyesDirection && !m_TextureOfEyes.empty();
    if (!m_IsEyesImg)
        return;
    LoadFrames(kIMAGE_TYPE::Eyes, kIMAGE_EYES_NAME, m_TextureOfEyes);
    Place(m_RootOfEyes, m_ListOfEyesPosition, m_Data->CODE);
}

void UIBaseCharacterSlot::UpdateMouth() {
    // The flag is the reverse of the record's MOUTH, and is set before the checks so that it
    // follows the record even when no frames are loaded.
    m_IsActiveMouth = !m_Data->MOUTH;
    if (!m_IsMouthDirection || !m_IsActiveMouth || m_TextureOfMouth.empty())
        return;
    LoadFrames(kIMAGE_TYPE::Mouth, kIMAGE_MOUTH_NAME, m_TextureOfMouth);
    Place(m_RootOfMouth, m_ListOfMouthPosition, m_Data->CODE);
}

void UIBaseCharacterSlot::UpdatePosition() {
    Place(&GetNode(), m_ListOfPosition, static_cast<int>(m_Data->POSITION));
}

// Effects.

void UIBaseCharacterSlot::UpdateEffect() {
    // RunEffect takes the record by value, because a coroutine that suspends cannot rely on a
    // reference to m_Data, which may be reset or replaced.
    m_Routine = StartRoutine(RunEffect(*m_Data));
}

Routine UIBaseCharacterSlot::RunEffect(VNCharacterData data) {
    using enum VNCharacterData::kEFFECT;
    const float d = OrDefault(data.DURATION, kDURATION);
    switch (data.EFFECT) {
    case FadeOut:
        co_await Phase(d, [&](float p) { SetOpacity(1 - p); });
        // Sets the exact end value, so that the result does not hang on the last step of the
        // phase.
        SetOpacity(0);
        break;
    case FadeIn:
        co_await Phase(d, [&](float p) { SetOpacity(p); });
        SetOpacity(1);
        break;
    case ZoomIn:
        co_await Zoom(GetNode(), 1, kZOOM_IN_SCALE, d);
        GetNode().SetScale(kZOOM_IN_SCALE);
        break;
    case ZoomOut:
        co_await Zoom(GetNode(), kZOOM_IN_SCALE, 1, d);
        GetNode().SetScale(1);
        break;
    case None: break;
    }
    m_IsProgress = false;
}

// Stops the routine first, so that it cannot overwrite the end state. A fade then jumps to its
// final opacity, 1 for FadeIn and 0 for FadeOut. With the record already forgotten, the effect
// counts as None and the look is left alone.
void UIBaseCharacterSlot::FinishDirection() {
    using enum VNCharacterData::kEFFECT;
    m_Routine.Stop();
    const VNCharacterData::kEFFECT effect = m_Data ? m_Data->EFFECT : None;
    if (effect == FadeOut || effect == FadeIn) {
        SetOpacity(effect == FadeIn ? 1 : 0);
    } else if (effect == ZoomIn || effect == ZoomOut) {
        // The slot keeps the scale that it has reached.
        m_TextureOfBody->SetPivot(Pivot::Top);
        m_TextureOfBody->GetNode().SetScale(effect == ZoomIn ? kZOOM_IN_SCALE : 1);
    }
    m_Data.reset();
    m_IsProgress = false;
}

void UIBaseCharacterSlot::SetOpacity(float alpha) {
    m_TextureOfBody->SetAlpha(alpha);
    if (m_WidgetOfFace)
        m_WidgetOfFace->SetAlpha(alpha);
}

} // namespace Quillmoor
