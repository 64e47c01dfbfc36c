/*
 * Answers a touch with a sound, and a refusal with a toast or a grey button as well.
 */
#include "screens/common/refusal.h"

#include "data/sounds.h"
#include "framework/components/ui_toast.h"
#include "framework/text/text_manager.h"
#include "platform/ui/widget.h"

using namespace Quillmoor;

void Refuse(const std::string& reason) {
    PlaySound(kSFX::LOCK);
    UIToast::Open(reason);
}

void Refuse(int reasonTextCode) {
    Refuse(BundleText(reasonTextCode));
}

// The verdict comes back unchanged, so a handler can test it and play the sound in one condition.
bool Allow(bool isAllowed) {
    if (isAllowed)
        PlayConfirm();
    else
        PlaySound(kSFX::LOCK);
    return isAllowed;
}

void SetRefusedLook(Widget& sprite, Widget& label, bool isRefused) {
    // A default Color is the plain look.
    sprite.SetColor(isRefused ? Color::FromBytes(88, 87, 103) : Color{});
    label.SetColor(isRefused ? Color::FromBytes(135, 134, 144) : Color{});
}
