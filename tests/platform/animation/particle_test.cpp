/*
 * Checks particles by the pixels they colour, by their number and by whether the system still
 * changes the scene. Make builds a system from attributes with a plain white sprite, so the colour
 * seen is the start colour, and Frame or Wait then moves it on.
 */
#include "swatch_test.h"

#include "base/format.h"
#include "platform/animation/particle_system.h"

namespace {

class Particles : public SwatchTest {
protected:
    ParticleSystem& Make(std::string_view attributes) {
        return *Build(Format(R"(<Particles atlas="Swatches" sprite="white" {0}/>)", attributes))->Get<ParticleSystem>();
    }
};

TEST_F(Particles, ABurstFliesFadesAndComesToRest) {
    ParticleSystem& system = Make(R"(burst="1" life="2" speed="100" direction="90" velocity="50 0" gravity="0 -40"
                                     startSize="10" endScale="5" fadeOut="0.5" startColor="#00ff00")");
    // After 1 second the particle is at x 50 and y 80: 100 from its speed, less 20 from gravity.
    // Half its life has gone, so its size of 10 has grown threefold to 30, and the edge lies 15
    // from the centre.
    Frame(1);
    EXPECT_EQ(SeenAt(50 + 12, 80), kGreen);
    EXPECT_NE(SeenAt(50 + 18, 80), kGreen);
    // At 1.5 seconds it is at 75, 105. The fade takes the second half of its life and is halfway,
    // so about half the green is left.
    Frame(0.5f);
    EXPECT_NEAR(SeenAt(75, 105).g, 128, 16);
    EXPECT_TRUE(system.IsPlaying());

    Frame(0.5f);
    EXPECT_FALSE(system.IsPlaying());
    const auto changes = Scene::Current().ChangeCount();
    Wait(1);
    EXPECT_EQ(Scene::Current().ChangeCount(), changes);

    system.GetNode().SetActive(false);
    system.GetNode().SetActive(true);
    EXPECT_EQ(system.ParticleCount(), 1);
}

TEST_F(Particles, KeepTheirRateAndLeaveTheGamesRandomNumbersAlone) {
    // This number is drawn with the same seed inside the lambda. The last line must draw it again,
    // which fails if the particles have used the game's numbers.
    const float firstNumber = [] {
        const Random sameSeed(HarnessOptions().seed);
        return Random::Value();
    }();
    ParticleSystem& system = Make(R"(rate="8" life="2" area="100 100" prewarm="true")");
    // The steady number is the rate times the life: 8 times 2 is 16, there from the start thanks
    // to prewarm, and later 15 times 2 is 30. One second after Stop, half of those have died.
    EXPECT_NEAR(system.ParticleCount(), 16, 1);
    system.SetRate(15);
    Wait(3);
    EXPECT_NEAR(system.ParticleCount(), 30, 1);
    system.Stop();
    Wait(1);
    EXPECT_NEAR(system.ParticleCount(), 15, 1);
    EXPECT_EQ(Random::Value(), firstNumber);
}

} // namespace
