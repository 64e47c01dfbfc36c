/*
 * Adds names, a face chip and the backlog to the base talk box. `UpdateUI` writes the player's
 * name into the record, then logs it, then hands it to the base, so the log and the box both get
 * the finished text. Where the box stands depends on `m_IsChar6OnStage`, which `Notify` sets,
 * `Hide` clears and `UpdateTalkBox` reads.
 */
#include "story/dialogue/ui_script.h"

#include "base/player_name.h"
#include "base/utf8.h"
#include "data/constants.h"
#include "framework/text/josa.h"
#include "framework/util/enum_extension.h"
#include "platform/graphics/markup.h"
#include "platform/scene/register.h"
#include "platform/ui/sprite.h"
#include "story/art/sprite_manager.h"
#include "story/dialogue/line_text.h"
#include "story/dialogue/ui_log.h"
#include "story/story_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIScript);

namespace {

constexpr std::string_view kNameSlot = "{0}";

/// Fills each slot with the name as a plain word, and picks the postpositions after it by its last letter. What the
/// name holds is never read as a marker or a tag.
std::string InsertName(std::string_view line, std::string_view name) {
    const std::u32string letters = Utf8::Decode(name);
    const std::string shown = PlainWord(name);
    std::string text;
    std::optional<char32_t> before;
    // Each round takes the text up to the next slot. "Hi {0}!" gives the pieces "Hi " and "!"; the
    // second finds no slot, so it is the rest of the line and ends the loop.
    while (true) {
        const std::size_t slot = line.find(kNameSlot);
        const std::string_view piece = line.substr(0, slot);
        // `before` is the letter that stands ahead of this piece in the finished text, for a
        // postposition at its very start. It is empty for the first piece.
        text += Josa::ReplaceJosa(piece, before);
        if (slot == std::string_view::npos)
            return text;
        text += shown;
        // If the name yields no last letter, the end of the piece before the slot decides. If that
        // piece is empty too, as between two slots in a row, `before` keeps its value.
        if (const std::optional<char32_t> last = PlayerName::LastLetter(letters))
            before = last;
        else if (!piece.empty())
            before = Utf8::Decode(piece).back();
        line.remove_prefix(slot + kNameSlot.size());
    }
}

} // namespace

void UIScript::CheckUserName(VNScriptData& data) {
    // A line without the slot is left exactly as it is, postposition markers included.
    if (std::string& text = LineText(data); text.find(kNameSlot) != std::string::npos)
        text = InsertName(text, KnownPlayerName());
}

void UIScript::Initialization() {
    UIBaseScript::Initialization();
    m_IsEndTypingDelay = true;
}

void UIScript::Notify(Enum value) {
    switch (EnumExtension::Parse<kNOTIFY>(value)) {
    case kNOTIFY::UpdateChar6Position: m_IsChar6OnStage = true; return MakeRoomForChar6();
    case kNOTIFY::CheckAuto: return CheckAuto();
    }
}

void UIScript::Hide() {
    m_IsChar6OnStage = false;
    UIBaseScript::Hide();
}

void UIScript::UpdateUI(VNScriptData& data, bool isSkip, Action endCallback) {
    CheckUserName(data);
    // Before the base, whose continuation may move on to another record.
    UILog::AddLog(StoryManager::Instance().GetCurrentIndex(), data);
    UIBaseScript::UpdateUI(data, isSkip, std::move(endCallback));
}

void UIScript::CheckAuto() {
    m_IsEndTypingDelay = StoryManager::Instance().Auto() != kAUTO::None;
}

std::string UIScript::GetText() const {
    return LineText(m_Data);
}

void UIScript::UpdateName() {
    m_RootOfName->SetActive(m_Data.NAME_CODE != 0);
    m_LabelOfName->SetText(SpeakerName(m_Data.NAME_CODE));
}

void UIScript::UpdateTalkBox() {
    UIBaseScript::UpdateTalkBox();
    // Has to follow the base call, or the base layout would have the last word. A line spoken by
    // `Char6` moves the box even when no notification came.
    if (m_IsChar6OnStage || m_Data.NAME_CODE == static_cast<int>(kCHARACTER::Char6))
        MakeRoomForChar6();
}

void UIScript::UpdateTorso(int faceChip) {
    const bool hasChip = faceChip != 0;
    // Matters only without a chip. With one, the chip's layout wins whether or not the line has a
    // speaker.
    const Vec2 plainPosition = m_Data.NAME_CODE != 0 ? kDEFAULT_LABEL_POSITION : kNON_NAME_LABEL_POSITION;
    m_LabelOfTalkBoxScript->GetNode().SetPosition(hasChip ? kFACE_CHIP_LABEL_POSIION : plainPosition);
    m_LabelOfTalkBoxScript->SetWidth(hasChip ? kFACE_CHIP_LABEL_WIDTH : kDEFAULT_LABEL_WIDTH);
    m_ObjectOfNameLabel->SetPosition(hasChip ? kFACE_CHIP_NAME_POS : kDEFAULT_NAME_POS);
    m_RootOfFaceChip->SetActive(hasChip);
    if (hasChip)
        SpriteManager::Instance().UpdateFaceChip(*m_SpriteOfFaceChip, faceChip);
}

void UIScript::MakeRoomForChar6() {
    m_RootOfTalkBox->SetPosition(kBOX_POSITION_FOR_CHAR_6);
}
