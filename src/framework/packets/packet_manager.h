#pragma once

#include "framework/objects/singleton.h"
#include "framework/packets/based_packet.h"

#include <deque>

namespace Quillmoor {

/// Runs packets strictly one after another, each starting in the frame after the last one ended.
class PacketManager final : public SingletonSceneObject<PacketManager> {
public:
    /// True as each packet starts, false when the queue falls idle.
    static inline PerRun<Event<bool>> OnConnect;

    void DisposeObject() override;

    void AddPacket(std::shared_ptr<BasedPacket> packet) { m_Queue.push_back(std::move(packet)); }
    /// How a running packet fails and takes the whole queue with it. It calls this in place of its done callback.
    void ResDownloadError(Action callback);

private:
    void Update(float deltaTime) override;
    Routine Run(std::shared_ptr<BasedPacket> packet);
    void ResDownload();

    /// The head stays while it runs.
    std::deque<std::shared_ptr<BasedPacket>> m_Queue;
    bool m_IsDownloading = false;
};

} // namespace Quillmoor
