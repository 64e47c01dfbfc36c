/*
 * Presents one row of the shop table as an offer with a countdown. UpdateUI has to be called to
 * fill the popup and start the clock; Update then advances it, rewrites the remaining time, and
 * closes the popup at the end.
 */
#include "screens/shop/ui_package_popup.h"

#include "base/log.h"
#include "data/data_manager.h"
#include "data/sounds.h"
#include "data/table_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/text/text_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/shop/ui_view_chance.h"
#include "story/art/sprite_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIPackagePopup);

namespace {

constexpr int kTimeLeftText = 2037;

} // namespace

void UIPackagePopup::UpdateUI(int shopIndex) {
    const ShopData* row = TableManager::Instance().GetShopData(shopIndex);
    if (!row) {
        Log::ErrorOnce("The table SHOP has no package {0}", shopIndex);
        // With no row there is nothing to offer, so the popup leaves as it does on escape, with
        // the cancel sound.
        return OnEscapeEvent();
    }
    m_LabelOfName->SetText(BundleText(row->INDEX));
    m_LabelOfDesc->SetText(BundleText(row->ITEM_DESC));
    SpriteManager::Instance().UpdateShopIcon(*m_SpriteOfBanner, row->INDEX, row->IS_LOCALIZATION);
    m_ExpireDT.Start(DataManager::Instance().GetStoryPackagePurchasableDT(row->INDEX));
    // Writes the first text at once, because Update leaves the label alone until Advance returns
    // true.
    UpdateExpiry();
}

void UIPackagePopup::OnEscapeEvent() {
    PlayCancel();
    Close();
}

void UIPackagePopup::Update(float deltaTime) {
    if (!m_ExpireDT.Advance(deltaTime))
        return;
    if (!m_ExpireDT.HasRunOut())
        return UpdateExpiry();
    Close();
    // Only an offer that has run out refreshes the lobby's grid; closing by escape does not.
    GameManager::Instance().Notify<UILobby>(UILobby::kNOTIFY::UpdatePackageGrid);
}

void UIPackagePopup::UpdateExpiry() {
    m_LabelOfExpire->SetText(m_ExpireDT.HoursText(TextManager::Instance().GetBundleText(kTimeLeftText)));
}

void UIPackagePopup::OnTouchViewChance() {
    UIViewChance::Open();
}
