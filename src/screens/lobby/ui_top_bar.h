#pragma once

#include "framework/objects/q_layer.h"

class Label;
class Sprite;

/// Shows the player's tickets, hints and gems and how they change, and leads to the shop, the mail and the settings.
/// It stays during an episode, without its mail button.
class UITopBar final : public Quillmoor::QLayer {
public:
    enum class kNOTIFY { UpdateAssets, UpdateHint, UpdateTicket, UpdateCash, CheckNewMail, UpdateLobby, UpdateStory };

    void Initialization() override;
    void Notify(Enum value) override;

    void OnTouchTicket();
    void OnTouchHint();
    void OnTouchCash();
    void OnTouchMail();
    void OnTouchSetting();

private:
    void UpdateAssets();
    void CheckNewMail();
    void UpdateLook(bool isLobby);

    Ref<Label> m_LabelOfTicket;
    Ref<Label> m_LabelOfHint;
    Ref<Label> m_LabelOfCash;
    Ref<Sprite> m_SpriteOfNewMail;
    Ref<Node> m_RootOfLobbySetting;
    Ref<Node> m_RootOfLobbyMail;
    Ref<Node> m_RootOfStorySetting;

    BOOST_DESCRIBE_CLASS(UITopBar, (QLayer), (OnTouchTicket, OnTouchHint, OnTouchCash, OnTouchMail, OnTouchSetting), (),
                         (m_LabelOfTicket, m_LabelOfHint, m_LabelOfCash, m_SpriteOfNewMail, m_RootOfLobbySetting,
                          m_RootOfLobbyMail, m_RootOfStorySetting))
};
