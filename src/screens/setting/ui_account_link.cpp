/*
 * Starts linking the account to Google or Facebook and acts on the outcome. Both buttons hand the
 * backend the same kind of callback, which leads to OnLinkResult: success closes the layer,
 * failure shows a popup over it.
 */
#include "screens/setting/ui_account_link.h"

#include "data/sounds.h"
#include "framework/popups/popup_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/grid.h"
#include "services/backend_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIAccountLink);

namespace {

constexpr int kTextLinkFailed = 2039;

} // namespace

void UIAccountLink::Initialization() {
    QLayer::Initialization();
    m_RootOfGoogle->SetActive(true);
    m_RootOfTwitter->SetActive(true);
    // The grid is laid out after both buttons have been made active.
    m_Grid->Reposition();
}

void UIAccountLink::OnTouchGoogle() {
    PlayConfirm();
    BackendManager::Instance().LinkWithGoogle(ResultCallback());
}

void UIAccountLink::OnTouchFacebook() {
    PlayConfirm();
    BackendManager::Instance().LinkWithFacebook(ResultCallback());
}

void UIAccountLink::OnEscapeEvent() {
    PlayConfirm();
    Close();
}

std::function<void(bool)> UIAccountLink::ResultCallback() {
    return Tied([this](bool isSuccess) {
        m_IsSuccess = isSuccess;
        // The delayed step captures only the layer, so the outcome reaches it through m_IsSuccess.
        CallAfter(0, [this] { OnLinkResult(); });
    });
}

void UIAccountLink::OnLinkResult() {
    if (m_IsSuccess)
        Close();
    else
        PopupManager::Instance().ShowPopup(kTextLinkFailed, true);
}
