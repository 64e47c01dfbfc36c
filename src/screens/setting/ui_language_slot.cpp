/*
 * Shows one language as a button with its title and a background that tells whether it is
 * selected. UpdateUI fills a slot and stores the callback, a touch passes the language name to it,
 * and DisposeObject resets the slot before it returns to the pool.
 */
#include "screens/setting/ui_language_slot.h"

#include "data/sounds.h"
#include "framework/pools/pool_manager.h"
#include "framework/text/text_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UILanguageSlot);

namespace {

// Maps a language name to the code of its title text, so "French" gives 10078. The match is exact,
// case included, and an unlisted name gives 0.
int TitleCode(std::string_view language) {
    constexpr std::pair<std::string_view, int> kTitles[]{
        {"Korean", 10072},     {"English", 10073},           {"Russian", 10074},
        {"Spanish", 10075},    {"Japanese", 10076},          {"German", 10077},
        {"French", 10078},     {"Indonesian", 10079},        {"Italian", 10080},
        {"Portuguese", 10081}, {"ChineseSimplified", 10082}, {"ChineseTraditional", 10083},
        {"Malay", 10084}};
    for (const auto& [name, code] : kTitles) {
        if (name == language)
            return code;
    }
    return 0;
}

} // namespace

void UILanguageSlot::UpdateUI(bool isCurrent, std::string language, Callback callback) {
    m_IsCurrent = isCurrent;
    m_Language = std::move(language);
    m_Callback = std::move(callback);
    // The title is looked up from m_Language because the parameter has been moved from by now.
    m_LabelOfLanguage->SetText(BundleText(TitleCode(m_Language)));
    GetNode().SetName(isCurrent ? "0" : "1");
    SetSelected(isCurrent);
    Show();
}

void UILanguageSlot::OnTouchLanguage() {
    PlayConfirm();
    if (!m_IsCurrent)
        RunIfSet(m_Callback, m_Language);
}

void UILanguageSlot::DisposeObject() {
    m_Callback = nullptr;
    SetSelected(false);
    PoolManager::Instance().Push<UILanguageSlot>(this);
}

void UILanguageSlot::SetSelected(bool isSelect) {
    m_SpriteOfBtnBG->SetSpriteName(isSelect ? kACTIVE_LANGUAGE_BTN_IMAGE_NAME : kDEACTIVE_LANGUAGE_BTN_IMAGE_NAME);
}
