#pragma once

#include "framework/objects/q_object.h"

class Label;
class Sprite;
struct ItemQtyData;

/// A pooled cell for a gift that the player holds. A touch gives it to the companion.
class UIGiftSlot final : public Quillmoor::QObject {
public:
    /// What a gift brings once the server has taken it: more Trust, the favour effect, then the gift's story or thanks.
    static void Thank(int itemCode, int characterIndex);

    void UpdateUI(const ItemQtyData& data, int characterIndex);
    void OnTouch();
    void DisposeObject() override;

private:
    static constexpr int kMAX_WIDTH = 120;

    void OnGiven();

    Ref<Sprite> m_Sprite;
    Ref<Label> m_Label;
    /// Covers a gift that is meant for somebody else.
    Ref<Node> m_RootOfDisable;
    int m_ItemCode = 0;
    int m_CharacterIndex = 0;

    BOOST_DESCRIBE_CLASS(UIGiftSlot, (QObject), (OnTouch), (), (m_Sprite, m_Label, m_RootOfDisable))
};
