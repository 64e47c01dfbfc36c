#pragma once

#include "framework/objects/q_object.h"
#include "platform/media/video_player.h"
#include "platform/ui/panel.h"
#include "platform/ui/texture_widget.h"
#include "story_engine/records/vn_story_data.h"

namespace Quillmoor {

/// One illustration: a picture with its effect, or a video. A next effect on the same slot starts from the scale,
/// rotation and tint that the last one left. All illustration slots share the pool of this class.
class UIBaseIllustSlot : public QObject {
public:
    void DisposeObject() override;

    virtual void UpdateUI(const VNIllustData& data);
    /// Ends the effect at once. A video plays on.
    virtual void FinishDirection();

    [[nodiscard]] bool IsProgress() const { return m_IsProgress; }
    [[nodiscard]] bool IsVideo() const { return m_Data && m_Data->TYPE == VNIllustData::kTYPE::Video; }
    [[nodiscard]] bool IsSame(std::string_view imageName) const { return m_Data && m_Data->IMAGE_NAME == imageName; }
    [[nodiscard]] static bool IsDefinefEffect(const VNIllustData& data);
    void DisableClipping() { m_Panel->SetClipping(false); }

protected:
    static constexpr std::string_view kBUNDLE_NAME = "Illust";
    static constexpr std::string_view kBUNDLE_PATH = "Textures/Illust/{0}";

    [[nodiscard]] virtual std::shared_ptr<Texture> GetResource(std::string_view path);
    [[nodiscard]] virtual std::shared_ptr<VideoClip> GetVideoResource(std::string_view path);

    void OnCreate() override;

    /// Clips the picture as it turns on and off.
    Ref<Panel> m_Panel;
    /// On the slot's own node, or on a child at its origin.
    Ref<TextureWidget> m_Texture;
    /// Needed with `m_IsUseVideo`. Without it a video's record shows as a picture.
    OptionalRef<Node> m_RootOfVideo;
    OptionalRef<VideoPlayer> m_VideoPlayer;
    bool m_IsUseVideo = false;

    std::optional<VNIllustData> m_Data;
    bool m_IsProgress = false;
    RoutineHandle m_Routine;

private:
    void PlayVideo(const std::string& path);
    void FailVideo(std::string_view problem);
    void ShowPicture(const std::string& path);
    Routine RunEffect(VNIllustData data);
    Routine Shade(float from, float to, float seconds);
    Routine Clip(Vec2 from, Vec2 to, float seconds);
    void FinishEffect();
    void JumpToEnd();

    /// Where the picture stood when its effect began.
    Vec2 m_RestPosition;

    BOOST_DESCRIBE_CLASS(UIBaseIllustSlot, (QObject), (),
                         (m_Panel, m_Texture, m_RootOfVideo, m_VideoPlayer, m_IsUseVideo), ())
};

} // namespace Quillmoor
