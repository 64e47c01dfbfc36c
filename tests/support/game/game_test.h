#pragma once

#include "data/data_manager.h"
#include "support/basics/log_watch.h"
#include "support/game/running_game.h"

#include <gtest/gtest.h>

/// A test inside one launch of the whole game, failed by any logged error that it does not take.
class GameTest : public testing::Test, protected LogWatch, protected RunningGame {
protected:
    explicit GameTest(const GameOptions& options = {}) : RunningGame(options) {}

    /// Accepts the log lines that contain `part`, and tells how many there were.
    int TakeLogged(std::string_view part) { return LogWatch::Take(part); }

    static DataManager& Data() { return DataManager::Instance(); }
    static UserData& Player() { return *Data().UserData(); }
    static int Held(int item) { return Data().GetItemQty(item); }
};
