/*
 * Takes a typed name through a local check, a yes-or-no question and then acceptance. The source
 * of the story's resources decides the last step: with the resources folder the name is just kept
 * in DataManager, otherwise the server has to agree. A name turned down locally or by the server
 * gets the same toast, and the layer stays open for another try.
 */
#include "screens/popup/ui_input_name.h"

#include "base/player_name.h"
#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "framework/components/ui_toast.h"
#include "framework/popups/popup_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/enum_extension.h"
#include "platform/graphics/markup.h"
#include "platform/scene/register.h"
#include "platform/ui/text_field.h"
#include "story_engine/vn_tools.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIInputName);

namespace {

constexpr int kTextInvalidName = 10031;
constexpr int kTextConfirmName = 10032;

} // namespace

void UIInputName::Initialization() {
    QLayer::Initialization();
    // The field's limit and the check on submit both come from PlayerName, so they change
    // together.
    GetNode().GetInChildren<TextField>()->SetLimit(static_cast<int>(PlayerName::kLongest));
}

void UIInputName::Notify(Enum value) {
    const UserData* player = DataManager::Instance().UserData();
    // A missing player record counts as having no name yet.
    if (EnumExtension::Parse<kNOTIFY>(value) == kNOTIFY::CatchUp && player && !player->NAME.empty())
        Close();
}

void UIInputName::OnTouchSubmit(const std::string& text) {
    const std::optional<std::string> name = PlayerName::Checked(text);
    if (!name)
        return Refuse();
    PlayConfirm();
    // The name is copied into the callback, because the local one is gone by the time the player
    // answers.
    PopupManager::Instance().ShowYesNoPopup(LocalText(kTextConfirmName, PlainWord(*name)),
                                            Tied([this, name = *name] { Accept(name); }));
}

void UIInputName::Accept(const std::string& name) {
    if (VNTools::ResourcePath() == VNTools::kRESOURCE_PATH::ResourcesFolder) {
        DataManager::Instance().PrologueName = name;
        Close();
    } else {
        NetworkManager::Instance().ReqInputName(name, Tied([this] { Close(); }), Tied([this] { Refuse(); }));
    }
}

void UIInputName::Refuse() {
    PlayCancel();
    UIToast::OpenLocal(kTextInvalidName);
}
