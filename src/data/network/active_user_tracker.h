#pragma once

#include "framework/objects/singleton.h"

/// Tells the server once a minute that the player is there, without the busy overlay.
class ActiveUserTracker final : public Quillmoor::SingletonSceneObject<ActiveUserTracker> {
public:
    /// Reports when one is due and none is in flight. The tracker calls it each second by itself.
    void CheckActiveTime();

private:
    void Update(float deltaTime) override;
    Routine ReqUpdateUserData(std::int64_t dt);

    float m_Tick = 0;
    bool m_IsNetworkConnect = false;
};
