/*
 * Starts the Apple login and hands its identity token to the kept callback, with an error turned
 * into the empty text.
 */
#include "services/bridges/ios_manager.h"

#include "sdk/native_bridges.h"
#include "sdk/sdk.h"

namespace Quillmoor {

void IOSManager::ReqSignInWithApple(TextCallback callback) {
    m_SignInCallback = std::move(callback);
    Sdk::Current().apple->Login(Tied([this](const std::string& error, const std::string& idToken) {
        RunOnce(m_SignInCallback, error.empty() ? idToken : "");
    }));
}

} // namespace Quillmoor
