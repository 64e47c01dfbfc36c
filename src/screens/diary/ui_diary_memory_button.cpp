/*
 * Drives a memory button through its states. UpdateUI keeps the episode's row and fills the names
 * and the price, and UpdateStatus derives the status from that row and shows the matching look.
 * OnTouch acts on the stored status: it enters the story through a network request, or explains
 * the lock. UpdateStatus reads the kept row, so UpdateUI has to come first.
 */
#include "screens/diary/ui_diary_memory_button.h"

#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "framework/components/ui_toast.h"
#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/text/text_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/lobby/ui_lobby.h"
#include "story/art/sprite_manager.h"
#include "story/story_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIDiaryMemoryButton);

namespace {

// The memory at place 0 takes text 2012, the one at place 1 text 2013.
constexpr int kFirstNameText = 2012;
constexpr int kNeedsEpisodeText = 2014;
constexpr int kNeedsFavorText = 7034;
constexpr int kNeedsEndingOrMemoryText = 7035;
constexpr int kNeedsHiddenEndingText = 7036;

// An episode of a type not listed here opens no toast.
void ExplainNeededEpisode(int index) {
    using enum DirectionData::kTYPE;
    const auto type = StoryManager::GetDirectionType(index);
    if (type == Main)
        UIToast::Open(kNeedsEpisodeText);
    else if (type == Ending || type == Memory)
        UIToast::Open(kNeedsEndingOrMemoryText);
    else if (type == Hidden)
        UIToast::Open(kNeedsHiddenEndingText);
}

} // namespace

void UIDiaryMemoryButton::UpdateUI(const DirectionData& data, int index) {
    // Just the address is kept, so the row must outlive the button's use of it.
    m_Data = &data;
    for (Label* label : m_ListOfLabel)
        label->SetText(BundleText(kFirstNameText + index));

    const bool hasPrice = data.PAY.NEED_QTY > 0;
    m_SpriteOfPrice->GetNode().SetActive(hasPrice);
    if (hasPrice) {
        SpriteManager::Instance().UpdateItem(*m_SpriteOfPrice, data.PAY.NEED_INDEX);
        m_LabelOfPrice->SetText(std::to_string(data.PAY.NEED_QTY));
    }
    UpdateStatus();
}

void UIDiaryMemoryButton::UpdateStatus() {
    // The purchase is checked first, so a bought memory stays open whatever its conditions say
    // now.
    if (DataManager::Instance().HasPurchaseStory(m_Data->INDEX))
        m_Status = kSTATUS::Purchased;
    else
        m_Status = m_Data->IsCondition() ? kSTATUS::Sale : kSTATUS::Lock;
    m_RootOfPurchased->SetActive(m_Status == kSTATUS::Purchased);
    m_RootOfSale->SetActive(m_Status == kSTATUS::Sale);
    m_RootOfLock->SetActive(m_Status == kSTATUS::Lock);
}

void UIDiaryMemoryButton::DisposeObject() {
    m_Data = nullptr;
    // With None a touch does nothing, so OnTouch cannot reach the cleared row before the next
    // UpdateUI.
    m_Status = kSTATUS::None;
    PoolManager::Instance().Push<UIDiaryMemoryButton>(this);
}

void UIDiaryMemoryButton::OnTouch() {
    // A purchased memory skips the price check. One on sale is entered when the check of PAY
    // succeeds.
    if (m_Status == kSTATUS::Lock)
        ExplainLock();
    else if (m_Status == kSTATUS::Purchased ||
             (m_Status == kSTATUS::Sale && DataManager::Instance().HasItemQty(m_Data->PAY, true)))
        Enter();
}

void UIDiaryMemoryButton::Enter() const {
    // The callback holds a copy of the index and not the button, which may be back in the pool
    // without its row by then.
    NetworkManager::Instance().ReqStartStory(m_Data->INDEX, [index = m_Data->INDEX] {
        StoryManager::Instance().EnterStory(index, [] { GameManager::Instance().Hide<UILobby>(); });
    });
}

void UIDiaryMemoryButton::ExplainLock() const {
    // The first Favor or Story condition in the row's order picks the message. Other kinds are
    // passed over.
    for (const IfData& need : m_Data->IF) {
        if (need.NEED_TYPE == IfData::kTYPE::Favor)
            return UIToast::Open(kNeedsFavorText);
        if (need.NEED_TYPE == IfData::kTYPE::Story)
            return ExplainNeededEpisode(need.NEED_INDEX);
    }
}
