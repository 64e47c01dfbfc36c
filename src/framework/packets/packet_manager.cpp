#include "framework/packets/packet_manager.h"

namespace Quillmoor {

void PacketManager::DisposeObject() {
    OnConnect->Raise(false);
    OnConnect->Clear();
    m_Queue.clear();
    SingletonSceneObject::DisposeObject();
}

void PacketManager::ResDownloadError(Action callback) {
    m_Queue.clear();
    OnConnect->Raise(false);
    m_IsDownloading = false;
    RunOnce(callback);
}

void PacketManager::Update(float) {
    if (m_IsDownloading || m_Queue.empty())
        return;
    m_IsDownloading = true;
    OnConnect->Raise(true);
    StartRoutine(Run(m_Queue.front()));
}

// Holding the packet here lets it outlive its routine, which goes on after the packet has left the queue.
Routine PacketManager::Run(std::shared_ptr<BasedPacket> packet) {
    const Action done = [this, running = packet.get()] {
        if (!m_Queue.empty() && m_Queue.front().get() == running)
            ResDownload();
    };
    Routine execution = packet->Execute(done);
    co_await execution;
}

void PacketManager::ResDownload() {
    m_Queue.front()->DisposePacket();
    m_Queue.pop_front();
    if (m_Queue.empty())
        OnConnect->Raise(false);
    m_IsDownloading = false;
}

} // namespace Quillmoor
