#pragma once

#include "framework/objects/singleton.h"

#include <array>

/// Reminders that call the player back. They are set when the game loses focus, and cancelled when it returns.
class PushManager final : public Quillmoor::SingletonSceneObject<PushManager> {
public:
    /// Also the notifications' identifiers.
    enum class kTYPE { Mission, NotConnected3Hours, NotConnected1Day, NotConnected3Days };

    static constexpr std::string_view kPERMISSION_NOTIFICATIONS = "android.permission.POST_NOTIFICATIONS";
    static constexpr int kMUST_REQUEST_PUSH_PERMISSION_API_LEVEL = 33;

    /// Binds the notification bridge, and cancels what an earlier run has left.
    void Initialization();
    /// Does nothing before sign-in, or when the player has switched reminders off.
    void RegistAll();

    [[nodiscard]] bool IsMustRequestPushPermission() const;
    /// Calls one of the three, any of which may be empty; `granted` at once when there is nothing to ask.
    void RequestPushPermissionAndroid(Action granted, Action denied, Action deniedAndDontAskAgain);

private:
    void OnFocus(bool hasFocus) override;
    void CancelAll();

    /// In the order of `PermissionAnswer`.
    std::array<Action, 3> m_PermissionCallbacks;
};
