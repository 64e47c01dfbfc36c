#pragma once

#include "framework/objects/q_object.h"
#include "story_engine/records/vn_story_data.h"

class BoxCollider;
class Label;
class Sprite;

/// One line of the backlog. The player's lines and the narration stand on the right, all others on the left.
class UILogSlot final : public Quillmoor::QObject {
public:
    void UpdateUI(int index, const Quillmoor::VNScriptData& data);
    void DisposeObject() override;

    /// With the gap to the next row.
    [[nodiscard]] float Height() const;

private:
    static constexpr Vec2 kLEFT_FACE_POSITION{-310, 0};
    static constexpr Vec2 kRIGHT_FACE_POSITION{310, 0};
    static constexpr Vec2 kLEFT_SCRIPT_POSITION{-250, 0};
    static constexpr Vec2 kRIGHT_SCRIPT_POSITION{250, 0};
    static constexpr float kSPACE_HEIGHT = 10;
    static constexpr int kFACE_CHIP_CELL_WIDTH = 56;

    void ShowSpeaker(int nameCode);
    void Place(bool isOnRight);
    void FitCollider();

    Color kMONOLOGUE_TEXT_COLOR;
    /// The colour tag with which scripts stress words in the talk box, and the one that reads well here instead.
    std::string m_ScriptAccent, m_LogAccent;
    Ref<Sprite> m_SpriteOfFrame;
    Ref<Sprite> m_SpriteOfFace;
    Ref<Label> m_LabelOfName;
    Ref<Label> m_LabelOfScript;
    Ref<Sprite> m_SpriteOfScriptBox;
    Ref<BoxCollider> m_BoxCollider;

    BOOST_DESCRIBE_CLASS(UILogSlot, (Quillmoor::QObject), (), (),
                         (kMONOLOGUE_TEXT_COLOR, m_ScriptAccent, m_LogAccent, m_SpriteOfFrame, m_SpriteOfFace,
                          m_LabelOfName, m_LabelOfScript, m_SpriteOfScriptBox, m_BoxCollider))
};
