/*
 * Loads every clip that two enumerations name from the packed bundles, decodes its first second
 * and checks that it can be heard, so an enum member without a matching file fails by name.
 */
#include "base/enum_name.h"
#include "base/files.h"
#include "base/format.h"
#include "data/constants.h"
#include "platform/io/asset_bundle.h"
#include "platform/media/audio_stream.h"
#include "support/host/host_test.h"

#include <algorithm>

namespace {

class PackedSounds : public HostTest {
protected:
    template <Enumeration Names>
    static void ExpectAllAudible(const char* bundleName, std::string_view pathFormat) {
        constexpr int kAudible = INT16_MAX / 100;
        constexpr double kSecondsHeard = 1;
        const auto bundle = AssetBundle::Open(ProgramRoot() / "content/AOS/1" / bundleName);
        ASSERT_TRUE(bundle);
        for (const EnumMember& member : EnumMembers<Names>()) {
            const auto clip = bundle->Load<AudioClip>(Format(pathFormat, member.name));
            ASSERT_TRUE(clip) << member.name;
            const std::vector<std::int16_t> samples = AudioStream(Sound{.clip = clip}).Read(kSecondsHeard);
            ASSERT_FALSE(samples.empty()) << member.name;
            // A wave that keeps to one side is an offset, not a sound.
            const auto [lowest, highest] = std::ranges::minmax(samples);
            // The smaller of the two swings must pass 327, the whole part of 32767 / 100, so
            // samples from -5000 to 300 fail. Negating as int keeps -32768 in range.
            EXPECT_GT(std::min<int>(-lowest, highest), kAudible) << member.name;
        }
    }
};

TEST_F(PackedSounds, EveryNamedMusicAndEffectCanBeHeard) {
    ExpectAllAudible<kBGM>("bgm", "Assets/Sounds/BGM/{0}.ogg");
    ExpectAllAudible<kSFX>("sfx", "Assets/Sounds/SFX/{0}.wav");
}

} // namespace
