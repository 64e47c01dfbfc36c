#pragma once

#include "platform/media/audio_output.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class AudioMixer;

/// The sound card. A thread of its own opens it and keeps it fed, so no frame waits for it and a slow frame leaves no
/// gap. While nothing sounds, thread and card sleep. Without a card the game is silent.
class DesktopAudio final : public AudioOutput {
public:
    DesktopAudio();
    ~DesktopAudio() override;

    void Start(VoiceId voice, const Sound& sound) override;
    void Adjust(VoiceId voice, const VoiceControls& controls) override;
    void Stop(VoiceId voice) override;

private:
    using Order = std::function<void(AudioMixer&)>;

    void Post(Order order);
    std::vector<Order> AwaitOrders(bool untilRefill);
    void Run();
    void Serve(AudioMixer& mixer);

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::vector<Order> m_Orders;
    std::atomic<bool> m_IsClosing = false;
    std::thread m_Thread;
};
