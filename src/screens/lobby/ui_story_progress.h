#pragma once

#include "framework/objects/q_layer.h"

class Sprite;
class UIStoryProgressSpot;

/// The lobby's bar of how far this round of the story has come, with a marker at each critical episode.
class UIStoryProgress final : public Quillmoor::QLayer {
public:
    enum class kNOTIFY { UpdateProgress, CatchUp };

    void Initialization() override;
    void Show() override;
    void Notify(Enum value) override;
    void DisposeObject() override;

private:
    static constexpr int kBAR_WIDTH = 652;

    void AddSpots();
    void UpdateBar();
    void UpdateProgress();

    Ref<Sprite> m_SpriteOfBar;
    Ref<Node> m_TransOfCriticalSpot;
    std::vector<Ref<UIStoryProgressSpot>> m_List;

    BOOST_DESCRIBE_CLASS(UIStoryProgress, (QLayer), (), (), (m_SpriteOfBar, m_TransOfCriticalSpot))
};
