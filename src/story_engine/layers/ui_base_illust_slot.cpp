/*
 * Shows one illustration, either as a picture with an effect or as a video. UpdateUI settles a
 * running effect, stores the record, and then starts the player or loads the picture and runs
 * RunEffect. JumpToEnd gives the final look of an effect from m_Data, so it has to run before the
 * record is replaced or reset. The owner polls m_IsProgress, which falls when the effect or video
 * ends, when either is cut short by disposal, or when the video fails.
 */
#include "story_engine/layers/ui_base_illust_slot.h"

#include "base/log.h"
#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "platform/scene/register.h"
#include "story_engine/effects/vn_effects.h"
#include "story_engine/layers/picture.h"
#include "story_engine/vn_tools.h"

namespace Quillmoor {

REGISTER_COMPONENT(UIBaseIllustSlot);

using namespace VNEffects;

namespace {

/// Like an old television, the picture turns on from a dot, through a line, and from a slit.
constexpr float kDotWidth = 1;
constexpr float kLineHeight = 10;
constexpr float kSlitHeight = 4;
constexpr float kHangingAngle = -90;

} // namespace

bool UIBaseIllustSlot::IsDefinefEffect(const VNIllustData& data) {
    return !EnumName(data.EFFECT).empty();
}

void UIBaseIllustSlot::OnCreate() {
    if (!m_IsUseVideo)
        return;
    // Not tied: the player is part of this slot, and the handlers must outlast its stays in the pool.
    m_VideoPlayer->OnEnd.Subscribe(this, [this] { m_IsProgress = false; });
    m_VideoPlayer->OnError.Subscribe(this, [this](const std::string& problem) { FailVideo(problem); });
}

void UIBaseIllustSlot::DisposeObject() {
    // Settled while m_Data still exists, because JumpToEnd dereferences it.
    if (m_Routine.IsRunning())
        FinishEffect();
    m_Data.reset();
    m_IsProgress = false;
    if (m_IsUseVideo)
        m_VideoPlayer->SetClip(nullptr);
    ReleasePicture(*m_Texture);
    ResetLook(*m_Texture);
    // RotateBottomToRight leaves the pivot on the left and the Appear effects move the node, so
    // both are put back for the next use.
    m_Texture->SetPivot(Pivot::Center);
    m_Texture->GetNode().SetPosition(Vec2(0));
    PoolManager::Instance().Push<UIBaseIllustSlot>(this);
}

void UIBaseIllustSlot::UpdateUI(const VNIllustData& data) {
    // The old record is still in m_Data here, so its own end state applies: a ZoomIn cut off half
    // way jumps to its full scale before the new effect begins.
    if (m_Routine.IsRunning())
        FinishEffect();
    m_Data = data;
    m_IsProgress = true;
    DisableClipping();
    m_Texture->SetPivot(Pivot::Center);
    GetNode().SetPosition(Vec2(data.POS_X, data.POS_Y));

    const bool playsVideo = m_IsUseVideo && IsVideo();
    if (m_RootOfVideo)
        m_RootOfVideo->SetActive(playsVideo);
    Show();
    const std::string path = Format(kBUNDLE_PATH, data.IMAGE_NAME);
    // A video has no routine. Its progress flag stays up until a handler from OnCreate or
    // FailVideo lowers it.
    if (playsVideo)
        return PlayVideo(path);
    ShowPicture(path);
    m_Routine = StartRoutine(RunEffect(data));
}

void UIBaseIllustSlot::FinishDirection() {
    if (m_Data && !IsVideo())
        FinishEffect();
}

// Pictures and videos.

std::shared_ptr<Texture> UIBaseIllustSlot::GetResource(std::string_view path) {
    return VNTools::LoadPicture(kBUNDLE_NAME, path);
}

std::shared_ptr<VideoClip> UIBaseIllustSlot::GetVideoResource(std::string_view path) {
    return VNTools::Load<VideoClip>(kBUNDLE_NAME, path, ".mp4");
}

void UIBaseIllustSlot::ShowPicture(const std::string& path) {
    // A picture that the widget already holds under this name is used again without a call to
    // GetResource.
    SetPicture(*m_Texture, HoldsPicture(*m_Texture, m_Data->IMAGE_NAME) ? m_Texture->GetTexture() : GetResource(path));
    // An earlier FadeOut on this slot may have left the alpha at 0.
    m_Texture->SetAlpha(1);
    // Taken after UpdateUI has placed the slot, because the picture may sit on the slot's own
    // node. The Appear effects end at this point.
    m_RestPosition = m_Texture->GetNode().Position();
}

void UIBaseIllustSlot::PlayVideo(const std::string& path) {
    m_Texture->SetEnabled(false);
    m_VideoPlayer->SetClip(GetVideoResource(path));
    // Without a clip there is nothing to play to its end, so the failure has to lower the progress
    // flag or the layer would keep waiting.
    if (m_VideoPlayer->Clip())
        m_VideoPlayer->Play();
    else
        FailVideo(Format("The video {0} cannot be played", path));
}

void UIBaseIllustSlot::FailVideo(std::string_view problem) {
    Log::Write(Log::Level::Error, problem);
    m_IsProgress = false;
}

// Effects.

Routine UIBaseIllustSlot::RunEffect(VNIllustData data) {
    using enum VNIllustData::kEFFECT;
    TextureWidget& picture = *m_Texture;
    Node& node = picture.GetNode();
    const float d = OrDefault(data.DURATION, kDURATION);
    const Vec2 whole = picture.Size();
    const Vec2 slit(whole.x, kSlitHeight), line(whole.x, kLineHeight), dot(kDotWidth, kLineHeight);
    // On a screen 1280 wide this is (640, 0), so AppearLeft starts 640 to the left of the rest
    // position and AppearRight 640 to the right.
    const Vec2 halfScreen(GameManager::Instance().GameScreenSize().x / 2, 0);

    switch (data.EFFECT) {
    case FadeOut: co_await Fade(picture, 1, 0, d); break;
    case FadeIn: co_await Fade(picture, 0, 1, d); break;
    case FadeInOut:
        co_await Shade(0, 1, d / 2);
        co_await Shade(1, 0, d / 2);
        break;
    case FadeOutIn:
        co_await Shade(1, 0, d / 2);
        co_await Shade(0, 1, d / 2);
        JumpToEnd();
        break;
    case Tilt:
        co_await VNEffects::Tilt(d);
        JumpToEnd();
        break;
    case ZoomIn:
        co_await Zoom(node, 1, OrDefault(data.VALUE, kZOOM), d);
        // JumpToEnd works out the scale from the same VALUE and default, so the two places must
        // change together.
        JumpToEnd();
        break;
    case ZoomOut:
        co_await Zoom(node, OrDefault(data.VALUE, kZOOM), 1, d);
        JumpToEnd();
        break;
    case ZoomIn3Step: co_await ZoomInSteps(node, d); break;
    case ZoomOut3Step: co_await ZoomOutSteps(node, d); break;
    case ExtremeZoomIn:
        co_await Zoom(node, 1, OrDefault(data.VALUE, kEXTREME_ZOOM_IN), d);
        JumpToEnd();
        break;
    case TurnOn:
        // The dot widens into the line during the first half, then the slit opens to full height
        // during the second.
        co_await Clip(dot, line, d / 2);
        co_await Clip(slit, whole, d / 2);
        JumpToEnd();
        break;
    case TurnOff:
        co_await Clip(whole, slit, d / 2);
        co_await Clip(line, dot, d / 2);
        JumpToEnd();
        break;
    case RotateBottomToRight:
        picture.SetPivot(Pivot::Left);
        // The angle runs from -90 through -45 at half time to 0, about the left pivot set above.
        co_await Phase(d, [&](float p) { node.SetRotation(Vec3(0, 0, Lerp(kHangingAngle, 0.f, p))); });
        break;
    case AppearLeft: co_await Move(node, m_RestPosition - halfScreen, m_RestPosition, d); break;
    case AppearRight: co_await Move(node, m_RestPosition + halfScreen, m_RestPosition, d); break;
    case None: break;
    }
    m_IsProgress = false;
}

// The routine stops first, or its next step could overwrite the end state.
void UIBaseIllustSlot::FinishEffect() {
    m_Routine.Stop();
    JumpToEnd();
    m_IsProgress = false;
}

// Reached both from RunEffect, to finish an effect exactly, and from FinishEffect, to skip the
// rest of one. It needs a record in m_Data.
void UIBaseIllustSlot::JumpToEnd() {
    using enum VNIllustData::kEFFECT;
    Node& node = m_Texture->GetNode();
    switch (m_Data->EFFECT) {
    case FadeOut:
    case FadeInOut: return m_Texture->SetAlpha(0);
    case FadeIn: return m_Texture->SetAlpha(1);
    case FadeOutIn: return m_Texture->SetColor({});
    case Tilt: return RestCamera();
    case ZoomIn: return node.SetScale(OrDefault(m_Data->VALUE, kZOOM));
    case ZoomIn3Step: return node.SetScale(OrDefault(m_Data->VALUE, kFINISHED_STEP_ZOOM));
    case ExtremeZoomIn: return node.SetScale(OrDefault(m_Data->VALUE, kEXTREME_ZOOM_IN));
    case ZoomOut:
    case ZoomOut3Step: return node.SetScale(1);
    case TurnOn: return DisableClipping();
    // Lifting the clip alone would bring the whole picture back, so the alpha drops to 0 with it.
    case TurnOff: DisableClipping(); return m_Texture->SetAlpha(0);
    case RotateBottomToRight: return node.SetRotation(Vec3(0));
    case AppearLeft:
    case AppearRight: return node.SetPosition(m_RestPosition);
    case None: return;
    }
}

/// Between black, at 0, and the picture's own colours, at 1.
Routine UIBaseIllustSlot::Shade(float from, float to, float seconds) {
    co_await Phase(seconds, [&](float p) {
        // One value serves red, green and blue, so the picture darkens evenly: from 1 to 0, a
        // quarter of the way gives 0.75.
        const float light = Lerp(from, to, p);
        m_Texture->SetColor({light, light, light, 1});
    });
}

/// Between two sizes of the part that shows.
Routine UIBaseIllustSlot::Clip(Vec2 from, Vec2 to, float seconds) {
    // Clipping stays on afterwards, so that two calls can follow each other; JumpToEnd turns it
    // off.
    m_Panel->SetClipping(true);
    // The region stays centred on the origin. Half way from a dot of 1 by 10 to a line of 801 by
    // 10 it measures 401 by 10.
    co_await Phase(seconds, [&](float p) { m_Panel->SetClipRegion(Rect::Around(Vec2(0), Lerp(from, to, p))); });
}

} // namespace Quillmoor
