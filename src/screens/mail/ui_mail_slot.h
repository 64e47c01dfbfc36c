#pragma once

#include "framework/objects/q_object.h"

class Label;
class Sprite;
struct MailData;

/// A pooled row of the mail box, which opens its mail.
class UIMailSlot final : public Quillmoor::QObject {
public:
    void UpdateUI(const MailData& mail);
    void DisposeObject() override;

    void OnTouch();

private:
    Ref<Label> m_LabelOfTitle, m_LabelOfMessange;
    Ref<Sprite> m_SpriteOfNew;
    std::int64_t m_MailID = 0;

    BOOST_DESCRIBE_CLASS(UIMailSlot, (QObject), (OnTouch), (), (m_LabelOfTitle, m_LabelOfMessange, m_SpriteOfNew))
};
