#pragma once

#include "platform/ui/texture_widget.h"
#include "story_engine/layers/ui_base_vn_layer.h"
#include "story_engine/layers/vn_particle_manager.h"
#include "story_engine/records/vn_story_data.h"

namespace Quillmoor {

/// Shows the background picture, with its particles, and runs its effects. The picture stays from record to record as
/// the last effect left it.
class UIBaseBackground : public UIBaseVNLayer {
public:
    /// Both drop the picture.
    void DisposeObject() override;
    void Hide() override;
    void FinishDirection() override;

    virtual void UpdateUI(const VNBackgroundData& data, Action endCallback);

protected:
    static constexpr std::string_view kBUNDLE_NAME = "BG";
    static constexpr std::string_view kBUNDLE_PATH = "Textures/BG/{0}";

    [[nodiscard]] virtual std::shared_ptr<Texture> GetResource(std::string_view path);

    Ref<TextureWidget> m_Texture;
    /// Lies under the picture, and shows the old one during `FadeIn`.
    Ref<TextureWidget> m_DummyTexture;
    std::vector<VNBackgroundParticleData> m_Particles;
    /// Pictures that are stretched to cover the tallest screen.
    std::vector<std::string> m_ListOfStretchTexture;
    /// Pictures that are scaled, in proportion, to the height of the tallest screen.
    std::vector<std::string> m_ListOfInferenceTexture;
    Ref<QObject> m_EnableParticle;
    VNBackgroundData m_Data;

private:
    Routine RunEffect();
    Routine CrossFade(float seconds);
    Routine Turn(Vec3 axis, float seconds);
    Routine HalfTurn(bool wasTurned);
    Routine LookBothWays(float seconds);
    void JumpToEnd();
    /// Where the picture stands when the view looks left.
    [[nodiscard]] Vec2 LeftView() const;

    void ShowPicture();
    void SizePicture();
    void ResetPicture();
    void DropPicture();
    void UpdateParticles();

    BOOST_DESCRIBE_CLASS(UIBaseBackground, (UIBaseVNLayer), (),
                         (m_Texture, m_DummyTexture, m_Particles, m_ListOfStretchTexture, m_ListOfInferenceTexture), ())
};

} // namespace Quillmoor
