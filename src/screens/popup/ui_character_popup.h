/*
 * Shows a text, a character's picture and a grid of answers, all chosen by a single notification.
 * Callers need only the static Open, which pushes the layer and sends the question. Question and
 * Answer are merely declared here, so their fields can change without touching this header.
 */
#pragma once

#include "framework/objects/q_layer.h"

class Grid;
class Label;
class TextureWidget;
class UICustomButton;

/// A character who asks the player something. It is notified once, with the question to ask.
class UICharacterPopup final : public Quillmoor::QLayer {
public:
    enum class kNOTIFY { Critical, GuestSignIn, Review, Hint };

    static void Open(kNOTIFY question);

    void Initialization() override;
    void Notify(Enum value) override;
    void OnEscapeEvent() override;
    void DisposeObject() override;

private:
    struct Question;
    struct Answer;

    void WarnOfCriticalEpisode();
    void OfferGuestSignIn();
    void AskForReview();
    void OfferHint();

    void OpenStorePage();
    void WatchHintVideo();

    void Ask(const Question& question);
    void AddButton(const Answer& answer, const Action& callback);

    Ref<TextureWidget> m_Texture;
    Ref<Label> m_Label;
    Ref<Grid> m_Grid;
    // Filled at run time by AddButton, so it is absent from the members described below.
    std::vector<Ref<UICustomButton>> m_List;

    BOOST_DESCRIBE_CLASS(UICharacterPopup, (QLayer), (), (), (m_Texture, m_Label, m_Grid))
};
