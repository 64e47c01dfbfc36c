#include "platform/media/audio_mixer.h"

#include "platform/media/audio_stream.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

// Its header declares `snd_lib_error_set_local` outside its own C linkage.
extern "C" {
#include <alsa/asoundlib.h>
}

#include <algorithm>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

/// Together they hold enough for a voice at three times its speed.
constexpr int kBuffersPerVoice = 5;
constexpr double kBufferSeconds = AudioMixer::kRefillSeconds;

/// OpenAL mixes a period at a time, and its default of 1024 frames wakes its thread about 90 times a second even when
/// only music plays. Two periods of 2048 hold 93 ms at 44.1 kHz, a little more than its default three of 1024.
/// No voice is sent to an effect, and each of its 256 voices would keep room for two sends.
constexpr std::string_view kOpenAlSettings = "[general]\nperiod_size = 2048\nperiods = 2\nsends = 0\n";

/// OpenAL takes its settings from a file that the environment names. This one lives in memory for the whole run.
int SettleOpenAl() {
    const int file = memfd_create("openal-settings", MFD_CLOEXEC);
    if (file < 0 || write(file, kOpenAlSettings.data(), kOpenAlSettings.size()) != std::ssize(kOpenAlSettings))
        return -1;
    return setenv("ALSOFT_CONF", ("/proc/self/fd/" + std::to_string(file)).c_str(), false);
}

/// OpenAL prints its own failures unless the environment says otherwise, and only before `main` is there no other
/// thread to read that. A player who has set either variable keeps it.
[[maybe_unused]] const int kQuietOpenAl = setenv("ALSOFT_LOGLEVEL", "0", false) + SettleOpenAl();

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, va_list) {}

} // namespace

struct AudioMixer::Device {
    static std::unique_ptr<AudioMixer> MakeMixer(ALCdevice* handle, const ALCint* settings) {
        if (!handle)
            return nullptr;
        std::unique_ptr<Device> device(new Device{handle, alcCreateContext(handle, settings)});
        if (!device->context || !alcMakeContextCurrent(device->context))
            return nullptr;
        return std::unique_ptr<AudioMixer>(new AudioMixer(std::move(device)));
    }

    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(handle);
    }

    ALCdevice* handle;
    ALCcontext* context;
};

/// A source that plays from a short queue of buffers.
class AudioMixer::Voice {
public:
    explicit Voice(const Sound& sound) : m_Stream(sound) {
        alGenSources(1, &m_Source);
        alSourcei(m_Source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        Adjust(sound.controls);
    }

    ~Voice() {
        alSourceStop(m_Source);
        DropPlayedBuffers();
        alDeleteSources(1, &m_Source);
    }

    [[nodiscard]] bool IsPaused() const { return m_IsPaused; }
    [[nodiscard]] bool HasEnded() const { return !m_IsPaused && Get(AL_BUFFERS_QUEUED) == 0; }

    void Adjust(const VoiceControls& controls) {
        alSourcef(m_Source, AL_GAIN, controls.volume);
        alSourcef(m_Source, AL_PITCH, controls.pitch);
        m_IsPaused = controls.isPaused;
        if (m_IsPaused)
            alSourcePause(m_Source);
        Refill();
    }

    void Refill() {
        if (m_IsPaused)
            return;
        // Read first: a source that ran dry after its buffers were counted would play them again.
        const bool wasPlaying = Get(AL_SOURCE_STATE) == AL_PLAYING;
        DropPlayedBuffers();
        while (Get(AL_BUFFERS_QUEUED) < kBuffersPerVoice && QueueBuffer()) {
        }
        if (!wasPlaying)
            alSourcePlay(m_Source);
    }

private:
    [[nodiscard]] int Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(m_Source, property, &value);
        return value;
    }

    void DropPlayedBuffers() {
        for (int count = Get(AL_BUFFERS_PROCESSED); count > 0; --count) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(m_Source, 1, &buffer);
            alDeleteBuffers(1, &buffer);
        }
    }

    bool QueueBuffer() {
        const std::vector<std::int16_t> samples = m_Stream.Read(kBufferSeconds);
        if (samples.empty())
            return false;
        ALuint buffer = 0;
        alGetError();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                     m_Stream.SampleRate());
        alSourceQueueBuffers(m_Source, 1, &buffer);
        if (alGetError() == AL_NO_ERROR)
            return true;
        alDeleteBuffers(1, &buffer);
        return false;
    }

    AudioStream m_Stream;
    ALuint m_Source = 0;
    bool m_IsPaused = false;
};

std::unique_ptr<AudioMixer> AudioMixer::OpenSoundCard() {
    // ALSA prints a line for each place in which it finds no card.
    snd_lib_error_set_local(IgnoreAlsaMessage);
    return Device::MakeMixer(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioMixer> AudioMixer::OpenInMemory() {
    constexpr ALCint kFormat[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};
    return Device::MakeMixer(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

AudioMixer::AudioMixer(std::unique_ptr<Device> device) : m_Device(std::move(device)) {}

AudioMixer::~AudioMixer() = default;

void AudioMixer::Start(VoiceId voice, const Sound& sound) {
    m_Voices[voice] = std::make_unique<Voice>(sound);
}

void AudioMixer::Adjust(VoiceId voice, const VoiceControls& controls) {
    if (const auto found = m_Voices.find(voice); found != m_Voices.end())
        found->second->Adjust(controls);
}

void AudioMixer::Stop(VoiceId voice) {
    m_Voices.erase(voice);
}

bool AudioMixer::Refill() {
    for (const auto& [id, voice] : m_Voices)
        voice->Refill();
    std::erase_if(m_Voices, [](const auto& entry) { return entry.second->HasEnded(); });
    return std::ranges::any_of(m_Voices, [](const auto& entry) { return !entry.second->IsPaused(); });
}

void AudioMixer::SetIdle(bool isIdle) {
    if (isIdle == m_IsIdle)
        return;
    m_IsIdle = isIdle;
    if (isIdle)
        alcDevicePauseSOFT(m_Device->handle);
    else
        alcDeviceResumeSOFT(m_Device->handle);
}

void AudioMixer::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(m_Device->handle, samples.data(),
                         static_cast<ALCsizei>(samples.size() / AudioStream::kChannels));
}
