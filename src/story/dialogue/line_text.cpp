/*
 * Gives the dialogue code its words: a record's text comes from the column of the current
 * language, and a name comes from a bundle text or, for the player, from the user data, which may
 * be null.
 */
#include "story/dialogue/line_text.h"

#include "data/data_manager.h"
#include "framework/text/localization_settings.h"
#include "framework/text/text_manager.h"
#include "platform/graphics/markup.h"

using namespace Quillmoor;

std::string& LineText(VNScriptData& line) {
    return line.Column(LocalizationSettings::Instance().GetCurrentLanguage());
}

const std::string& LineText(const VNScriptData& line) {
    return line.Column(LocalizationSettings::Instance().GetCurrentLanguage());
}

std::string SpeakerName(int nameCode) {
    if (nameCode == 0)
        return {};
    if (nameCode != static_cast<int>(kCHARACTER::Player))
        return BundleText(nameCode);
    const UserData* player = DataManager::Instance().UserData();
    return player ? PlainWord(player->NAME) : "";
}

std::string KnownPlayerName() {
    const UserData* player = DataManager::Instance().UserData();
    if (!player)
        return {};
    // `PREV_NAME` counts only while `NAME` is empty. With both empty the result is empty, and
    // `EnterStory` asks for a name.
    return player->NAME.empty() ? player->PREV_NAME : player->NAME;
}
