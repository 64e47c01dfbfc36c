#include "screens/popup/ui_input_name.h"

#include "base/utf8.h"
#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "framework/components/ui_toast.h"
#include "framework/popups/popup_manager.h"
#include "framework/text/text_manager.h"
#include "platform/scene/register.h"
#include "story_engine/vn_tools.h"

#include <glib.h>

#include <algorithm>

using namespace Quillmoor;

REGISTER_COMPONENT(UIInputName);

namespace {

constexpr int kTextInvalidName = 10031;
constexpr int kTextConfirmName = 10032;

/// Also removes the wide spaces that East Asian keyboards type.
std::u32string_view TrimSpaces(std::u32string_view text) {
    while (!text.empty() && g_unichar_isspace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && g_unichar_isspace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsNameCharacter(char32_t character) {
    switch (g_unichar_type(character)) {
    case G_UNICODE_UPPERCASE_LETTER:
    case G_UNICODE_LOWERCASE_LETTER:
    case G_UNICODE_OTHER_LETTER:
    case G_UNICODE_DECIMAL_NUMBER: return true;
    default: return false;
    }
}

} // namespace

void UIInputName::OnTouchSubmit(const std::string& text) {
    const std::u32string typed = Utf8::Decode(text);
    const std::u32string_view trimmed = TrimSpaces(typed);
    if (trimmed.empty() || !std::ranges::all_of(trimmed, IsNameCharacter)) {
        PlayCancel();
        UIToast::OpenLocal(kTextInvalidName);
        return;
    }
    PlayConfirm();
    const std::string name = Utf8::Encode(trimmed);
    PopupManager::Instance().ShowYesNoPopup(LocalText(kTextConfirmName, name), Tied([this, name] { Accept(name); }));
}

void UIInputName::Accept(const std::string& name) {
    if (VNTools::ResourcePath() == VNTools::kRESOURCE_PATH::ResourcesFolder) {
        DataManager::Instance().PrologueName = name;
        Close();
    } else {
        NetworkManager::Instance().ReqInputName(name, Tied([this] { Close(); }));
    }
}
