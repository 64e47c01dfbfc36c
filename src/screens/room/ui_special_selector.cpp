/*
 * Offers the choices for the next special episode with one companion and carries out the one
 * picked. UpdateUI stores the companion's row, then AddChoices builds the buttons from the episode
 * and price of that moment; CatchUp builds them again, or closes the layer if the episode is no
 * longer next. Going together checks the price, asks the server to start the story and enters it
 * from the reply. Choosing again closes the layer through OnEscapeEvent, which staying alone hands
 * to RoomActions as its callback.
 */
#include "screens/room/ui_special_selector.h"

#include "base/log.h"
#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "data/table_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/enum_extension.h"
#include "platform/scene/register.h"
#include "platform/ui/grid.h"
#include "screens/common/figure.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/room/room_actions.h"
#include "story/choices/ui_select_slot.h"
#include "story/skeleton/ui_skeleton_character_slot.h"
#include "story/story_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UISpecialSelector);

namespace {

constexpr int kStayAloneText = 2007;
constexpr int kGoTogetherText = 2008;
constexpr int kRetryText = 2009;

/// Nothing, once the episode has been bought.
PayData PriceOf(const DirectionData& episode) {
    // The button and the check in OnGoTogether both take their price from here, so a bought
    // episode costs nothing in either place.
    return DataManager::Instance().IsPurchaseStoryAll(episode.INDEX) ? PayData{} : episode.PAY;
}

} // namespace

void UISpecialSelector::Open(const CharacterData& data) {
    GameManager::Instance().Push<UISpecialSelector>([&](UISpecialSelector& selector) { selector.UpdateUI(data); },
                                                    Constants::kTEMPLATE_UI_SPECIAL_SELECTOR);
}

void UISpecialSelector::UpdateUI(const CharacterData& data) {
    m_Data = &data;
    AddChoices();
    DismissFigure(m_Character);
    const int costume = TableManager::Instance().GetDefaultCostumeIndex(data.INDEX);
    m_Character = RoomActions::ShowCompanion(*m_TransOfCharacter, data.INDEX, costume);
}

void UISpecialSelector::Notify(Enum value) {
    // Without a row there is no companion to look up, as Episode reads the index from it.
    if (!m_Data || EnumExtension::Parse<kNOTIFY>(value) != kNOTIFY::CatchUp)
        return;
    if (!RoomActions::IsSpecialNext())
        return OnEscapeEvent();
    AddChoices();
}

const DirectionData* UISpecialSelector::Episode() const {
    const auto* episode = StoryManager::GetNextDirectionData(IfData::kTYPE::Character, m_Data->INDEX);
    if (!episode)
        Log::ErrorOnce("Character {0} has no special episode here", m_Data->INDEX);
    return episode;
}

void UISpecialSelector::AddChoices() {
    // The old buttons go first, or each CatchUp would add another set to the grid.
    GameManager::DisposeObjectList(m_List);
    // With no episode there is nothing to enter or to price, so only the other two choices are
    // offered.
    if (const DirectionData* episode = Episode())
        AddChoice(BundleText(kGoTogetherText, BundleText(m_Data->INDEX)), PriceOf(*episode),
                  [this] { OnGoTogether(); });
    AddChoice(BundleText(kRetryText), {}, [this] { OnRetry(); });
    AddChoice(BundleText(kStayAloneText), {}, [this] { OnStayAlone(); });
    m_Grid->Reposition();
}

void UISpecialSelector::AddChoice(const std::string& text, const PayData& price, Action onChosen) {
    VNSelectData choice;
    choice.PAY.NEED_INDEX = price.NEED_INDEX;
    choice.PAY.NEED_QTY = price.NEED_QTY;
    // If no slot can be taken, the choice is left out and m_List gains no null entry.
    if (UISelectSlot* slot = UISelectSlot::Take(m_Grid->GetNode())) {
        m_List.emplace_back(slot);
        slot->UpdateSpecialUI(choice, text, Tied(std::move(onChosen)));
        slot->UpdateLayer("Popup");
    }
}

void UISpecialSelector::OnGoTogether() {
    // Episode and price are looked up again instead of being kept from AddChoices, since a
    // purchase in between changes the price.
    const DirectionData* episode = Episode();
    if (!episode || !DataManager::Instance().HasItemQty(PriceOf(*episode), true))
        return;
    // This goes along to EnterStory instead of running here, so the lobby and this layer stay up
    // while the start request is under way.
    const Action leave = Tied([this] {
        GameManager::Instance().Hide<UILobby>();
        Close();
    });
    NetworkManager::Instance().ReqStartStory(
        episode->INDEX, Tied([episode, leave] { StoryManager::Instance().EnterStory(episode->INDEX, leave); }));
}

void UISpecialSelector::OnStayAlone() {
    RoomActions::StayAlone(Tied([this] { OnEscapeEvent(); }));
}

void UISpecialSelector::OnEscapeEvent() {
    PlayCancel();
    Close();
}

void UISpecialSelector::DisposeObject() {
    m_Data = nullptr;
    DismissFigure(m_Character);
    GameManager::DisposeObjectList(m_List);
    QLayer::DisposeObject();
}
