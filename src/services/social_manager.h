#pragma once

#include "base/enum_name.h"
#include "framework/objects/singleton.h"
#include "sdk/event_parameters.h"
#include "services/paced_queue.h"

namespace Quillmoor {

struct SocialLogData {
    std::string NAME;
    float VALUE = 0;
    EventParameters PARAMS;
};

/// Wraps the social SDK: the Facebook login token, app events and the studio's page.
class SocialManager final : public SingletonSceneObject<SocialManager> {
public:
    using TokenCallback = std::function<void(const std::string& token)>;

    void Initialization(std::string appId);
    [[nodiscard]] const std::string& AppID() const { return m_AppID; }
    [[nodiscard]] bool IsInitialized() const;

    /// Asks the player only when no token is held. The token is empty when the login failed or was broken off.
    void Authenticate(TokenCallback tokenCallback);
    void SignOut();

    /// Dropped while the SDK is not initialised. Unless `isImmediate` it waits its turn.
    void LogAppEvent(std::string eventName, float value, EventParameters parameters, bool isImmediate);
    void LogAppEvent(Enum event, float value, EventParameters parameters, bool isImmediate);

    /// Opens the studio's page. `callback` runs when the game is next in front again.
    void OpenURL(Action callback);

private:
    static constexpr float kLOG_INTERVAL_SEC = 1.2f;

    void Update(float deltaTime) override;
    void LogIn(const TokenCallback& tokenCallback);

    std::string m_AppID;
    PacedQueue<SocialLogData> m_QueueOfLog{kLOG_INTERVAL_SEC};
};

} // namespace Quillmoor
