/*
 * Shows one notice picture, taken from the cache at once or fetched by a packet and then cached.
 * Both ways end in `UpdateTexture`, which fits the touch area to the picture and sends the
 * notification to restack the board.
 */
#include "framework/notice/ui_base_notice_slot.h"

#include "base/log.h"
#include "framework/layers/game_manager.h"
#include "framework/notice/notice_cache.h"
#include "framework/packets/bytes_packet.h"
#include "framework/packets/packet_manager.h"
#include "framework/upward.h"
#include "framework/util/util_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/texture_widget.h"

namespace Quillmoor {

REGISTER_COMPONENT(UIBaseNoticeSlot);

void UIBaseNoticeSlot::UpdateUI(const NoticeData& data) {
    Show();
    // Stored before anything is loaded, because the texture's name and the later save take the
    // address from here.
    m_Data = data;
    if (auto cached = LoadNoticePicture(data.IMAGE_PATH))
        return UpdateTexture(std::move(*cached));

    const auto packet = std::make_shared<BytesPacket>(Tied(std::bind_front(&UIBaseNoticeSlot::OnDownloaded, this)));
    packet->SetPath(data.IMAGE_PATH);
    // Held weakly, so that disposing the slot can reach a packet still in existence without
    // keeping it alive.
    m_Packet = packet;
    PacketManager::Instance().AddPacket(packet);
}

int UIBaseNoticeSlot::GetTextureHeight() const {
    const auto& picture = m_Texture->GetTexture();
    return picture ? picture->Height() : 0;
}

void UIBaseNoticeSlot::OnBtn() {
    if (!m_Data.AOS_URL.empty())
        UtilManager::Instance().OpenURL(m_Data.AOS_URL);
}

void UIBaseNoticeSlot::DisposeObject() {
    m_Data = {};
    if (const auto packet = m_Packet.lock())
        packet->DisposePacket();
    m_Texture->SetTexture(nullptr);
    GetNode().Destroy();
}

void UIBaseNoticeSlot::OnDownloaded(const std::string& error, const std::string& bytes) {
    m_Packet.reset();
    // Whether the bytes decode decides the outcome; `error` only words the log message.
    auto image = Image::DecodePng(bytes);
    if (!image) {
        return Log::WarningOnce("No notice picture at {0}: {1}", m_Data.IMAGE_PATH,
                                error.empty() ? "not a whole, valid PNG" : error);
    }
    // Must come before the move below, which gives the image away.
    SaveNoticePicture(m_Data.IMAGE_PATH, bytes, image->Size());
    UpdateTexture(std::move(*image));
}

void UIBaseNoticeSlot::UpdateTexture(Image image) {
    m_Texture->SetTexture(std::make_shared<Texture>(m_Data.IMAGE_PATH, std::move(image)));
    // The collider copies the widget's size, so the widget has to be fitted to the new picture
    // first.
    m_Texture->MakePixelPerfect();
    m_BoxCollider->SetSize(m_Texture->Size());
    // The box hangs below the node: a height of 300 puts its centre at -150, so it spans 0 to
    // -300, the same stretch by which the board moves the next slot down.
    m_BoxCollider->SetCenter({0, -m_Texture->Height() / 2});
    GameManager::Instance().Notify<UINotice>(FrameworkSends::Notice::UpdateHeight);
}

} // namespace Quillmoor
