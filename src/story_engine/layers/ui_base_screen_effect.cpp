/*
 * Lays a record's picture or effect template over the stage and plays its effect on the picture,
 * the flash animation or the camera. UpdateUI first settles an effect that still runs, then stores
 * the record, sets up the overlay and hands RunEffect to the base layer as the new direction.
 * RunEffect and JumpToEnd both choose by the EFFECT in m_Data, so an effect cut short gets its end
 * state from the record that started it.
 */
#include "story_engine/layers/ui_base_screen_effect.h"

#include "base/log.h"
#include "platform/scene/register.h"
#include "story_engine/effects/vn_effects.h"
#include "story_engine/layers/picture.h"
#include "story_engine/vn_tools.h"

namespace Quillmoor {

REGISTER_COMPONENT(UIBaseScreenEffect);

using namespace VNEffects;

void UIBaseScreenEffect::DisposeObject() {
    DropPicture();
    UIBaseVNLayer::DisposeObject();
}

void UIBaseScreenEffect::Hide() {
    DropPicture();
    UIBaseVNLayer::Hide();
}

// Cancels first, so that JumpToEnd still has the picture to work on when it sets the end state.
void UIBaseScreenEffect::DropPicture() {
    CancelDirection();
    ReleasePicture(*m_Texture);
}

void UIBaseScreenEffect::UpdateUI(const VNScreenData& data) {
    // Must come before m_Data is replaced, as JumpToEnd reads the old EFFECT. With a fade already
    // stored over a running shake, the camera would not be put to rest.
    CancelDirection();
    m_Data = data;
    // An effect without a picture still runs: a shake moves the camera and needs no overlay.
    if (m_Data.IMAGE_NAME.empty() && m_Data.EFFECT == VNScreenData::kEFFECT::None)
        return Hide();
    BeginDirection();
    ShowOverlay();
    RunDirection(RunEffect());
}

void UIBaseScreenEffect::FinishDirection() {
    if (!EnableDirection())
        return;
    JumpToEnd();
    m_Data = {};
    EndDirection();
}

// The overlay.

std::shared_ptr<Texture> UIBaseScreenEffect::GetResource(std::string_view path) {
    return VNTools::Load<Texture>(kBUNDLE_NAME, path, ".png");
}

std::shared_ptr<Template> UIBaseScreenEffect::GetTemplate(std::string_view path) {
    return ResourceManager::Instance().LoadResource<Template>(path);
}

void UIBaseScreenEffect::ShowOverlay() {
    if (m_Data.IMAGE_NAME.empty()) {
        ReleasePicture(*m_Texture);
        m_templateTransform->SetActive(false);
        return;
    }
    const std::shared_ptr<Texture>& shown = m_Texture->GetTexture();
    SetPicture(*m_Texture, shown ? shown : GetResource(Format(kBUNDLE_PATH, m_Data.IMAGE_NAME)));
    m_Texture->SetColor({});
    m_Texture->GetNode().SetPosition(Vec2(0));
    // The template is a fallback: when a picture was found, PlaceTemplate is not called and the
    // node is switched off.
    m_templateTransform->SetActive(!m_Texture->GetTexture() && PlaceTemplate());
}

bool UIBaseScreenEffect::PlaceTemplate() {
    const std::shared_ptr<Template> source = GetTemplate(Format(kTEMPLATE_PATH, m_Data.IMAGE_NAME));
    if (!source) {
        Log::WriteOnce(Log::Level::Warning, Format("The story's screen effect {0} is missing", m_Data.IMAGE_NAME));
        return false;
    }
    // Naming the same effect again keeps the instance, which relies on its bearing the template's
    // name.
    if (m_RootOfTemplate && m_RootOfTemplate->Name() == source->Name())
        return true;
    if (m_RootOfTemplate)
        m_RootOfTemplate->Destroy();
    m_RootOfTemplate = source->Instantiate(m_templateTransform);
    return true;
}

// Effects.

Routine UIBaseScreenEffect::RunEffect() {
    using enum VNScreenData::kEFFECT;
    TextureWidget& picture = *m_Texture;
    const float d = OrDefault(m_Data.DURATION, kDURATION);
    // With DURATION 2 and VALUE 0, a bounce grows from 1 to 1.5 in one second and shrinks back in
    // the next.
    const float bounce = OrDefault(m_Data.VALUE, kBOUNCE_SCALE);

    switch (m_Data.EFFECT) {
    case FadeOut: co_await Fade(picture, 1, 0, d); break;
    case FadeIn: co_await Fade(picture, 0, 1, d); break;
    case FadeInOut:
        co_await Fade(picture, 0, 1, d / 2);
        co_await Fade(picture, 1, 0, d / 2);
        // Where its last step left it: with no duration, the picture stays shown.
        co_return;
    case FadeOutIn:
        co_await Fade(picture, 1, 0, d / 2);
        co_await Fade(picture, 0, 1, d / 2);
        break;
    case Flicker:
        // Qualified because the using enum above makes a plain Flicker mean the enumerator.
        co_await VNEffects::Flicker(picture, d);
        ReleasePicture(picture);
        break;
    case FlashOut: co_await PlayFlashClip(); break;
    case Bounce:
        co_await Zoom(picture.GetNode(), 1, bounce, d / 2);
        co_await Zoom(picture.GetNode(), bounce, 1, d / 2);
        break;
    case Shaking: co_await Shake(d); break;
    case None: break;
    }
    JumpToEnd();
}

void UIBaseScreenEffect::JumpToEnd() {
    using enum VNScreenData::kEFFECT;
    switch (m_Data.EFFECT) {
    case FadeOut:
    case FadeInOut: return m_Texture->SetAlpha(0);
    case FadeIn:
    case FadeOutIn: return m_Texture->SetAlpha(1);
    case Flicker: return m_Texture->SetEnabled(false);
    case FlashOut: return EndFlashClip();
    case Bounce: return m_Texture->GetNode().SetScale(1);
    case Shaking: return RestCamera();
    case None: return;
    }
}

Routine UIBaseScreenEffect::PlayFlashClip() {
    if (!m_Animation || !m_IsUseAnimation || !kFLASH_OUT_CLIP)
        co_return;
    const std::string& name = kFLASH_OUT_CLIP->Name();
    if (!m_Animation->GetClip(name))
        m_Animation->AddClip(kFLASH_OUT_CLIP, name);
    m_Animation->Play(name);
    co_await Until([&] { return !m_Animation->IsPlaying(); });
}

// Moves the clip to its last frame. A clip that was not added yet has no state, and nothing
// happens.
void UIBaseScreenEffect::EndFlashClip() {
    if (!m_Animation || !kFLASH_OUT_CLIP)
        return;
    if (AnimationState* flash = m_Animation->FindState(kFLASH_OUT_CLIP->Name()))
        flash->SetTime(flash->Length());
}

} // namespace Quillmoor
