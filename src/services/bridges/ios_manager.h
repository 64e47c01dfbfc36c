#pragma once

#include "framework/objects/singleton.h"

namespace Quillmoor {

/// The bridge to iOS. On this platform only the Apple sign-in reaches a service; the other requests wait for their
/// `Res` or `Receive` call.
class IOSManager final : public SingletonSceneObject<IOSManager> {
public:
    using TextCallback = std::function<void(const std::string&)>;

    /// The callback gets the identity token, or the empty text.
    void ReqSignInWithApple(TextCallback callback);

    void ReqSignInWithGameCenter(TextCallback callback) { m_SignInCallback = std::move(callback); }
    void ResGameCenter(const std::string& uuid) { RunOnce(m_SignInCallback, uuid); }

    void ReqShareWithFacebook(std::function<void(bool success)> callback) { m_ResultCallback = std::move(callback); }
    void ReceiveResult(const std::string& error) { RunOnce(m_ResultCallback, error.empty()); }

    // What only iOS has.
    void Initialization() {}
    void ReqSignOutWithGameCenter() {}
    void RegistLocalPush() {}
    void UnregistLocalPush() {}
    void AppTrackingSetting() {}
    [[nodiscard]] std::string GetNonce() const { return {}; }
    [[nodiscard]] std::string GetIOSVersion() const { return {}; }

private:
    TextCallback m_SignInCallback;
    std::function<void(bool)> m_ResultCallback;
};

} // namespace Quillmoor
