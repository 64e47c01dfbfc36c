/*
 * Fills the diary's three pages, of which UpdateTab shows one at a time. Initialization makes the
 * pools, then the tabs, which through Refresh build the first character's page, then the gallery;
 * the puzzle's cells wait until that page is opened or a notification asks for them. Profile,
 * pictures, memories and their touch handlers all read m_CharacterIndex, so they agree on the
 * character. What the player owns or has cleared is asked of the managers at each redraw or touch.
 * Pictures open after a fade, and answers to server requests redraw the puzzle page.
 */
#include "screens/diary/ui_diary.h"

#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "data/table_manager.h"
#include "framework/components/ui_toast.h"
#include "framework/text/text_manager.h"
#include "framework/util/enum_extension.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture_widget.h"
#include "screens/common/cells.h"
#include "screens/common/refusal.h"
#include "screens/common/ui_fade.h"
#include "screens/diary/ui_diary_cutscene_slot.h"
#include "screens/diary/ui_diary_illust.h"
#include "screens/diary/ui_diary_memory_button.h"
#include "screens/diary/ui_diary_tab.h"
#include "screens/diary/ui_puzzle_slot.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/mail/ui_mail_popup.h"
#include "story/art/sprite_manager.h"
#include "story/companions.h"
#include "story/story_manager.h"

#include <algorithm>

using namespace Quillmoor;
using namespace Constants;

REGISTER_COMPONENT(UIDiary);

namespace {

constexpr int kDuplicatesText = 1055;
constexpr int kRewardTakenText = 2017;
constexpr int kNightLockedText = 2018;
constexpr int kTooFewDuplicatesText = 2019;
constexpr int kPieceMissingText = 2045;
constexpr int kEndingLockedText = 7008;

/// The profiles of characters 2 to 5 follow one another from this code on.
constexpr int kFirstProfileText = 1588;

// A null episode counts as not cleared, so callers may read the episode's INDEX once this has
// answered true.
bool IsCleared(const DirectionData* episode) {
    return episode && DataManager::Instance().IsClearStoryAll(episode->INDEX);
}

std::vector<const ItemData*> Pieces() {
    return TableManager::Instance().GetItemDatas(ItemData::kTYPE::Puzzle);
}

bool HasAllPieces() {
    return std::ranges::all_of(
        Pieces(), [](const ItemData* piece) { return DataManager::Instance().HasItemQty(piece->ITEM_CODE, 1, false); });
}

// A value of 0 means that the reward has not been taken; without user data the answer is no as
// well.
bool IsPuzzleRewardTaken() {
    const UserData* player = DataManager::Instance().UserData();
    return player && player->PUZZLE_REWARD_DT != 0;
}

// Exactly the needed number is enough: if 10 were needed, 10 would pass and 9 would not.
bool CanExchangePieces() {
    return DataManager::Instance().GetDuplicatePuzzlePieceQty() >=
           TableManager::Instance().GetValue(kVALUE_EXCHANGE_PUZZLE_NEED_PIECE);
}

/// Fades out, then opens the viewer and lets `fill` choose its picture.
void OpenViewer(std::function<void(UIDiaryIllust&)> fill) {
    // The function is moved into the callback because it must outlive this call: the viewer opens
    // only once the fade has run its 1.5 seconds.
    GameManager::Instance().Push<UIFade>(kTEMPLATE_UI_COMMON_FADE, [fill = std::move(fill)] {
        GameManager::Instance().Push<UIDiaryIllust>(fill, kTEMPLATE_UI_DIARY_ILLUST);
    });
}

} // namespace

void UIDiary::Initialization() {
    QLayer::Initialization();
    // The pools come first, since MakeTabs and MakeCutscenes take their cells from them.
    PoolManager& pools = PoolManager::Instance();
    pools.Create<UIDiaryTab>(kTEMPLATE_UI_DIARY_TAB, 1);
    pools.Create<UIPuzzleSlot>(kTEMPLATE_UI_DIARY_PUZZLE_SLOT, 1);
    pools.Create<UIDiaryMemoryButton>(kTEMPLATE_UI_DIARY_MEMORY_BUTTON, 1);
    pools.Create<UIDiaryCutsceneSlot>(kTEMPLATE_UI_DIARY_CUTSCENE_SLOT, 1);

    MakeTabs();
    MakeCutscenes();
    // The subscription is keyed by this object, and DisposeObject uses the same key to end it.
    GameManager::OnChangeTopLayer->Subscribe(this, Tied([this](QLayer*) { UpdateProgress(); }));
}

