/*
 * Picks the promotion out of the server's notices and shows it once in a run. IsCondition tells
 * whether a showing is due, and OnCreate uses it up. The notice is looked up afresh at each step,
 * so no pointer into the server's data is kept between calls.
 */
#include "screens/popup/ui_open_pop_up.h"

#include "data/data_manager.h"
#include "framework/util/util_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/texture_widget.h"
#include "screens/notice/ui_notice_slot.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIOpenPopUp);

namespace {

/// A notice is the promotion when the address of its picture holds this word.
constexpr std::string_view kPromotionMark = "Kestrova";
constexpr Vec2 kPictureSize{624, 624};

const NoticeData* FindPromotion() {
    if (const ServerData* server = DataManager::Instance().ServerData()) {
        // The first match in the server's order wins.
        for (const NoticeData& notice : server->NOTICE) {
            if (notice.IMAGE_PATH.find(kPromotionMark) != std::string::npos)
                return &notice;
        }
    }
    return nullptr;
}

} // namespace

bool UIOpenPopUp::IsCondition() {
    return !*opened && !DataManager::Instance().IsReviewBuild() && FindPromotion();
}

void UIOpenPopUp::OnCreate() {
    *opened = true;
    if (const NoticeData* promotion = FindPromotion())
        slot->UpdateUI(*promotion);
}

// The banner closes even if the promotion can no longer be found; then no page opens.
void UIOpenPopUp::OpenUrl() {
    Close();
    if (const NoticeData* promotion = FindPromotion())
        UtilManager::Instance().OpenURL(promotion->AOS_URL);
}

void UIOpenPopUp::UpdateTexture(TextureWidget& texture) const {
    texture.SetSize(kPictureSize);
}
