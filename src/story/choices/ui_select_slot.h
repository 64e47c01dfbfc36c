#pragma once

#include "story_engine/layers/ui_base_select.h"

class Panel;

/// The button of one option: shows what it costs, has that paid, fetches its rewards and takes it.
class UISelectSlot final : public Quillmoor::UIBaseSelectSlot {
public:
    enum class kSTATE {
        Unknown,
        Normal,
        /// Bought in an earlier play.
        Purchased,
        NeedPurchase,
        NeedAd,
        NeedObject,
        /// The player holds the story object that it needs.
        PurcaseObject
    };

    /// A hidden button, 540 by 76, from the pool that the choice layer keeps. `DisposeObject` gives it back.
    [[nodiscard]] static UISelectSlot* Take(Node& parent);

    void UpdateUI(const Quillmoor::VNSelectData& data) override;
    /// For use outside a story: shows the price of `data` with a text of its own, and a touch only runs `callback`.
    void UpdateSpecialUI(const Quillmoor::VNSelectData& data, std::string text, Action callback);
    /// The sorting layer of the button's panel.
    void UpdateLayer(std::string layer);
    void ShowHintEffect() { m_RootOfHint->SetActive(true); }
    /// Draws the price, or that it is paid, from the player record.
    void UpdateState();
    void OnTouch();
    void DisposeObject() override;

private:
    static constexpr float kSPRITE_OF_OBJECT_FIXED_RATIO = 0.84f;
    static constexpr const char* kPAY_GEM_SPRITE_NAME = "episode_jem";
    static constexpr const char* kPAY_TICKET_SPRITE_NAME = "episode_ticket";
    static constexpr const char* kDEFAULT_LAYER_NAME = "Default";

    [[nodiscard]] kSTATE GetState() const;
    void ShowPrice();
    void ShowObject(bool isOwned);

    void Buy();
    void OfferObject();
    void RewardAndTake();
    void MoveToSelect();

    Ref<Panel> m_PanelOfSlot;
    Ref<Node> m_RootOfPaid;
    Ref<Node> m_RootOfHint;
    Ref<Node> m_RootOfAd;
    Ref<Node> m_RootOfObject;
    Ref<Sprite> m_SpriteOfObject;
    Ref<Sprite> m_SpriteOfObjectState;
    Ref<Label> m_LabelOfObjectState;
    /// The text gives way to the tag that shows what an option costs.
    float m_TextWidth = 0;
    float m_TextWidthBesideTag = 0;
    Action m_SpecialTouchCallback;

    BOOST_DESCRIBE_CLASS(UISelectSlot, (Quillmoor::UIBaseSelectSlot), (OnTouch), (),
                         (m_PanelOfSlot, m_RootOfPaid, m_RootOfHint, m_RootOfAd, m_RootOfObject, m_SpriteOfObject,
                          m_SpriteOfObjectState, m_LabelOfObjectState, m_TextWidth, m_TextWidthBesideTag))
};
