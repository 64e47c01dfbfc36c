/*
 * Events are sent through the managers, and the tests compare what arrives at the scripted
 * backend, social and attribution services. Some events leave at once and others wait in a queue
 * that is emptied over time, so the order of arrival can differ from the order of sending. The
 * remaining tests cover the reuse of a login token and the start of the vendor's services,
 * including its failures.
 */
#include "services/ads_manager.h"
#include "services/attribution_manager.h"
#include "services/event_manager.h"
#include "services/init_game_services.h"
#include "services/social_manager.h"
#include "services_test.h"

namespace {

using namespace Quillmoor;
using enum EventManager::kEVENT_NAME;

class Analytics : public ServicesTest {
protected:
    void StartSocial() {
        SocialManager::Instance().Initialization("app");
        // The frame lets the start take effect. An event sent before it reaches the backend but
        // not the social service, as COSTUME_CLICK shows below.
        Frame();
    }

    static std::vector<std::string> Names(const std::vector<LoggedEvent>& events) {
        std::vector<std::string> names;
        for (const LoggedEvent& event : events)
            names.push_back(event.name);
        return names;
    }
};

TEST_F(Analytics, EventsGoToBothServicesButTheSocialSdkMustHaveStarted) {
    // A local type with this one member is accepted, so the episode events need nothing but
    // DIRECTION_FILE from their argument.
    const struct { std::string DIRECTION_FILE = "EPISODE_1"; } episode;
    EventManager& events = EventManager::Instance();
    events.AppEvent(COSTUME_CLICK);
    StartSocial();
    events.AppEvent(MISSION_CLICK);
    events.EpisodeClearAppEvent(episode);
    events.EpisodeSelectAppEvent(episode);
    // Ignoring ads is what turns the ending of the select event from NON into PAYER.
    AdsManager::Instance().SetAdsIgnore(true);
    events.EpisodeSelectAppEvent(episode);
    Wait(5);

    EXPECT_THAT(Names(script.backend.events), ElementsAre("COSTUME_CLICK", "MISSION_CLICK", "EPISODE_1",
                                                          "EPISODE_1_SELECT_NON", "EPISODE_1_SELECT_PAYER"));
    // MISSION_CLICK was sent first but arrives last, because it is queued while the episode events
    // go out directly.
    EXPECT_THAT(Names(script.social.events),
                ElementsAre("EPISODE_1", "EPISODE_1_SELECT_NON", "EPISODE_1_SELECT_PAYER", "MISSION_CLICK"));
}

TEST_F(Analytics, QueuedEventsArePacedAndALongFrameCarriesOver) {
    StartSocial();
    // The idle time must not count towards the pace. If it did, the first frame below would
    // already send an event.
    Wait(10);
    for (int i = 0; i < 5; ++i)
        SocialManager::Instance().LogAppEvent(MISSION_CLICK, 0, {}, false);

    std::vector<std::size_t> sent;
    // The frames add up to 1.1, 1.3, 4.3, 4.3, 4.3 and 4.9 seconds. The long third frame covers
    // two more sends, but one frame sends one event at most, so the other follows in the empty
    // fourth frame. The fifth frame has no time left over, and the fifth event is still queued at
    // the end.
    for (const float frameTime : {1.1f, 0.2f, 3.f, 0.f, 0.f, 0.6f}) {
        Frame(frameTime);
        sent.push_back(script.social.events.size());
    }
    EXPECT_THAT(sent, ElementsAre(0, 1, 2, 3, 3, 4));
}

TEST_F(Analytics, AHeldLoginTokenIsReused) {
    for (int i = 0; i < 2; ++i) {
        SocialManager::Instance().Authenticate(Note());
        // The inner quotes come from PrintToString, which prints a string with them.
        EXPECT_THAT(Seen(), ElementsAre("\"facebook-token\""));
    }
    EXPECT_EQ(script.social.logIns, 1);
}

TEST_F(Analytics, AttributionStartsAsItsSettingsSayAndSendsTextParameters) {
    AddResource("AttributionSetting.json", R"({"m_AppToken": "T", "m_IsSandboxMode": true})");
    AttributionManager& attribution = AttributionManager::Instance();
    attribution.Initialization();
    EXPECT_EQ(script.attribution.started->appToken, "T");
    EXPECT_EQ(script.attribution.started->environment, AttributionConfiguration::Environment::Sandbox);
    EXPECT_EQ(script.attribution.started->logLevel, AttributionConfiguration::LogLevel::Suppress);

    attribution.Event("queued", {{"n", 2}}, false);
    // The last argument sends the event past the queue, so "now" arrives before "queued" although
    // it was raised later.
    attribution.Event("now", {}, true);
    Wait(0.2f);
    EXPECT_THAT(script.attribution.events,
                ElementsAre(testing::Pair("now", IsEmpty()), testing::Pair("queued", TextParameters{{"n", "2"}})));
}

TEST_F(Analytics, TheVendorsServicesStartOnceAndNeverStopTheGame) {
    InitGameServices::OnInitCompleted->Subscribe(this, Note("completed"));
    InitGameServices::OnInitFaulted->Subscribe(this, Note("faulted"));
    script.vendor.exception = "no licence";
    InitGameServices::Instance().Initialization();
    // The exception is logged and raises neither event. The list read further down spans this
    // attempt too and holds a single "faulted".
    EXPECT_EQ(TakeLogged("no licence"), 1);

    script.vendor.exception = "";
    script.vendor.result = TaskResult::Faulted;
    InitGameServices::Instance().Initialization();
    EXPECT_THAT(Seen(), ElementsAre("faulted"));

    script.vendor = {};
    InitGameServices::Instance().Initialization();
    // After a success another call does nothing. The failures above did not count as a start, or
    // "completed" would be missing.
    InitGameServices::Instance().Initialization();
    EXPECT_THAT(Seen(), ElementsAre("completed"));
}

} // namespace
