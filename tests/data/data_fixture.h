#pragma once

#include "base/record.h"
#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/table_manager.h"
#include "support/backend/small_game.h"
#include "support/framework_test.h"
#include "support/scripted_sdk.h"

using LoginType = SettingData::kLOGIN_TYPE;

/// The data layer with the small game's tables and configuration from the real server, and nobody signed in. A title
/// and a top bar are open, and they and the shop write down what they hear.
class DataTest : public FrameworkTest {
protected:
    DataTest();

    static DataManager& Data() { return DataManager::Instance(); }
    static NetworkManager& Network() { return NetworkManager::Instance(); }
    static TableManager& Tables() { return TableManager::Instance(); }

    /// The names of the notifications since the last call, with spaces between.
    static std::string TakeHeard();
    [[nodiscard]] static bool IsBusy();

    /// Gives what the title heard.
    std::string SignIn(LoginType type = LoginType::Guest);

    SmallGameServer server;
    ScriptedSdk sdk;

private:
    void LoadTables();
};

/// The same with scripted accounts and server functions.
class ScriptedDataTest : public DataTest {
protected:
    ScriptedDataTest();

    static void SetPlayer(std::string_view record) { Data().SetUserData(*ParseJson(record), LoginType::Guest); }
    static void Merge(std::string_view reply) { Network().ResUpdateUserData(*ParseJson(reply), false, {}); }

    /// Completes the latest call.
    void Answer(std::optional<std::string> reply);

    std::vector<ScriptedFunctions::Request>& calls = sdk.script.functions.calls;
};
