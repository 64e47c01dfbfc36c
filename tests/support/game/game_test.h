#pragma once

#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "support/basics/log_watch.h"
#include "support/game/running_game.h"
#include "support/web/fault_relay.h"

#include <gtest/gtest.h>

/// A test inside one launch of the whole game, failed by any logged error that it does not take.
class GameTest : public testing::Test, protected LogWatch, protected RunningGame {
protected:
    explicit GameTest(const GameOptions& options = {}) : RunningGame(options) {}

    /// Accepts the log lines that contain `part`, and tells how many there were.
    int TakeLogged(std::string_view part) { return LogWatch::Take(part); }

    /// Runs `act`, while the next call of that server function is done but its reply lost for good, and settles. True
    /// when `act` was and the loss was logged once. Only with `relay`.
    bool LoseTheReplyWhile(std::string_view function, const std::function<bool()>& act) {
        const std::string path = "/functions/" + std::string(function);
        Relay().Break(path, FaultRelay::Fault::LoseForGood);
        const bool isDone = act() && WaitUntil([] { return !NetworkManager::Instance().IsWaiting(); }) && Settle();
        Relay().Heal();
        return isDone && TakeLogged(path + " failed") == 1;
    }

    static DataManager& Data() { return DataManager::Instance(); }
    static UserData& Player() { return *Data().UserData(); }
    static int Held(int item) { return Data().GetItemQty(item); }
};
