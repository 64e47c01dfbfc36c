#pragma once

#include "game/random/faults.h"

#include <deque>

/// Plays one launch with no plan: taps, drags, types, presses back, goes away and lets time pass. It favours the
/// controls that it has tried least, and taps an episode on for long enough to finish it.
class RandomPlayer {
public:
    /// What it keeps from launch to launch.
    struct Memory {
        /// By control.
        std::map<std::string, int> taps;
        /// For how many inputs each layer has been open.
        std::map<std::string, int> layers;
        /// The last inputs, for a failure's report.
        std::deque<std::string> trail;
        int inputs = 0;
    };

    RandomPlayer(RunningGame& game, Faults& faults, Dice& dice, Memory& memory)
        : m_Game(game), m_Faults(faults), m_Dice(dice), m_Memory(memory) {}

    /// Makes one input.
    void Play();
    /// Looks for the lobby, with nothing over it, as a player would who does not want to quit. False when it gives up.
    [[nodiscard]] bool FindLobby();

private:
    void Note(const std::string& input);
    void Pass(float seconds);
    Vec2 AnyPoint();
    std::optional<Harness::Target> PickTarget();
    void Tap(const Harness::Target& target);
    void PressBackKey();

    void TapTarget();
    void TapAnywhere();
    void ReadOn();
    void Back();
    void Drag();
    void HoldAndGoBack();
    void Scroll();
    void Type();
    void GoAway();
    void Idle();

    RunningGame& m_Game;
    Faults& m_Faults;
    Dice& m_Dice;
    Memory& m_Memory;
};
