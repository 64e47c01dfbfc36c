#pragma once

#include "framework/objects/q_object.h"

class Sprite;

/// The pooled marker of a critical episode: whether the story has reached it, and how it went.
class UIStoryProgressSpot final : public Quillmoor::QObject {
public:
    void SetIndex(int episodeIndex) { m_Index = episodeIndex; }
    void UpdateUI();
    void DisposeObject() override;

private:
    Ref<Sprite> m_SpriteOfOn;
    Ref<Sprite> m_SpriteOfOff;
    Ref<Sprite> m_SpriteOfResult;
    int m_Index = 0;

    BOOST_DESCRIBE_CLASS(UIStoryProgressSpot, (QObject), (), (), (m_SpriteOfOn, m_SpriteOfOff, m_SpriteOfResult))
};