void UIDiary::Notify(Enum value) {
    switch (EnumExtension::Parse<kNOTIFY>(value)) {
    case kNOTIFY::Refresh: return Refresh();
    case kNOTIFY::RevertTab: return RevertTab();
    case kNOTIFY::RefreshPuzzle: return MakePuzzle();
    case kNOTIFY::RefreshCutscene: return MakeCutscenes();
    // Redraws at once, whichever layer is on top, unlike UpdateProgress.
    case kNOTIFY::CatchUp:
        ShowProgress();
        MakePuzzle();
        return MakeCutscenes();
    }
}

void UIDiary::DisposeObject() {
    // Unsubscribing comes first, so that no change of the top layer can redraw cells that are
    // going back to their pools.
    GameManager::OnChangeTopLayer->Unsubscribe(this);
    GameManager::DisposeObjectList(m_ListOfTab);
    GameManager::DisposeObjectList(m_ListOfPuzzle);
    GameManager::DisposeObjectList(m_ListOfMemory);
    GameManager::DisposeObjectList(m_ListOfCutscene);
    QLayer::DisposeObject();
}

// Tabs and pages.

void UIDiary::MakeTabs() {
    FillGrid<UIDiaryTab>(m_ListOfTab, *m_GridOfTab, TableManager::Instance().GetCharacterDatas(),
                         [this](UIDiaryTab& tab, const CharacterData* character) {
                             tab.UpdateUI(character->INDEX);
                             // AddCell has listed the tab already, so the size is 1 for the first
                             // tab and that one alone starts selected. The Refresh below needs a
                             // selected tab to build a page.
                             tab.SetOn(m_ListOfTab.size() == 1);
                         });
    Refresh();
}

void UIDiary::RevertTab() {
    for (UIDiaryTab* tab : m_ListOfTab)
        tab->SetOn(tab->CharacterIndex() == m_CharacterIndex);
}

void UIDiary::Refresh() {
    const auto selected = std::ranges::find_if(m_ListOfTab, [](const UIDiaryTab* tab) { return tab->IsOn(); });
    if (selected == m_ListOfTab.end())
        return;
    const int character = (*selected)->CharacterIndex();
    // Both halves are needed: while the puzzle or the gallery is open, choosing the same
    // character's tab must still bring the profile page back.
    if (character == m_CharacterIndex && m_RootOfInfo->IsActive())
        return;

    UpdateTab(kSTATE::Info);
    // Set before the three calls below, which all read it.
    m_CharacterIndex = character;
    UpdateProfile();
    UpdateIllusts();
    MakeMemories();
}

// Leaves one page active and gives each button its on or off look. It fills nothing; that is left
// to the callers.
void UIDiary::UpdateTab(kSTATE state) {
    const auto select = [](Node& onLook, Node& offLook, bool isSelected) {
        onLook.SetActive(isSelected);
        offLook.SetActive(!isSelected);
    };
    m_RootOfInfo->SetActive(state == kSTATE::Info);
    m_RootOfPuzzle->SetActive(state == kSTATE::Puzzle);
    m_RootOfCutscene->SetActive(state == kSTATE::CutScene);
    select(*m_RootOfPuzzleOnButton, *m_RootOfPuzzleOffButton, state == kSTATE::Puzzle);
    select(*m_RootOfCutSceneOnButton, *m_RootOfCutSceneOffButton, state == kSTATE::CutScene);
    // The hidden ending has no page to stand for, so its button keeps the off look in every state.
    select(*m_RootOfHiddenOnButton, *m_RootOfHiddenOffButton, false);
}

void UIDiary::UpdateProgress() {
    if (GameManager::Instance().IsTop<UILobby>())
        ShowProgress();
}

void UIDiary::ShowProgress() {
    // Without tabs no character has been chosen, so there are no pictures to redraw.
    if (!m_ListOfTab.empty())
        UpdateIllusts();
    // The memory buttons stay and only renew their status; MakeMemories builds them anew when the
    // character changes.
    for (UIDiaryMemoryButton* button : m_ListOfMemory)
        button->UpdateStatus();
    UpdateDuplicates();
}

