#pragma once

#include "framework/objects/q_layer.h"

class Label;
class Sprite;
class TextureWidget;
struct AttendanceData;

/// The daily gift, claimed plainly or doubled by a video. Only a claim closes it, or a table with no row to offer.
class UIAttendance final : public Quillmoor::QLayer {
public:
    /// `CatchUp` closes it once the day's gift is taken.
    enum class kNOTIFY { CatchUp };

    void Initialization() override;
    void DisposeObject() override;
    void Notify(Enum value) override;

    void OnTouchConfirm();
    void OnTouchAd();

private:
    void UpdateUI(const AttendanceData& data);
    void Claim(bool isAd);

    Ref<Node> m_Root;
    Ref<TextureWidget> m_TextureOfCharacter;
    Ref<Sprite> m_SpriteOfReward;
    Ref<Label> m_LabelOfGreeting, m_LabelOfReward, m_LabelOfAdButton;
    /// Of the row on offer.
    int m_Index = 0;

    BOOST_DESCRIBE_CLASS(UIAttendance, (QLayer), (OnTouchConfirm, OnTouchAd), (),
                         (m_Root, m_TextureOfCharacter, m_SpriteOfReward, m_LabelOfGreeting, m_LabelOfReward,
                          m_LabelOfAdButton))
};
