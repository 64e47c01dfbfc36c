/*
 * Lists the player's mails and runs the two buttons that act on all of them. The first load and
 * both buttons go through CheckMail, so the server clears invalid mail before a list is shown or a
 * decision is based on it. Obtaining leads to the merged UIMailPopup, which sends the actual
 * request; deleting sends its request from here and reloads afterwards.
 */
#include "screens/mail/ui_mail.h"

#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "framework/components/ui_toast.h"
#include "framework/util/enum_extension.h"
#include "platform/scene/register.h"
#include "platform/ui/scroll_view.h"
#include "screens/common/cells.h"
#include "screens/mail/ui_mail_popup.h"
#include "screens/mail/ui_mail_slot.h"

#include <algorithm>

using namespace Quillmoor;

REGISTER_COMPONENT(UIMail);

namespace {

constexpr int kNothingToObtainText = 2005;
constexpr int kNothingToDeleteText = 7500;

} // namespace

void UIMail::Initialization() {
    QLayer::Initialization();
    PoolManager::Instance().Create<UIMailSlot>(Constants::kTEMPLATE_UI_MAIL_SLOT, 1);
    Reload();
}

void UIMail::DisposeObject() {
    GameManager::DisposeObjectList(m_List);
    QLayer::DisposeObject();
}

void UIMail::Notify(Enum value) {
    switch (EnumExtension::Parse<kNOTIFY>(value)) {
    case kNOTIFY::Refresh:
    case kNOTIFY::CatchUp: return Reload();
    }
}

void UIMail::OnEscapeEvent() {
    PlayCancel();
    Close();
}

void UIMail::Reload() {
    // Hidden until ShowList turns it on again, so old rows don't show while the request is under
    // way.
    m_RootOfMailPopup->SetActive(false);
    CheckMail({});
}

void UIMail::CheckMail(Action callback) {
    NetworkManager::Instance().ReqClearInvalidMail(Tied([this, callback = std::move(callback)] {
        ShowList();
        RunIfSet(callback);
    }));
}

void UIMail::ShowList() {
    std::vector<MailData> mails = DataManager::Instance().UserMailData();
    // Reverses a copy, which leaves the order of the stored mails alone.
    std::ranges::reverse(mails);
    m_RootOfMailPopup->SetActive(true);
    m_RootOfEmptyMail->SetActive(mails.empty());
    FillGrid<UIMailSlot>(m_List, *m_GridOfMail, mails, std::mem_fn(&UIMailSlot::UpdateUI));
    m_ScrollViewOfMail->ResetPosition();
}

void UIMail::OnTouchObtainAll() {
    PlayConfirm();
    CheckMail([this] { ObtainAll(); });
}

void UIMail::OnTouchDeleteAll() {
    PlayConfirm();
    CheckMail([this] { DeleteAll(); });
}

void UIMail::ObtainAll() {
    std::vector<MailData> mails = DataManager::Instance().UserMailData();
    std::erase_if(mails, std::not_fn(&MailData::HoldsRewards));
    if (mails.empty())
        return UIToast::Open(kNothingToObtainText);

    // Holds its own copy of the mails, because it may run after this method has returned. The list
    // is redrawn first, so that rows of opened mails lose their new marks behind the pop-up.
    const Action showMerged = Tied([this, mails] {
        ShowList();
        GameManager::Instance().Push<UIMailPopup>([&](UIMailPopup& popup) { popup.UpdateUI(mails); },
                                                  Constants::kTEMPLATE_UI_MAIL_POPUP);
    });
    // Mails that are all open need no request; a single unopened one is enough to send it.
    if (std::ranges::all_of(mails, &MailData::OPEN_DT))
        showMerged();
    else
        NetworkManager::Instance().ReqOpenMail(nullptr, showMerged);
}

void UIMail::DeleteAll() {
    const auto isSpent = [](const MailData& mail) {
        // A mail without rewards doesn't count here, even when opened.
        return mail.OPEN_DT != 0 && !mail.REWARD.empty() && mail.OBTAIN_DT != 0;
    };
    if (std::ranges::any_of(DataManager::Instance().UserMailData(), isSpent))
        NetworkManager::Instance().ReqDeleteMail(kEveryMail, Tied([this] { Reload(); }));
    else
        UIToast::Open(kNothingToDeleteText);
}
