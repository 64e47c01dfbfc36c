// A random player against a faulty network. Each seed is one device's life, over several launches.
//
//     QUILLMOOR_RANDOM_SEEDS=100-199   other seeds, or one
//     QUILLMOOR_RANDOM_INPUTS=5000     inputs for each seed
//     QUILLMOOR_RANDOM_TRACE=1         prints every input

#include "base/record.h"
#include "base/text.h"
#include "data/network/network_manager.h"
#include "game/random/random_player.h"
#include "support/game/game_test.h"
#include "support/scripted_sdk.h"

#include <nlohmann/json.hpp>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr int kFirstGift = 500;
constexpr int kFirstPuzzlePiece = 700;
constexpr int kGiftsAndPieces = 9;

using Holdings = std::map<int, int>;

std::string Setting(const char* name, const char* usual) {
    const char* value = std::getenv(name);
    return value ? value : usual;
}

auto Seeds() {
    const std::string range = Setting("QUILLMOOR_RANDOM_SEEDS", "1-9");
    return testing::Range(std::stoi(range), std::stoi(range.substr(range.find('-') + 1)) + 1);
}

Holdings HeldByClient() {
    Holdings held;
    if (const UserData* player = DataManager::Instance().UserData()) {
        for (const ItemQtyData& item : player->ITEM) {
            if (item.QTY != 0)
                held[item.ITEM_CODE] = item.QTY;
        }
    }
    return held;
}

/// Asks past the game, which hears nothing of the reply.
Holdings HeldOnServer(RunningGame& game) {
    std::string reply;
    const Json request = NetworkManager::Instance().GetDefaultNode(Constants::kAPI_TYPE_USER_GET_ALL);
    game.Outside().functions->Call("user", request.dump(), [&](const auto& text) { reply = text.value_or(""); });
    MainQueue::Current().WaitForWork(60);

    Holdings held;
    const Json record = Json::parse(reply);
    for (const Json& item : record.at("ITEM")) {
        if (item.at("QTY") != 0)
            held[item.at("ITEM_CODE")] = item.at("QTY");
    }
    return held;
}

class RandomPlay : public testing::TestWithParam<int> {
protected:
    RandomPlay() {
        m_Options.locale = m_Dice.Pick({"en_GB", "en_GB", "ko_KR", "de_DE", "ja_JP", "ru_RU", "fi_FI"});
        m_Options.screenSize = m_Dice.Pick<Vec2>({{720, 1280}, {720, 1560}, {1080, 2640}, {900, 700}});
        m_Options.drawnSamples = m_Dice.OneIn(3);
        if (m_Dice.OneIn(2)) {
            m_Options.extraItems = {{Constants::kITEM_CASH, 5000}, {Constants::kITEM_TICKET, 10}};
            for (int i = 0; i < kGiftsAndPieces; ++i)
                m_Options.extraItems[kFirstGift + i] = m_Options.extraItems[kFirstPuzzlePiece + i] = 2;
        }
    }

    /// Takes the account far into the story, with no faults.
    void MakeLateAccount() {
        const LogWatch log;
        // The last episode cleared, and the uniform that the next one asks for.
        const auto [episode, uniform] = m_Dice.Pick<std::pair<int, int>>({{101, 401},
                                                                          {102, 401},
                                                                          {105, 401},
                                                                          {109, 402},
                                                                          {112, 403},
                                                                          {114, 403},
                                                                          {118, 401},
                                                                          {118, 402},
                                                                          {120, 401}});
        m_Options.extraItems[uniform] = 1;
        RunningGame game(m_Options);
        ASSERT_TRUE(game.ReachLobby(episode));
        if (!m_Dice.OneIn(3)) {
            game.Await([uniform = uniform](Action done) {
                NetworkManager::Instance().ReqEquipCostume(static_cast<int>(kCHARACTER::Player), uniform,
                                                           std::move(done));
            });
        }
        m_Clock = game.Phone().Now();
    }

    /// Plays under faults, then stops them and goes to the lobby. The player may quit at any point.
    void Launch(int inputs) {
        LogWatch log;
        RunningGame game(m_Options);
        game.Phone().now = std::max(game.Phone().now, m_Clock);
        Faults faults(game, m_Dice);
        Play(game, faults, inputs);
        m_Clock = game.Phone().Now();
        // A forged record may name a scene that the story lacks, an item or a character that has no picture, or a
        // mission that the table lacks.
        if (faults.HasForged()) {
            log.Take("The story has no next episode");
            log.Take(" has no sprite ");
            log.Take("The table has no mission ");
        }
    }

    void Play(RunningGame& game, Faults& faults, int inputs) {
        RandomPlayer player(game, faults, m_Dice, m_Memory);

        const bool isFaulty = inputs > 0;
        faults.SetShare(isFaulty ? m_Dice.Pick({3, 6, 6, 20}) : 0);
        if (m_Dice.OneIn(4))
            faults.AllowForgeries();
        for (; inputs > 0 && !game.Phone().IsQuitting(); --inputs) {
            player.Play();
            for (const auto& [item, quantity] : faults.HasForged() ? Holdings() : HeldByClient())
                ASSERT_GT(quantity, 0) << "of item " << item;
        }
        if (game.Phone().IsQuitting())
            return;

        faults.SetShare(0);
        // A game that learns of its account's deletion only from a refusal says so and ends.
        ASSERT_TRUE(player.FindLobby() || (faults.HasSeenDeletion() && game.Phone().IsQuitting()))
            << "No way to the lobby from " << testing::PrintToString(OpenLayers());
        if (!faults.HasForged() && !faults.HasSeenDeletion()) {
            // Any reply brings what the lost ones held.
            if (isFaulty)
                game.Await([](Action done) { NetworkManager::Instance().ReqTutorialClear(std::move(done)); });
            EXPECT_EQ(HeldByClient(), HeldOnServer(game));
        }
    }

    void TearDown() override {
#ifdef __SANITIZE_ADDRESS__
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
        std::printf("%d inputs; layers:", m_Memory.inputs);
        for (const auto& [layer, inputs] : m_Memory.layers)
            std::printf(" %s=%d", layer.c_str(), inputs);
        std::printf("\n");
        if (!HasFailure())
            return;
        for (const std::string& input : m_Memory.trail)
            std::printf("  %s\n", input.c_str());
        std::printf("Repeat it with QUILLMOOR_RANDOM_SEEDS=%d QUILLMOOR_RANDOM_INPUTS=%d\n", GetParam(), m_Inputs);
    }

    const int m_Inputs = std::stoi(Setting("QUILLMOOR_RANDOM_INPUTS", "2500"));
    TempFolder m_Folder;
    Dice m_Dice{static_cast<std::uint64_t>(GetParam())};
    GameOptions m_Options{.dataFolder = m_Folder.Path(), .seed = static_cast<std::uint64_t>(GetParam())};
    RandomPlayer::Memory m_Memory;
    /// Where the last launch left the device's clock.
    std::int64_t m_Clock = 0;
};

TEST_P(RandomPlay, NeverBreaksTheGameNorStrandsThePlayer) {
    constexpr int kLongestLaunch = 2500;
    if (GetParam() % 3 != 1)
        MakeLateAccount();
    while (m_Memory.inputs < m_Inputs && !HasFailure())
        Launch(std::min(1 + m_Dice.Below(kLongestLaunch), m_Inputs - m_Memory.inputs));
    if (!HasFailure())
        Launch(0);
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, Seeds(), testing::PrintToStringParamName());

} // namespace
