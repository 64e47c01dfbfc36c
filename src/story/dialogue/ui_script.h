#pragma once

#include "story_engine/layers/ui_base_script.h"

class Sprite;

/// The game's talk box: speaks the player's language, knows the player's name, shows a face chip, and writes every line
/// into the backlog.
class UIScript final : public Quillmoor::UIBaseScript {
public:
    /// Character 6 stands low on the stage, so the box moves out of its way.
    enum class kNOTIFY { UpdateChar6Position, CheckAuto };

    /// Puts the player's name into the line for good, with the Korean postpositions that fit it.
    static void CheckUserName(Quillmoor::VNScriptData& data);

    void Initialization() override;
    void Notify(Enum value) override;
    void Hide() override;
    void UpdateUI(Quillmoor::VNScriptData& data, bool isSkip, Action endCallback) override;
    /// In auto mode a line rests for a moment after it is typed.
    void CheckAuto();

private:
    [[nodiscard]] std::string GetText() const override;
    void UpdateName() override;
    void UpdateTalkBox() override;
    void UpdateTorso(int faceChip) override;
    void MakeRoomForChar6();

    Vec2 kNON_NAME_LABEL_POSITION, kDEFAULT_LABEL_POSITION, kFACE_CHIP_LABEL_POSIION;
    Vec2 kBOX_POSITION_FOR_CHAR_6;
    Vec2 kDEFAULT_NAME_POS, kFACE_CHIP_NAME_POS;
    float kDEFAULT_LABEL_WIDTH = 0;
    float kFACE_CHIP_LABEL_WIDTH = 0;
    Ref<Node> m_RootOfFaceChip;
    Ref<Sprite> m_SpriteOfFaceChip;
    Ref<Node> m_ObjectOfNameLabel;
    /// Until the box is hidden for the next record. The line is laid out after the characters, and must not undo the
    /// move.
    bool m_IsChar6OnStage = false;

    BOOST_DESCRIBE_CLASS(UIScript, (Quillmoor::UIBaseScript), (), (),
                         (kNON_NAME_LABEL_POSITION, kDEFAULT_LABEL_POSITION, kFACE_CHIP_LABEL_POSIION,
                          kBOX_POSITION_FOR_CHAR_6, kDEFAULT_NAME_POS, kFACE_CHIP_NAME_POS, kDEFAULT_LABEL_WIDTH,
                          kFACE_CHIP_LABEL_WIDTH, m_RootOfFaceChip, m_SpriteOfFaceChip, m_ObjectOfNameLabel))
};
