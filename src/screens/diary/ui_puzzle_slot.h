#pragma once

#include "framework/objects/q_object.h"

class Label;
class Sprite;

/// A pooled piece of the diary's puzzle, dimmed until the player holds it.
class UIPuzzleSlot final : public Quillmoor::QObject {
public:
    void UpdateUI(int itemCode, int number);
    void DisposeObject() override;

private:
    static constexpr Color kDISABLE_COLOR{0.5f, 0.5f, 0.5f, 0.5f};

    Ref<Sprite> m_SpriteOfPiece;
    Ref<Label> m_LabelOfNumber;

    BOOST_DESCRIBE_CLASS(UIPuzzleSlot, (QObject), (), (), (m_SpriteOfPiece, m_LabelOfNumber))
};
