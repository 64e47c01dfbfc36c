#pragma once

#include "framework/objects/q_object.h"
#include "platform/ui/texture_widget.h"
#include "story_engine/effects/vn_effects.h"
#include "story_engine/records/vn_story_data.h"

namespace Quillmoor {

/// A local position, for a character or for a `VNCharacterData::kPOSITION`.
struct VNCharacterPosition {
    int CODE = 0;
    Vec2 POS;
};
BOOST_DESCRIBE_STRUCT(VNCharacterPosition, (), (CODE, POS))

/// One character on stage: a body picture with a face composed into it, and frames for the eyes and the mouth. It only
/// loads the frames; a subclass moves them. All character slots share the pool of this class.
class UIBaseCharacterSlot : public QObject {
public:
    enum class kIMAGE_TYPE { Body, Face, Eyes, Mouth };

    void DisposeObject() override;

    /// Shows the character and starts its entry effect.
    virtual void UpdateUI(const VNCharacterData& data, int depth);
    virtual void UpdateCostume() {}
    /// Ends the entry effect at once, and forgets the record.
    virtual void FinishDirection();

    [[nodiscard]] bool IsProgress() const { return m_IsProgress; }
    [[nodiscard]] static bool IsDefinefEffect(const VNCharacterData& data);

protected:
    static constexpr std::string_view kBUNDLE_NAME = "Character";
    static constexpr std::string_view kBUNDLE_PATH = "Textures/Character/Char_{0}/";
    static constexpr std::string_view kIMAGE_BODY_NAME = "body_";
    static constexpr std::string_view kIMAGE_FACE_NAME = "face_";
    static constexpr std::string_view kIMAGE_EYES_NAME = "eyes_";
    static constexpr std::string_view kIMAGE_MOUTH_NAME = "mouth_";
    static constexpr float kDURATION = VNEffects::kDURATION;
    static constexpr float kZOOM_IN_SCALE = 1.5f;

    virtual bool TryGetFacePosition(Vec2& pos) const;
    virtual void UpdateBody();
    virtual void UpdateFace();
    virtual void UpdateEyes();
    virtual void UpdateMouth();
    virtual void UpdatePosition();
    virtual void UpdateEffect();
    [[nodiscard]] virtual std::string GetImageFileName(kIMAGE_TYPE type, std::string_view prefix, int code) const;
    [[nodiscard]] virtual std::string GetBundleName(kIMAGE_TYPE type, int code) const;
    [[nodiscard]] virtual std::shared_ptr<Texture> GetResource(kIMAGE_TYPE type, std::string_view path, int code);

    /// Only a subclass that draws its character another way may leave the body unbound. Whatever should fade and zoom
    /// with the body belongs under its node.
    OptionalRef<TextureWidget> m_TextureOfBody;
    OptionalRef<Widget> m_WidgetOfFace;
    OptionalRef<Node> m_RootOfEyes;
    std::vector<Ref<TextureWidget>> m_TextureOfEyes;
    OptionalRef<Node> m_RootOfMouth;
    std::vector<Ref<TextureWidget>> m_TextureOfMouth;
    /// By stage position.
    std::vector<VNCharacterPosition> m_ListOfPosition;
    /// By character. A face's is that of its centre, from the middle of the body's top edge; a character without one
    /// gets no face composed in.
    std::vector<VNCharacterPosition> m_ListOfBodyPosition;
    std::vector<VNCharacterPosition> m_ListOfFacePosition;
    std::vector<VNCharacterPosition> m_ListOfEyesPosition;
    std::vector<VNCharacterPosition> m_ListOfMouthPosition;
    Pivot m_Pivot = Pivot::Top;
    /// Whether the frames are loaded at all.
    bool m_IsEyesDirection = true;
    bool m_IsMouthDirection = true;

    std::optional<VNCharacterData> m_Data;
    bool m_IsProgress = false;
    bool m_IsEyesImg = false;
    bool m_IsActiveMouth = false;
    RoutineHandle m_Routine;

private:
    [[nodiscard]] std::shared_ptr<Texture> LoadPicture(kIMAGE_TYPE type, std::string_view prefix, int code);
    void LoadFrames(kIMAGE_TYPE type, std::string_view prefix, const std::vector<Ref<TextureWidget>>& frames);
    Routine RunEffect(VNCharacterData data);
    void SetOpacity(float alpha);

    /// Only tells whether the next record shows the same body again.
    std::weak_ptr<Texture> m_LastBody;

    BOOST_DESCRIBE_CLASS(UIBaseCharacterSlot, (QObject), (),
                         (m_TextureOfBody, m_WidgetOfFace, m_RootOfEyes, m_TextureOfEyes, m_RootOfMouth,
                          m_TextureOfMouth, m_ListOfPosition, m_ListOfBodyPosition, m_ListOfFacePosition,
                          m_ListOfEyesPosition, m_ListOfMouthPosition, m_Pivot, m_IsEyesDirection, m_IsMouthDirection),
                         ())
};

} // namespace Quillmoor
