#pragma once

#include "framework/layers/game_manager.h"
#include "story/story_manager.h"
#include "story/upward.h"
#include "support/game/game_test.h"
#include "support/scripted_sdk.h"

/// The whole game, with a reader who taps through the sample episodes.
class StoryPlayTest : public GameTest {
protected:
    using GameTest::GameTest;

    static StoryManager& Story() { return StoryManager::Instance(); }
    static Quillmoor::GameManager& Layers() { return Quillmoor::GameManager::Instance(); }
    static void HideLobby() { Layers().Hide<UILobby>(); }
    template <class T>
    static T* Shown();

    /// From launch to the first line of the episode that follows `cleared`.
    bool BeginAfter(int cleared) { return ReachLobby(cleared) && BeginNext(); }
    bool BeginNext();
    /// From launch to the prologue's first line, in a second round.
    bool BeginSecondRound();

    /// Taps the middle of the stage, where a cut-in may be.
    void TapStage() { TapAt({0, 200}); }
    /// Taps on, and takes the first option of each choice, until the condition holds.
    bool ReadUntil(const std::function<bool()>& condition);
    bool ReadToRecord(int index);
    /// Until an option of that text is offered.
    bool ReadToOption(std::string_view text);
    bool Choose(std::string_view text) { return TapText(text) && Settle(); }
    /// By the button on screen.
    bool GiveUp() { return Press("GiveUp") && AnswerYes(); }

    [[nodiscard]] bool IsChoosing() { return CanTap("Option"); }
    [[nodiscard]] static bool Took(int selectIndex);
    /// How many nodes of that name are active on the stage.
    [[nodiscard]] static int CountShown(std::string_view name);
    /// Every call of a server function fails while the result is kept.
    [[nodiscard]] std::shared_ptr<void> CutOffServer();
};

/// The first one that is active in the scene.
template <class T>
T* StoryPlayTest::Shown() {
    T* found = nullptr;
    Scene::Current().Root().ForEach([&](Node& node) {
        if (!found && node.IsActiveInHierarchy())
            found = node.Get<T>();
    });
    return found;
}
