#pragma once

#include "framework/objects/q_layer.h"
#include "story/upward.h"

/// The picture that closes an ending. Confirming it leads to the title screen, and readies the lobby for a new round.
class UIEndingIllust final : public Quillmoor::QLayer, public EndingPicture {
public:
    void UpdateUI(int characterIndex, std::string storyName);
    void SetStoryName(std::string name) override { m_StoryName = std::move(name); }
    [[nodiscard]] TextureWidget& GetTexture() const override;

    void OnTouchConfirm();

private:
    void ReturnToTitle();

    Ref<TextureWidget> m_Texture;
    std::string m_StoryName;

    BOOST_DESCRIBE_CLASS(UIEndingIllust, (QLayer), (OnTouchConfirm), (), (m_Texture))
};
