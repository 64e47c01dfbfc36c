/*
 * Shows one title card, picked by the episode's type, and hands control back through a stored
 * callback. The cards start hidden; UpdateUI turns on the matching one and plays its clip, and
 * EndAnimationEvent runs the callback and then closes the layer after a short delay. A type
 * without a card goes straight to that same ending.
 */
#include "story/episode/ui_story_logo.h"

#include "data/sounds.h"
#include "framework/text/text_manager.h"
#include "platform/animation/animation.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "story/art/sprite_manager.h"

#include <algorithm>

using namespace Quillmoor;

REGISTER_COMPONENT(UIStoryLogo);

namespace {

/// The card stays while the first record is set up beneath it.
constexpr float kLingerSeconds = 0.1f;

} // namespace

void UIStoryLogo::Initialization() {
    QLayer::Initialization();
    for (const EpisodeLogo& logo : m_ListEpisodeLogo)
        logo.LOGO->SetActive(false);
    PlaySound(kSFX::EPISODE_INTO);
}

void UIStoryLogo::UpdateUI(const DirectionData& data, Action callback) {
    // Stored before the search, because the branch for a missing card already runs it.
    m_EndCallback = std::move(callback);
    const auto logo = std::ranges::find(m_ListEpisodeLogo, data.TYPE, &EpisodeLogo::EPISODE_TYPE);
    if (logo == m_ListEpisodeLogo.end())
        return EndAnimationEvent();
    if (data.TYPE == DirectionData::kTYPE::Main)
        ShowSceneNumber(data.SCENE_NUMBER.CURRENT);
    logo->TITLE->SetText(BundleText(data.INDEX));
    logo->LOGO->SetActive(true);
    logo->LOGO_ANIMATION->Play();
}

void UIStoryLogo::EndAnimationEvent() {
    RunOnce(m_EndCallback);
    CallAfter(kLingerSeconds, [this] { PopStoryLogo(); });
}

void UIStoryLogo::ShowSceneNumber(int number) {
    // Padded to two digits, so 7 becomes "07": the first sprite gets 0 and the second 7.
    const std::string digits = Format("{0:00}", number);
    for (std::size_t place = 0; place < std::min(digits.size(), m_ArraySpriteFont.size()); ++place)
        SpriteManager::Instance().UpdateImageFont(*m_ArraySpriteFont[place], digits[place] - '0');
}
