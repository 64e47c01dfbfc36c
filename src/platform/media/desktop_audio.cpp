/*
 * Turns calls into orders on a locked queue, which a single thread carries out on the mixer it
 * opened itself. The mixer therefore needs no lock. The wait for orders is limited to the refill
 * interval until the card is idle, and unlimited after that.
 */
#include "platform/media/desktop_audio.h"

#include "base/log.h"
#include "platform/media/audio_mixer.h"

namespace {

constexpr std::chrono::duration<double> kRefillInterval(AudioMixer::kRefillSeconds);

} // namespace

DesktopAudio::DesktopAudio() : m_Thread([this] { Run(); }) {}

DesktopAudio::~DesktopAudio() {
    {
        // The flag is atomic, yet without the lock it could change between the waiting thread's
        // test and its sleep, and the wake-up would be lost.
        const std::lock_guard lock(m_Mutex);
        m_IsClosing = true;
    }
    m_Wake.notify_one();
    m_Thread.join();
}

void DesktopAudio::Start(VoiceId voice, const Sound& sound) {
    // Captured by copy, since the order runs after this call has returned.
    Post([=](AudioMixer& mixer) { mixer.Start(voice, sound); });
}

void DesktopAudio::Adjust(VoiceId voice, const VoiceControls& controls) {
    Post([=](AudioMixer& mixer) { mixer.Adjust(voice, controls); });
}

void DesktopAudio::Stop(VoiceId voice) {
    Post([=](AudioMixer& mixer) { mixer.Stop(voice); });
}

void DesktopAudio::Post(Order order) {
    const std::lock_guard lock(m_Mutex);
    m_Orders.push_back(std::move(order));
    m_Wake.notify_one();
}

std::vector<DesktopAudio::Order> DesktopAudio::AwaitOrders(bool untilRefill) {
    const auto isCalled = [this] { return m_IsClosing || !m_Orders.empty(); };
    std::unique_lock lock(m_Mutex);
    if (untilRefill)
        m_Wake.wait_for(lock, kRefillInterval, isCalled);
    else
        m_Wake.wait(lock, isCalled);
    // Taking the whole queue lets orders run outside the lock, so `Post` does not wait for the
    // mixer.
    return std::exchange(m_Orders, {});
}

void DesktopAudio::Run() {
    if (const auto mixer = AudioMixer::OpenSoundCard())
        return Serve(*mixer);
    Log::Info("There is no sound card, so the game is silent");
    // Orders are still taken and dropped, or the queue would grow and keep its clips alive.
    while (!m_IsClosing)
        AwaitOrders(false);
}

void DesktopAudio::Serve(AudioMixer& mixer) {
    // The card goes idle only after a whole interval of silence, so that the last sound rings out.
    for (bool wasSounding = false, isIdle = false; !m_IsClosing;) {
        const std::vector<Order> orders = AwaitOrders(!isIdle);
        for (const Order& order : orders)
            order(mixer);
        const bool isSounding = mixer.Refill();
        // The pass that finds the last sound ended still has `wasSounding` set; a following pass
        // without orders makes the card idle.
        isIdle = !isSounding && (isIdle || (!wasSounding && orders.empty()));
        wasSounding = isSounding;
        mixer.SetIdle(isIdle);
    }
}