// A character's page.

void UIDiary::UpdateProfile() {
    SpriteManager::Instance().UpdateDiaryThumbnail(*m_SpriteOfThumbnail, m_CharacterIndex);
    // Only companions have profile texts; for others the update ends with the thumbnail.
    const auto place = CompanionPlace(m_CharacterIndex);
    if (!place)
        return;

    const auto labels = {m_LabelOfName, m_LabelOfAge, m_LabelOfHeight, m_LabelOfLike, m_LabelOfHate, m_LabelOfMemo};
    // Each companion has six texts in a row, in the order of the labels above: place 0 reads codes
    // 1588 to 1593, place 1 reads 1594 to 1599. Reordering the labels, or adding one, would shift
    // the texts.
    int code = kFirstProfileText + *place * static_cast<int>(labels.size());
    for (Label* label : labels)
        label->SetText(BundleText(code++));
}

void UIDiary::UpdateIllusts() {
    const SpriteManager& art = SpriteManager::Instance();
    const bool isEndingCleared = IsCleared(StoryManager::GetEndingDirectionData(m_CharacterIndex));
    art.UpdateDiaryIllust(*m_SpriteOfIllust, m_CharacterIndex, isEndingCleared, true);
    m_SpriteOfReward->GetNode().SetActive(false);

    // The order of the sprites decides the night: the first shows night 1, the second night 2.
    int night = kNIGHT1_INDEX;
    for (Sprite* sprite : m_ListOfNightSprite)
        art.UpdateDiaryNightIllust(*sprite, night++, m_CharacterIndex);
}

void UIDiary::MakeMemories() {
    // Counts the buttons from 0, in the order in which the story manager lists the memories.
    int position = 0;
    FillGrid<UIDiaryMemoryButton>(
        m_ListOfMemory, *m_GridOfMemory, StoryManager::GetMemoryDirectionDatas(m_CharacterIndex),
        [&](UIDiaryMemoryButton& button, const DirectionData* memory) { button.UpdateUI(*memory, position++); });
}

void UIDiary::OnTouchIllust() {
    PlayConfirm();
    const DirectionData* ending = StoryManager::GetEndingDirectionData(m_CharacterIndex);
    if (!IsCleared(ending))
        return UIToast::Open(kEndingLockedText);
    // Character and episode are copied, since the viewer is filled after the fade, when this page
    // may show another character.
    OpenViewer([character = m_CharacterIndex, episode = ending->INDEX](UIDiaryIllust& viewer) {
        viewer.UpdateUI(character, episode);
    });
}

void UIDiary::OpenNightIllust(int night) {
    PlayConfirm();
    if (!StoryManager::IsClearNightStory(m_CharacterIndex, night))
        return UIToast::Open(kNightLockedText);
    // Nights count from 1 and the list from 0, so night 2 reads element 1. The check above must
    // come first, because at() throws when the list has no such element.
    const int episode = StoryManager::GetNightStory(m_CharacterIndex).at(night - kNIGHT1_INDEX)->INDEX;
    OpenViewer([character = m_CharacterIndex, night, episode](UIDiaryIllust& viewer) {
        viewer.UpdateSpeicalUI(character, night, episode);
    });
}

void UIDiary::OnTouchHiddenEnding() {
    PlayConfirm();
    if (!IsCleared(StoryManager::GetEndingDirectionData(EndingKind::Hidden)))
        return UIToast::Open(kEndingLockedText);
    // The lobby is hidden in the callback and not at the touch, so it stays until the story
    // manager calls back.
    StoryManager::Instance().EnterReplayHiddenEnding([] { GameManager::Instance().Hide<UILobby>(); });
}

// The puzzle.

void UIDiary::OnTouchPuzzle() {
    PlayConfirm();
    // A touch while the page is open would only build the same cells again.
    if (m_RootOfPuzzle->IsActive())
        return;
    UpdateTab(kSTATE::Puzzle);
    MakePuzzle();
    UpdateDuplicates();
}

