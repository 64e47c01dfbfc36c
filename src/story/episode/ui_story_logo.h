#pragma once

#include "data/records/direction_data.h"
#include "framework/objects/q_layer.h"

class Animation;
class Label;
class Sprite;

/// How the card looks for one type of episode.
struct EpisodeLogo {
    DirectionData::kTYPE EPISODE_TYPE{};
    Ref<Node> LOGO;
    Ref<Animation> LOGO_ANIMATION;
    Ref<Label> TITLE;
};
BOOST_DESCRIBE_STRUCT(EpisodeLogo, (), (EPISODE_TYPE, LOGO, LOGO_ANIMATION, TITLE))

/// The title card before an episode.
class UIStoryLogo final : public Quillmoor::QLayer {
public:
    void Initialization() override;
    /// `callback` runs when the card's clip ends, or at once for a type of episode that has no card.
    void UpdateUI(const DirectionData& data, Action callback);

    void EndAnimationEvent();
    void PopStoryLogo() { Close(); }

private:
    void ShowSceneNumber(int number);

    std::vector<EpisodeLogo> m_ListEpisodeLogo;
    std::vector<Ref<Sprite>> m_ArraySpriteFont;
    Action m_EndCallback;

    BOOST_DESCRIBE_CLASS(UIStoryLogo, (Quillmoor::QLayer), (EndAnimationEvent), (),
                         (m_ListEpisodeLogo, m_ArraySpriteFont))
};
