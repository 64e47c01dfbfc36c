#pragma once

#include "framework/objects/q_layer.h"

class Label;
class TextureWidget;
struct CostumeData;
struct ShopData;

/// Shows a costume that the player lacks, and sells it.
class UIClosetPopup final : public Quillmoor::QLayer {
public:
    /// `CatchUp` closes it once the costume is owned.
    enum class kNOTIFY { CatchUp };

    /// Closes at once when the shop has no such row.
    void UpdateUI(const CostumeData& costume);
    void Notify(Enum value) override;
    void DisposeObject() override;

    /// Buys.
    void OnTouch();
    void OnTouchExit() { OnEscapeEvent(); }
    void OnEscapeEvent() override;

private:
    void OnPurchased();

    Ref<Label> m_LabelOfName, m_LabelOfDesc, m_LabelOfPrice;
    Ref<TextureWidget> m_TextureOfPreviewCharacter;
    const ShopData* m_Data = nullptr;

    BOOST_DESCRIBE_CLASS(UIClosetPopup, (QLayer), (OnTouch, OnTouchExit), (),
                         (m_LabelOfName, m_LabelOfDesc, m_LabelOfPrice, m_TextureOfPreviewCharacter))
};
