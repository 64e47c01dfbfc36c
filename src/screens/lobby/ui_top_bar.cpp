/*
 * Brings the item counts, the new-mail mark and the lobby or story look of the bar up to date.
 * Initialization fills the counts and the mark; after that, a notification asks for each refresh.
 * The look is left to UpdateLobby and UpdateStory. All three counts go through UpdateCount, which
 * compares the stored quantity with the label's own text, so the label doubles as the record of
 * what was last shown.
 */
#include "screens/lobby/ui_top_bar.h"

#include "data/data_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/util/enum_extension.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/lobby/shortcuts.h"
#include "screens/lobby/ui_asset_direction.h"
#include "screens/shop/ui_shop.h"

using namespace Quillmoor;
using namespace Constants;

REGISTER_COMPONENT(UITopBar);

namespace {

/// Shows how the count has changed, unless the label still holds the template's placeholder.
void UpdateCount(Label& label, int itemCode) {
    const int held = DataManager::Instance().GetItemQty(itemCode);
    // With 3 shown and 5 held the indicator gets 2; with 5 shown and 3 held it gets -2. Equal
    // counts bring up no indicator, so a repeated notification shows nothing new.
    if (const auto shown = ParseInt(label.Text()); shown && *shown != held) {
        if (auto* indicator = PoolManager::Instance().Pop<UIAssetDirection>(&label.GetNode()))
            indicator->UpdateUI(itemCode, held - *shown);
    }
    // Must come after the comparison, which reads the old text. Plain digits let the next call
    // parse it back.
    label.SetText(std::to_string(held));
}

} // namespace

void UITopBar::Initialization() {
    QLayer::Initialization();
    StayPassive();
    UpdateAssets();
    CheckNewMail();
}

void UITopBar::Notify(Enum value) {
    switch (EnumExtension::Parse<kNOTIFY>(value)) {
    case kNOTIFY::UpdateAssets: return UpdateAssets();
    case kNOTIFY::UpdateHint: return UpdateCount(*m_LabelOfHint, kITEM_HINT);
    case kNOTIFY::UpdateTicket: return UpdateCount(*m_LabelOfTicket, kITEM_TICKET);
    case kNOTIFY::UpdateCash: return UpdateCount(*m_LabelOfCash, kITEM_CASH);
    case kNOTIFY::CheckNewMail: return CheckNewMail();
    case kNOTIFY::UpdateLobby: return UpdateLook(true);
    case kNOTIFY::UpdateStory: return UpdateLook(false);
    }
}

void UITopBar::UpdateAssets() {
    UpdateCount(*m_LabelOfHint, kITEM_HINT);
    UpdateCount(*m_LabelOfTicket, kITEM_TICKET);
    UpdateCount(*m_LabelOfCash, kITEM_CASH);
}

void UITopBar::CheckNewMail() {
    m_SpriteOfNewMail->GetNode().SetActive(DataManager::Instance().IsNewMail());
}

void UITopBar::UpdateLook(bool isLobby) {
    m_RootOfLobbyMail->SetActive(isLobby);
    m_RootOfLobbySetting->SetActive(isLobby);
    m_RootOfStorySetting->SetActive(!isLobby);
}

void UITopBar::OnTouchTicket() {
    UIShop::Open(UIShop::kNOTIFY::ShowPackage);
}

void UITopBar::OnTouchHint() {
    UIShop::Open(UIShop::kNOTIFY::ShowPackage);
}

void UITopBar::OnTouchCash() {
    UIShop::Open(UIShop::kNOTIFY::ShowItem);
}

void UITopBar::OnTouchMail() {
    Shortcuts::OpenMail();
}

void UITopBar::OnTouchSetting() {
    Shortcuts::OpenSetting();
}
