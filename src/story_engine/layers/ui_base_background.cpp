/*
 * Shows the story's background picture and plays one effect on it per record. UpdateUI keeps the
 * record and starts RunEffect, which brings the picture in through ShowPicture and awaits the
 * moves of VNEffects; a finish from outside goes through JumpToEnd, which sets an end state
 * directly. Both read m_Data, so it has to stay in place while an effect runs. A second widget
 * holds the old picture during a cross-fade, and particles are matched to the picture by name.
 */
#include "story_engine/layers/ui_base_background.h"

#include "base/format.h"
#include "platform/scene/register.h"
#include "story_engine/effects/vn_effects.h"
#include "story_engine/layers/picture.h"
#include "story_engine/vn_tools.h"

#include <algorithm>

namespace Quillmoor {

REGISTER_COMPONENT(UIBaseBackground);

using namespace VNEffects;

namespace {

constexpr float kIMAGE_MIN_WIDTH = 720;
constexpr float kIMAGE_MIN_HEIGHT = 1560;
constexpr float kINFERENCE_IMAGE_HEIGHT = 1560;

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;
constexpr float kHalfTurnPerFrame = 0.03f;
constexpr float kLIMITED_ROTATE_TIME = 1;
const Vec3 kVerticalAxis(0, 1, 0);
const Vec3 kViewAxis(0, 0, 1);

/// Shares of a quarter of the duration for the moves, and of the whole for each pause.
constexpr float kLOOK_CENTER_MOVE_SPEED = 0.45f;
constexpr float kLOOK_LEFT_RIGHT_MOVE_SPEED = 0.7f;
constexpr float kLOOK_WAIT_TIME = 0.3f;

} // namespace

void UIBaseBackground::DisposeObject() {
    DropPicture();
    UIBaseVNLayer::DisposeObject();
}

void UIBaseBackground::Hide() {
    DropPicture();
    UIBaseVNLayer::Hide();
}

void UIBaseBackground::UpdateUI(const VNBackgroundData& data, Action endCallback) {
    TakeContinuation(std::move(endCallback));
    // Kept as a copy, since the routine reads it again in later frames. A record without an image
    // leaves the picture as it is and goes straight on.
    m_Data = data;
    if (m_Data.IMAGE_NAME.empty())
        return ExecuteEndCallback();
    BeginDirection();
    RunDirection(RunEffect());
}

void UIBaseBackground::FinishDirection() {
    if (!EnableDirection())
        return;
    // Must run before the record is cleared, as it picks the end state from the effect and value
    // in it.
    JumpToEnd();
    m_Data = {};
    EndDirection();
}

// Effects.

Routine UIBaseBackground::RunEffect() {
    using enum VNBackgroundData::kEFFECT;
    TextureWidget& picture = *m_Texture;
    Node& node = picture.GetNode();
    const float d = OrDefault(m_Data.DURATION, kDURATION);
    // Read before ShowPicture, which sets the rotation back to 0.
    const bool wasTurned = node.Rotation().y != 0;
    // These three need the old picture first: FadeOut fades it away, FadeIn copies it for the
    // cross-fade and FadeOutIn swaps it at the midpoint.
    if (m_Data.EFFECT != FadeOut && m_Data.EFFECT != FadeIn && m_Data.EFFECT != FadeOutIn)
        ShowPicture();

    switch (m_Data.EFFECT) {
    case FadeOut: co_await Fade(picture, 1, 0, d); break;
    case FadeIn: co_await CrossFade(d); break;
    case FadeInOut:
        co_await Fade(picture, 0, 1, d / 2);
        co_await Fade(picture, 1, 0, d / 2);
        break;
    case FadeOutIn:
        co_await Fade(picture, 1, 0, d / 2);
        ShowPicture();
        co_await Fade(picture, 0, 1, d / 2);
        break;
    case Flicker:
        co_await VNEffects::Flicker(picture, d);
        picture.SetEnabled(true);
        break;
    case Tilt: co_await VNEffects::Tilt(d); break;
    case ZoomIn: co_await Zoom(node, 1, OrDefault(m_Data.VALUE, kZOOM), d); break;
    case ZoomOut: co_await Zoom(node, OrDefault(m_Data.VALUE, kZOOM), 1, d); break;
    case ZoomIn3Step: co_await ZoomInSteps(node, d); break;
    case ZoomOut3Step: co_await ZoomOutSteps(node, d); break;
    case ExtremeZoomIn: co_await Zoom(node, 1, OrDefault(m_Data.VALUE, kEXTREME_ZOOM_IN), d); break;
    case HorizontalRotate: co_await Turn(kViewAxis, d); break;
    case VerticalRotate:
        // Tests the record itself, because d has already turned 0 into the default of 1.
        if (m_Data.DURATION == 0)
            co_await HalfTurn(wasTurned);
        else
            co_await Turn(kVerticalAxis, d);
        break;
    case Reset:
        if (m_Data.DURATION > 0)
            co_await Seconds(m_Data.DURATION);
        ResetPicture();
        break;
    case LookLeft: co_await Move(node, Vec2(0), LeftView(), d); break;
    case LookRight: co_await Move(node, Vec2(0), -LeftView(), d); break;
    case LookAround: co_await LookBothWays(d); break;
    case None: break;
    }
}

void UIBaseBackground::JumpToEnd() {
    using enum VNBackgroundData::kEFFECT;
    Node& node = m_Texture->GetNode();
    switch (m_Data.EFFECT) {
    case FadeOut:
    case FadeInOut: return m_Texture->SetAlpha(0);
    // A cross-fade cut short still has the old picture in the second widget, so that is emptied
    // here.
    case FadeIn: ReleasePicture(*m_DummyTexture); return m_Texture->SetAlpha(1);
    case FadeOutIn: return ShowPicture();
    case Flicker: return m_Texture->SetEnabled(true);
    case Tilt: return RestCamera();
    case ZoomIn: return node.SetScale(OrDefault(m_Data.VALUE, kZOOM));
    case ZoomIn3Step: return node.SetScale(OrDefault(m_Data.VALUE, kFINISHED_STEP_ZOOM));
    case ExtremeZoomIn: return node.SetScale(OrDefault(m_Data.VALUE, kEXTREME_ZOOM_IN));
    case ZoomOut:
    case ZoomOut3Step: return node.SetScale(1);
    case HorizontalRotate:
    case VerticalRotate: return node.SetRotation(Vec3(0));
    case Reset: return ResetPicture();
    case LookLeft: return node.SetPosition(LeftView());
    case LookRight: return node.SetPosition(-LeftView());
    case LookAround: return node.SetPosition(Vec2(0));
    case None: return;
    }
}

Routine UIBaseBackground::CrossFade(float seconds) {
    // The old picture stays just as it is seen: one that was faded out or zoomed must not spring back.
    const Node& old = m_Texture->GetNode();
    Node& copy = m_DummyTexture->GetNode();
    // SetPicture gives the copy its natural size, so the size on screen has to be copied after it.
    SetPicture(*m_DummyTexture, m_Texture->GetTexture());
    m_DummyTexture->SetSize(m_Texture->Size());
    m_DummyTexture->SetAlpha(m_Texture->Alpha());
    copy.SetPosition(old.Position());
    copy.SetScale(old.Scale());
    copy.SetRotation(old.Rotation());

    // Only now may the main widget change: this swaps its texture and resets the look that was
    // just copied.
    ShowPicture();
    m_Texture->SetAlpha(0);
    co_await Fade(*m_Texture, 0, 1, seconds);
    ReleasePicture(*m_DummyTexture);
}

Routine UIBaseBackground::Turn(Vec3 axis, float seconds) {
    Node& node = m_Texture->GetNode();
    const float period = seconds == kLIMITED ? kLIMITED_ROTATE_TIME : seconds;
    // Endless turning repeats turns of one second until the routine is stopped; the reset below is
    // reached only by a turn with an end.
    do
        co_await Phase(period, [&](float p) { node.SetRotation(axis * kFullTurn * p); });
    while (seconds == kLIMITED);
    node.SetRotation(Vec3(0));
}

// Adds 0.03 a frame whatever the frame rate, so a half turn takes 34 frames. It goes from 0 to 180
// degrees, or from -180 to 0 when the picture was already turned.
Routine UIBaseBackground::HalfTurn(bool wasTurned) {
    const float start = wasTurned ? -kHalfTurn : 0;
    for (float progress = 0; progress < 1;) {
        progress = Clamp01(progress + kHalfTurnPerFrame);
        m_Texture->GetNode().SetRotation(kVerticalAxis * (start + kHalfTurn * progress));
        co_await NextFrame();
    }
}

Routine UIBaseBackground::LookBothWays(float seconds) {
    if (seconds < 0)
        co_return;
    Node& node = m_Texture->GetNode();
    const Vec2 left = LeftView();
    // The shares add up to the whole: for 4 s the moves take 0.45, 0.7 and 0.45 s, and the two
    // pauses 1.2 s each.
    const float quarter = seconds / 4;
    co_await Move(node, Vec2(0), left, quarter * kLOOK_CENTER_MOVE_SPEED);
    co_await Seconds(seconds * kLOOK_WAIT_TIME);
    co_await Move(node, left, -left, quarter * kLOOK_LEFT_RIGHT_MOVE_SPEED);
    co_await Seconds(seconds * kLOOK_WAIT_TIME);
    co_await Move(node, -left, Vec2(0), quarter * kLOOK_CENTER_MOVE_SPEED);
}

Vec2 UIBaseBackground::LeftView() const {
    return {m_Texture->Width() / 4, 0};
}

// The picture.

std::shared_ptr<Texture> UIBaseBackground::GetResource(std::string_view path) {
    return VNTools::LoadPicture(kBUNDLE_NAME, path);
}

void UIBaseBackground::ShowPicture() {
    if (!HoldsPicture(*m_Texture, m_Data.IMAGE_NAME)) {
        ReleasePicture(*m_Texture);
        m_Texture->SetTexture(GetResource(Format(kBUNDLE_PATH, m_Data.IMAGE_NAME)));
    }
    // Runs even when the picture was already there, to undo what the last effect left. It also
    // restores the natural size, which SizePicture then works from.
    ResetPicture();
    SizePicture();
    UpdateParticles();
}

void UIBaseBackground::ResetPicture() {
    SetPicture(*m_Texture, m_Texture->GetTexture());
    ResetLook(*m_Texture);
    m_Texture->GetNode().SetPosition(Vec2(0));
}

void UIBaseBackground::SizePicture() {
    const auto isListedIn = [this](const std::vector<std::string>& names) {
        return std::ranges::any_of(names, [this](const std::string& name) { return HoldsPicture(*m_Texture, name); });
    };
    const Vec2 size = m_Texture->Size();
    // Inference pictures keep their proportions: 1080 x 1920 becomes 877.5 x 1560. Stretched ones
    // have each side raised to its minimum separately, so 1000 x 1000 becomes 1000 x 1560. A name
    // in both lists counts as inference.
    if (isListedIn(m_ListOfInferenceTexture))
        m_Texture->SetSize({size.x * kINFERENCE_IMAGE_HEIGHT / size.y, kINFERENCE_IMAGE_HEIGHT});
    else if (isListedIn(m_ListOfStretchTexture))
        m_Texture->SetSize({std::max(size.x, kIMAGE_MIN_WIDTH), std::max(size.y, kIMAGE_MIN_HEIGHT)});
}

void UIBaseBackground::DropPicture() {
    // The running effect is cancelled first, so that it does not work on the emptied widget in a
    // later frame.
    CancelDirection();
    ReleasePicture(*m_Texture);
    // With no picture held, this finds no match and only takes the old particles down.
    UpdateParticles();
}

void UIBaseBackground::UpdateParticles() {
    if (m_EnableParticle && HoldsPicture(*m_Texture, m_EnableParticle->GetNode().Name()))
        return;
    if (QObject* old = std::exchange(m_EnableParticle, nullptr))
        old->DisposeObject();

    const auto row = std::ranges::find_if(m_Particles, [this](const VNBackgroundParticleData& candidate) {
        return HoldsPicture(*m_Texture, candidate.IMAGE_NAME);
    });
    if (row == m_Particles.end())
        return;
    VNParticleManager& particles = VNParticleManager::Instance();
    particles.Create(*row, 1);
    m_EnableParticle = particles.Pop(row->IMAGE_NAME, &m_Texture->GetNode());
    if (m_EnableParticle)
        m_EnableParticle->Show();
}

} // namespace Quillmoor
