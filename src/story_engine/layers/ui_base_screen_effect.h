#pragma once

#include "platform/animation/animation.h"
#include "platform/scene/template.h"
#include "platform/ui/texture_widget.h"
#include "story_engine/layers/ui_base_vn_layer.h"
#include "story_engine/records/vn_story_data.h"

namespace Quillmoor {

/// Lays a picture or an effect template over the stage, flashes it or shakes it. No stage waits for this layer.
/// A picture stays until a record has none, even when a later record names another.
class UIBaseScreenEffect : public UIBaseVNLayer {
public:
    /// Both drop the picture.
    void DisposeObject() override;
    void Hide() override;
    void FinishDirection() override;

    virtual void UpdateUI(const VNScreenData& data);

protected:
    static constexpr std::string_view kBUNDLE_NAME = "ScreenEffect";
    static constexpr std::string_view kBUNDLE_PATH = "Textures/ScreenEffect/{0}";
    static constexpr std::string_view kTEMPLATE_PATH = "Templates/Effect/Effect_{0}";
    static constexpr float kBOUNCE_SCALE = 1.5f;

    [[nodiscard]] virtual std::shared_ptr<Texture> GetResource(std::string_view path);
    [[nodiscard]] virtual std::shared_ptr<Template> GetTemplate(std::string_view path);

    std::shared_ptr<AnimationClip> kFLASH_OUT_CLIP;
    OptionalRef<Animation> m_Animation;
    bool m_IsUseAnimation = false;
    Ref<TextureWidget> m_Texture;
    /// Holds the effect template.
    Ref<Node> m_templateTransform;

    VNScreenData m_Data;
    Ref<Node> m_RootOfTemplate;

private:
    void ShowOverlay();
    [[nodiscard]] bool PlaceTemplate();
    void DropPicture();
    Routine RunEffect();
    Routine PlayFlashClip();
    void EndFlashClip();
    void JumpToEnd();

    BOOST_DESCRIBE_CLASS(UIBaseScreenEffect, (UIBaseVNLayer), (),
                         (kFLASH_OUT_CLIP, m_Animation, m_IsUseAnimation, m_Texture, m_templateTransform), ())
};

} // namespace Quillmoor
