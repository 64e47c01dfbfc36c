/*
 * Ties a pooled icon to a shop index and keeps its countdown, label and visibility in line with
 * the time left for that package. UpdateUI picks the package, and later readings look the time up
 * by the index it stored. Once the time has run out, the icon hides itself first and then tells
 * the lobby to update the package grid.
 */
#include "screens/lobby/ui_lobby_package_icon.h"

#include "data/data_manager.h"
#include "data/sounds.h"
#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/shop/ui_package_popup.h"
#include "story/art/sprite_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UILobbyPackageIcon);

void UILobbyPackageIcon::UpdateUI(int shopIndex) {
    m_ShopIndex = shopIndex;
    SpriteManager::Instance().UpdateLobbyPackageIcon(*m_Sprite, shopIndex);
    ReadTimeLeft();
    UpdateVisibility();
}

void UILobbyPackageIcon::Refresh() {
    // Taken before the update, so that only a change from hidden to shown opens the pop-up. An
    // icon already on view is merely refreshed.
    const bool wasShown = GetNode().IsActive();
    ReadTimeLeft();
    UpdateVisibility();
    if (!wasShown && GetNode().IsActive())
        OnTouch();
}

void UILobbyPackageIcon::ReadTimeLeft() {
    m_ExpireDT.Start(DataManager::Instance().GetStoryPackagePurchasableDT(m_ShopIndex));
    m_LabelOfExpire->SetText(m_ExpireDT.HoursText());
}

void UILobbyPackageIcon::Update(float deltaTime) {
    if (!m_ExpireDT.Advance(deltaTime))
        return;
    m_LabelOfExpire->SetText(m_ExpireDT.HoursText());
    UpdateVisibility();
}

void UILobbyPackageIcon::UpdateVisibility() {
    if (!m_ExpireDT.HasRunOut())
        return Show();
    Hide();
    GameManager::Instance().Notify<UILobby>(UILobby::kNOTIFY::UpdatePackageGrid);
}

void UILobbyPackageIcon::OnTouch() {
    PlayConfirm();
    GameManager::Instance().Push<UIPackagePopup>([this](UIPackagePopup& popup) { popup.UpdateUI(m_ShopIndex); },
                                                 Constants::kTEMPLATE_UI_POPUP_PACKAGE);
}

void UILobbyPackageIcon::DisposeObject() {
    PoolManager::Instance().Push<UILobbyPackageIcon>(this);
}
