/*
 * Drives the game the way a reader would, by tapping whatever the screen offers. The methods that
 * read on all go through `ReadUntil` and differ only in the condition they hand it.
 */
#include "story_play_test.h"

#include "data/network/network_manager.h"

#include <algorithm>

bool StoryPlayTest::BeginNext() {
    Story().EnterStory(HideLobby);
    return Reach("UIStoryLogo") && Reach("UIStoryOption");
}

bool StoryPlayTest::BeginSecondRound() {
    return ReachLobby() && Await([](Action done) { NetworkManager::Instance().ReqResetStory(std::move(done)); }) &&
           BeginNext();
}

bool StoryPlayTest::ReadUntil(const std::function<bool()>& condition) {
    constexpr int kMostSteps = 2000;
    constexpr float kOptionsFadeIn = 0.3f;
    for (int step = 0; step < kMostSteps; ++step) {
        // The options get time to fade in before the condition is tested, so a condition may ask
        // for their text.
        if (IsChoosing())
            Wait(kOptionsFadeIn);
        if (condition())
            return true;
        // A popup's button comes before an option, and an option before the stage. With none of
        // them on offer, one frame passes.
        if (CanTap("Confirm"))
            Tap("Confirm");
        else if (IsChoosing())
            Tap("Option", 0);
        else if (TopLayer() == "UIStoryOption")
            TapStage();
        else
            Frame();
    }
    return false;
}

bool StoryPlayTest::ReadToRecord(int index) {
    return ReadUntil([index] { return Story().GetCurrentIndex() == index; });
}

bool StoryPlayTest::ReadToOption(std::string_view text) {
    return ReadUntil([&] { return IsChoosing() && ShowsText(text); });
}

bool StoryPlayTest::Took(int selectIndex) {
    return std::ranges::count(Story().GetSelectIndexs(), selectIndex) == 1;
}

int StoryPlayTest::CountShown(std::string_view name) {
    int count = 0;
    Scene::Current().Root().ForEach(
        [&](const Node& node) { count += node.IsActiveInHierarchy() && node.Name() == name; });
    return count;
}

std::shared_ptr<void> StoryPlayTest::CutOffServer() {
    const auto dead = std::make_shared<ScriptedFunctions>();
    dead->replies["story"] = dead->replies["shop"] = std::nullopt;
    // The pointer holds null, yet its deleter still runs when the last copy goes, and puts the
    // live functions back.
    return {nullptr, [this, live = std::exchange(Outside().functions, dead)](void*) { Outside().functions = live; }};
}
