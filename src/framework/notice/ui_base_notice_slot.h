#pragma once

#include "framework/notice/notice_data.h"
#include "framework/objects/q_object.h"

class BoxCollider;
class Image;
class TextureWidget;

namespace Quillmoor {

class BytesPacket;

/// One banner of the notice board, hanging from its node. Its picture comes from the cache, or is downloaded into it.
class UIBaseNoticeSlot : public QObject {
public:
    void UpdateUI(const NoticeData& data);
    /// 0 while no picture shows.
    [[nodiscard]] int GetTextureHeight() const;

    virtual void OnBtn();
    /// Destroys the slot: it does not go back to its pool.
    void DisposeObject() override;

private:
    void OnClick() override { OnBtn(); }
    void OnDownloaded(const std::string& error, const std::string& bytes);
    void UpdateTexture(Image image);

    Ref<BoxCollider> m_BoxCollider;
    Ref<TextureWidget> m_Texture;
    NoticeData m_Data;
    std::weak_ptr<BytesPacket> m_Packet;

    BOOST_DESCRIBE_CLASS(UIBaseNoticeSlot, (QObject), (), (), (m_BoxCollider, m_Texture))
};

} // namespace Quillmoor
