#pragma once

#include "framework/objects/q_layer.h"

class Label;
class TextureWidget;

/// Shows a picture from the diary on the whole screen, and replays the episode that it belongs to.
class UIDiaryIllust final : public Quillmoor::QLayer {
public:
    /// The character's ending picture.
    void UpdateUI(int characterIndex, int illustIndex);
    /// The picture of a night, counted from 1.
    void UpdateSpeicalUI(int characterIndex, int specialNumber, int replayDirectionIndex);
    void UpdatePuzzleUI();

    void OnTouchReplay();
    /// Leaves the picture alone on the screen.
    void OnTouchView();
    /// Brings the controls back if they are hidden, and otherwise closes.
    void OnEscapeEvent() override;
    void DisposeObject() override;

private:
    void OfferReplay(int characterIndex, int directionIndex);

    Ref<Label> m_LabelOfTitle;
    Ref<TextureWidget> m_Texture;
    Ref<Node> m_RootOfGUI;
    Ref<Node> m_RootOfReplay;
    int m_ReplayDirectionIndex = 0;

    BOOST_DESCRIBE_CLASS(UIDiaryIllust, (QLayer), (OnTouchReplay, OnTouchView), (),
                         (m_LabelOfTitle, m_Texture, m_RootOfGUI, m_RootOfReplay))
};
