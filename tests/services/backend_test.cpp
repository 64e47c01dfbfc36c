/*
 * Sign-in, linking, push topics and event logging of the backend manager are run against scripted
 * services. The fixture notes the busy and idle signals next to the callbacks' answers, so a list
 * without "busy" proves that a request was answered without a wait. Each test changes the scripted
 * results between requests and reads the list after each of them.
 */
#include "services/backend_manager.h"

#include "framework/text/localization_settings.h"
#include "services_test.h"

namespace {

using namespace Quillmoor;

class Backend : public ServicesTest {
protected:
    Backend() { Watch(*BackendManager::OnConnect); }

    BackendManager& backend = BackendManager::Instance();
};

TEST_F(Backend, TheDependencyCheckAnswersInAFrameAndSucceedsOnlyOnce) {
    script.backend.dependencies = TaskResult::Faulted;
    backend.CheckAndFixDependenciesAsync(Note());
    // No frame has run yet, so the answer must still be outstanding.
    EXPECT_THAT(Seen(0), IsEmpty());
    EXPECT_THAT(Seen(), ElementsAre("false"));

    script.backend.dependencies = TaskResult::Completed;
    backend.CheckAndFixDependenciesAsync(Note());
    EXPECT_THAT(Seen(), ElementsAre("true"));
    backend.CheckAndFixDependenciesAsync(Note());
    // A success is remembered. The third request is answered within the call, and the service has
    // been asked only twice.
    EXPECT_THAT(Seen(0), ElementsAre("true"));
    EXPECT_EQ(script.backend.checks, 2);
}

TEST_F(Backend, AValidSignInIsReusedWhateverKindIsAskedFor) {
    EXPECT_EQ(backend.GetUUID(), "");
    backend.SignInGuest(Note());
    EXPECT_THAT(Seen(), ElementsAre("busy", "idle", "Success"));
    EXPECT_EQ(backend.GetUUID(), "test-user");

    backend.SignInWithFacebook(Note());
    // The guest's sign-in is still valid, so the request succeeds without a wait and without a
    // Facebook login.
    EXPECT_THAT(Seen(), ElementsAre("Success"));
    EXPECT_EQ(script.social.logIns, 0);

    // With the reload failing, the held sign-in no longer counts as valid, and the same request
    // now goes through Facebook.
    script.auth.reloadResult = TaskResult::Faulted;
    backend.SignInWithFacebook(Note());
    EXPECT_THAT(Seen(), ElementsAre("busy", "idle", "Success"));
    EXPECT_EQ(script.auth.lastCredential.provider, "facebook");
    EXPECT_EQ(script.auth.lastCredential.token, "facebook-token");
}

TEST_F(Backend, ARefusalIsCancelAndAFailedTaskIsFailure) {
    script.games.playerAccepts = false;
    backend.SignInWithGoogle(Note());
    EXPECT_THAT(Seen(), ElementsAre("busy", "idle", "Cancel"));

    // A login error from the social service is reported as Cancel, just like the player's refusal
    // above. Failure is kept for the backend's own task, even when that task ends as Canceled.
    script.social.logInError = "no network";
    backend.SignInWithFacebook(Note());
    EXPECT_THAT(Seen(), ElementsAre("busy", "idle", "Cancel"));

    for (const TaskResult result : {TaskResult::Faulted, TaskResult::Canceled}) {
        script.auth.result = result;
        backend.SignInGuest(Note());
        EXPECT_THAT(Seen(), ElementsAre("busy", "idle", "Failure"));
    }
}

TEST_F(Backend, TheIdentityTokenIsWaitedForTenSeconds) {
    // Without a token the manager keeps waiting. At 9.9 seconds it is still busy, and the next
    // twelve frames take it past ten.
    script.games.localUserIdToken = "";
    backend.SignInWithGoogle(Note());
    Wait(9.9f);
    EXPECT_THAT(Seen(0), ElementsAre("busy"));
    EXPECT_THAT(Seen(12), ElementsAre("idle", "Failure"));
    // Giving up also ends the games session, so the next attempt starts from the beginning.
    EXPECT_FALSE(script.games.isAuthenticated);

    backend.SignInWithGoogle(Note());
    Wait(4);
    // The token turns up after four seconds, well within the limit, and must be noticed within two
    // frames.
    script.games.idToken = "late";
    EXPECT_THAT(Seen(2), ElementsAre("busy", "idle", "Success"));
    EXPECT_EQ(script.auth.lastCredential.token, "late");
}

TEST_F(Backend, LinkingAddsAProviderToTheAccount) {
    // Sets the account directly, which spares the test a sign-in and its entries in the list.
    script.auth.user = BackendUser{"guest"};
    backend.LinkWithGoogle(Note());
    EXPECT_THAT(Seen(), ElementsAre("busy", "idle", "true"));
    backend.LinkWithApple(Note());
    EXPECT_THAT(Seen(), ElementsAre("busy", "idle", "false"));
    script.auth.result = TaskResult::Faulted;
    backend.LinkWithFacebook(Note());
    EXPECT_THAT(Seen(), ElementsAre("busy", "idle", "false"));

    EXPECT_EQ(backend.GetUUID(), "guest");
    // The two failed links must leave no trace, neither in the providers nor in the account's id.
    EXPECT_THAT(backend.GetAuthInstance().CurrentUser()->providerIds, ElementsAre("google"));
}

TEST_F(Backend, OnlyTheCurrentLanguagesTopicIsSubscribed) {
    LocalizationSettings::Instance().SetLanguage("Malay");
    backend.SetPushable(true);
    // Asking twice must not subscribe twice.
    backend.SetPushable(true);
    EXPECT_THAT(script.backend.topics, ElementsAre("Malay"));

    backend.SetPushable(false);
    EXPECT_THAT(script.backend.topics, IsEmpty());
    // The language changes while push is off. Turning push on reads the language afresh, so Malay
    // must not come back.
    LocalizationSettings::Instance().SetLanguage("Korean");
    backend.SetPushable(true);
    EXPECT_THAT(script.backend.topics, ElementsAre("Korean"));
}

TEST_F(Backend, EventParametersAreTypedByTheirText) {
    // "3" becomes a whole number, "2.5" a fraction, and "abc" stays text. The value that is
    // already a number passes unchanged.
    backend.Event("E", {{"z", "3"}, {"y", "2.5"}, {"x", "abc"}, {"w", 0.25}});
    EXPECT_THAT(script.backend.events,
                ElementsAre(LoggedEvent{"E", {{"z", 3}, {"y", 2.5}, {"x", "abc"}, {"w", 0.25}}}));
}

} // namespace