// Shows the finished picture once the reward is taken, and the grid of pieces until then.
void UIDiary::MakePuzzle() {
    const bool isFinished = IsPuzzleRewardTaken();
    m_RootOfPuzzleIllust->SetActive(isFinished);
    m_GridOfPuzzle->GetNode().SetActive(!isFinished);
    // The pieces are not rebuilt from here on. Cells made earlier stay listed, hidden with the
    // grid, until DisposeObject returns them.
    if (isFinished) {
        SpriteManager::Instance().UpdatePuzzleIllustTexture(*m_TextureOfPuzzle);
        SpriteManager::Instance().UpdateButton(*m_SpriteOfPuzzleRewardButton, SpriteManager::kBUTTON::Disable);
        return;
    }

    int number = 0;
    FillGrid<UIPuzzleSlot>(m_ListOfPuzzle, *m_GridOfPuzzle, Pieces(), [&](UIPuzzleSlot& slot, const ItemData* piece) {
        // Pieces are numbered from 1, in the order of the item list.
        slot.UpdateUI(piece->ITEM_CODE, ++number);
    });
    // Only the look changes. The button can still be touched, and OnTouchPuzzleReward then makes
    // the same test and gives the reason.
    SetRefusedLook(*m_SpriteOfPuzzleRewardButton, *m_LabelOfPuzzleRewardButton, !HasAllPieces());
}

void UIDiary::UpdateDuplicates() {
    m_LabelOfDuplicateQty->SetText(BundleText(kDuplicatesText, DataManager::Instance().GetDuplicatePuzzlePieceQty()));
    SetRefusedLook(*m_SpriteOfPuzzleDuplicateButton, *m_LabelOfPuzzleDuplicateButton, !CanExchangePieces());
}

void UIDiary::OnTouchPuzzleZoom() {
    PlayConfirm();
    OpenViewer([](UIDiaryIllust& viewer) { viewer.UpdatePuzzleUI(); });
}

void UIDiary::OnTouchPuzzleReward() {
    // This test comes first, so that a player who has the reward is told so and does not hear of
    // missing pieces.
    if (IsPuzzleRewardTaken())
        return Refuse(kRewardTakenText);
    if (!HasAllPieces())
        return Refuse(kPieceMissingText);
    PlaySound(kSFX::PURCHASE);
    NetworkManager::Instance().ReqPuzzleReward(Tied([this] { OnPuzzleRewarded(); }));
}

void UIDiary::OnPuzzleRewarded() {
    // MakePuzzle asks again whether the reward is taken, and so changes from the grid to the
    // picture. The latest mail is then opened, if there is one.
    MakePuzzle();
    if (const MailData* mail = DataManager::Instance().GetLastMailData())
        UIMailPopup::Open(*mail);
}

void UIDiary::OnTouchExchangePuzzle() {
    if (!CanExchangePieces())
        return Refuse(kTooFewDuplicatesText);
    PlaySound(kSFX::PURCHASE);
    // The answer redraws the number of duplicates and the button, which turns grey if too few are
    // left for another exchange.
    NetworkManager::Instance().ReqExchangePuzzlePiece(Tied([this] { UpdateDuplicates(); }));
}

// The gallery.

void UIDiary::OnTouchCutScene() {
    PlayConfirm();
    UpdateTab(kSTATE::CutScene);
    // The rows are already there from Initialization or a notification, so opening the page only
    // scrolls back to the start.
    m_ScrollViewOfCutscene->ResetPosition();
}

// One cell holds a whole row of cutscenes, so FillGrid, which makes a cell for each item, does not
// fit here.
void UIDiary::MakeCutscenes() {
    GameManager::DisposeObjectList(m_ListOfCutscene);
    const std::vector<CutsceneData>& cutscenes = TableManager::Instance().GetCutsceneDatas();
    constexpr std::size_t kCells = UIDiaryCutsceneSlot::kCells;
    for (std::size_t first = 0; first < cutscenes.size(); first += kCells) {
        AddCell<UIDiaryCutsceneSlot>(m_ListOfCutscene, m_GridOfCutscene->GetNode(), [&](UIDiaryCutsceneSlot& row) {
            // The second condition ends the last row early: if a row held 3, then 7 cutscenes
            // would make rows from 0, 3 and 6, the last with one picture.
            for (std::size_t cell = 0; cell < kCells && first + cell < cutscenes.size(); ++cell)
                row.UpdateUI(cell, cutscenes[first + cell].INDEX);
        });
    }
    m_GridOfCutscene->Reposition();
}
