/*
 * Brings up the data layer in the order its parts need: texts and stub panels, the layers built on
 * them, then the server's configuration, whose bundle version LoadTables uses to fetch the tables.
 * The stubs carry a component that adds each notification's name to one shared log, which
 * TakeHeard empties and SignIn waits on. The scripted accounts and functions take over only after
 * all this, so the setup itself still talks to the server.
 */
#include "data_fixture.h"

#include "base/text.h"
#include "data/upward.h"
#include "framework/bundles/bundle_manager.h"
#include "platform/scene/register.h"
#include "services/ui_network_progress.h"

using namespace Constants;
using namespace Quillmoor;

namespace {

PerRun<std::string> heard;

class Listener : public QLayer {
    void Notify(Enum value) override { heard->append(value.name).append(" "); }

    BOOST_DESCRIBE_CLASS(Listener, (QLayer), (), (), ())
};
REGISTER_COMPONENT(Listener);

constexpr std::string_view kTexts = R"([
    {"INDEX":318,"SCRIPT":{"ENGLISH":"Kit"}}, {"INDEX":2046,"SCRIPT":{"ENGLISH":"Too few gems"}},
    {"INDEX":7000,"SCRIPT":{"ENGLISH":"Parcel"}}, {"INDEX":7001,"SCRIPT":{"ENGLISH":"Here is {0}"}},
    {"INDEX":7012,"SCRIPT":{"ENGLISH":"Done"}}, {"INDEX":999999,"SCRIPT":{"ENGLISH":"In use elsewhere"}}])";

} // namespace

DataTest::DataTest() {
    UseHttpBackend(sdk, ServiceSettings::AtServer(server.Address()));
    TextManager::Instance().LoadBundleTextFile(kTexts);
    for (const std::string_view path : {kTEMPLATE_UI_TITLE, kTEMPLATE_UI_COMMON_TOP_BAR, kTEMPLATE_UI_SHOP})
        AddResource(std::string(path) + ".xml", "<Panel component='Listener'/>");
    Layers().Push<UITitle>(kTEMPLATE_UI_TITLE);
    Layers().Push<UITopBar>(kTEMPLATE_UI_COMMON_TOP_BAR);
    Layers().Push<UINetworkProgress>(kTEMPLATE_UI_COMMON_NETWORK_PROGRESS);

    Network().ReqGetServerData({});
    EXPECT_TRUE(WaitUntil([] { return Data().ServerData() != nullptr; }));
    LoadTables();
}

void DataTest::LoadTables() {
    using Result = BundleManager::kRESULT_TYPE;
    BundleManager& bundles = BundleManager::Instance();
    bundles.Initialization(Data().ServerData()->VERSION.BUNDLE_VERSION, true, sdk.settings.contentRoot);
    bundles.ReqBundleData("BundleData.json", false, [&bundles](Result result) {
        if (result == Result::NeedToAll)
            bundles.ReqBundleDownload({});
    });
    EXPECT_TRUE(WaitUntil([&] { return bundles.GetLoadPacketCount() > 0; }));
    bundles.ReqBundleLoad({});
    // The bundle alone is not enough: the progress layer has to be gone too, so that no test
    // starts with a request under way.
    EXPECT_TRUE(WaitUntil([&] { return bundles.FindBundle("scripts") && !IsBusy(); }));
    Tables().LoadDefaultBundles();
}

std::string DataTest::TakeHeard() {
    return std::string(Trim(std::exchange(*heard, {})));
}

bool DataTest::IsBusy() {
    return Layers().IsActive<UINetworkProgress>();
}

std::string DataTest::SignIn(LoginType type) {
    TakeHeard();
    Network().ReqSignIn(type);
    EXPECT_TRUE(WaitUntil([] { return heard->find("SignIn") != std::string::npos; }));
    const std::string names = TakeHeard();
    // From "CheckNewMail SignInSuccess" this keeps "SignInSuccess". With a single name there is no
    // space to find, and npos + 1 wraps to 0, which keeps it whole.
    return names.substr(names.rfind(' ') + 1);
}

ScriptedDataTest::ScriptedDataTest() {
    // The scripts are part of sdk, so the shared pointers get deleters that do nothing.
    sdk.auth = {&sdk.script.auth, [](BackendAuth*) {}};
    sdk.functions = {&sdk.script.functions, [](BackendFunctions*) {}};
}

void ScriptedDataTest::Answer(std::optional<std::string> reply) {
    calls.back().complete(std::move(reply));
    Frame();
}
