#pragma once

#include "framework/objects/q_object.h"

class Label;
class ParticleSystem;
class Sprite;
struct CharacterData;

/// A companion's pooled card in the room pane: face, name and favour. It is locked until the story has introduced them.
class UIRoomSlot final : public Quillmoor::QObject {
public:
    void UpdateUI(const CharacterData& data);
    /// The face and the lock.
    void UpdateThumbnail();
    void UpdateFrame();
    void UpdateFavor();
    void UpdateParticle();
    void OnTouch();
    void DisposeObject() override;

private:
    static constexpr float kFILL_MIN_VALUE = 0.01f;

    Color kLOCK_COLOR;
    Ref<Sprite> m_SpriteOfIcon;
    Ref<Sprite> m_SpriteOfGauge;
    Ref<Label> m_LabelOfName;
    Ref<Sprite> m_SpriteOfLock;
    Ref<Sprite> m_SpriteOfImageBoard;
    Ref<Node> m_ObjectFavorMaxParticle;
    Ref<ParticleSystem> m_ParticleOfFavorMax;
    /// From character 2 on.
    std::vector<Color> m_ListOfCharColor;
    const CharacterData* m_Data = nullptr;

    BOOST_DESCRIBE_CLASS(UIRoomSlot, (QObject), (OnTouch), (),
                         (kLOCK_COLOR, m_SpriteOfIcon, m_SpriteOfGauge, m_LabelOfName, m_SpriteOfLock,
                          m_SpriteOfImageBoard, m_ObjectFavorMaxParticle, m_ParticleOfFavorMax, m_ListOfCharColor))
};
