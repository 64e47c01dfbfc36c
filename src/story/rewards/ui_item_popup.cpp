/*
 * Works through a queue of rewards in a single layer. ShowNext takes the front entry and gives it
 * to the UpdateUI for one item, which draws it or, for a cut scene, moves straight on to the next.
 * Each confirm calls ShowNext again, and an empty queue closes the layer.
 */
#include "story/rewards/ui_item_popup.h"

#include "data/sounds.h"
#include "data/table_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/text/text_manager.h"
#include "platform/animation/animation.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "story/art/sprite_manager.h"
#include "story/upward.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIItemPopup);

namespace {

constexpr int kTextItemAndQty = 1586;

} // namespace

void UIItemPopup::Open(RewardQueue queue) {
    // The queue is captured by reference, so this callback has to run before Open returns.
    GameManager::Instance().Push<UIItemPopup>([&](UIItemPopup& popup) { popup.UpdateUI(std::move(queue)); },
                                              Constants::kTEMPLATE_UI_COMMON_ITEM_POPUP);
}

void UIItemPopup::UpdateUI(RewardQueue queue) {
    m_Queue = std::move(queue);
    ShowNext();
}

void UIItemPopup::UpdateUI(const ItemQtyData& data) {
    const ItemData::kTYPE type = TableManager::Instance().GetItemType(data.ITEM_CODE);
    if (type == ItemData::kTYPE::CutScene) {
        // This may close the layer, so nothing after it uses a member.
        ShowNext();
        return GameManager::Instance().Notify<UIDiary>(StorySends::Diary::RefreshCutscene);
    }
    // Unlike a cut scene, a puzzle goes on to be shown as well.
    if (type == ItemData::kTYPE::Puzzle)
        GameManager::Instance().Notify<UIDiary>(StorySends::Diary::RefreshPuzzle);

    m_LabelOfItem->SetText(BundleText(kTextItemAndQty, BundleText(data.ITEM_CODE), data.QTY));
    SpriteManager::Instance().UpdateItem(*m_SpriteOfIcon, data.ITEM_CODE);
    m_Animation->Play();
    PlaySound(kSFX::REWARD);
}

void UIItemPopup::OnEscapeEvent() {
    PlaySound(kSFX::CONFIRM);
    ShowNext();
}

void UIItemPopup::DisposeObject() {
    // Tied to the end of the layer, not to the single items.
    GameManager::Instance().Notify<UILobby>(StorySends::Lobby::CheckEpisodeReward);
    QLayer::DisposeObject();
}

void UIItemPopup::ShowNext() {
    if (m_Queue.empty())
        return Close();
    // Copied out, since pop destroys the front element.
    const ItemQtyData item = m_Queue.front();
    m_Queue.pop();
    UpdateUI(item);
}
