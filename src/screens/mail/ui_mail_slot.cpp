/*
 * Shows a mail as a row and, on a tap, opens it through UIMailPopup, hiding the new mark once that
 * is done.
 */
#include "screens/mail/ui_mail_slot.h"

#include "data/data_manager.h"
#include "data/sounds.h"
#include "framework/pools/pool_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/mail/ui_mail_popup.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIMailSlot);

void UIMailSlot::UpdateUI(const MailData& mail) {
    // Just the id is kept. OnTouch looks the mail up afresh and opens nothing if it is gone.
    m_MailID = mail.MAIL_ID;
    m_LabelOfTitle->SetText(mail.GetTitle());
    m_LabelOfMessange->SetText(mail.GetMessage());
    m_SpriteOfNew->SetEnabled(mail.OPEN_DT == 0);
}

void UIMailSlot::DisposeObject() {
    PoolManager::Instance().Push<UIMailSlot>(this);
}

void UIMailSlot::OnTouch() {
    PlayConfirm();
    if (const MailData* mail = DataManager::Instance().GetMailData(m_MailID))
        UIMailPopup::Open(*mail, Tied([this] { m_SpriteOfNew->SetEnabled(false); }));
}
