/*
 * Plays the game by weighted chance. `Play` makes one input and lets some time pass, while
 * `FindLobby` steers towards the lobby from wherever the game is. The acts record themselves
 * through `Note` before they touch the game, so the trail names the layer they were made in. Time
 * goes through `Pass`, which lets the faults act between frames. The tap counts in `m_Memory` draw
 * `PickTarget` towards controls that have been used less.
 */
#include "game/random/random_player.h"

#include "base/format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_field.h"

#include <algorithm>

namespace {

constexpr std::size_t kTrailLength = 25;
/// Waiting goes in frames as long as the window allows, which keeps a run short.
constexpr float kLongFrame = 0.1f;
constexpr int kPatience = 1500;
constexpr std::string_view kPopupButton = "UIPopUpButton";

bool IsReading() {
    return TopLayer() == "UIStoryOption";
}

/// The same for the cells of one list, and different for all else.
std::string PathOf(const Node& node) {
    std::string name = node.Name();
    // Cells such as `Slot1` and `Slot12` both become `Slot` and so share one tap count.
    std::erase_if(name, [](char letter) { return letter >= '0' && letter <= '9'; });
    return node.Parent() ? PathOf(*node.Parent()) + '/' + name : name;
}

/// Low for what throws progress away or is at hand everywhere, high for the ways to more screens.
float Appeal(std::string_view control) {
    static const std::map<std::string_view, float> kAppeal{{"OnTouchSignOut", 0.1f}, {"OnTouchDropAccount", 0.05f},
                                                           {"OnTouchReset", 0.1f},   {"GiveUp", 0.1f},
                                                           {"OnTouchCash", 0.1f},    {"OnTouchTicket", 0.1f},
                                                           {"OnTouchHint", 0.3f},    {"OnTouchSetting", 0.3f},
                                                           {"OnTouchMail", 0.4f},    {"NavLobby", 3},
                                                           {"NavRoom", 2},           {"NavDiary", 2},
                                                           {"OnTouchEnterStory", 3}};
    const auto listed = kAppeal.find(control);
    // Controls not listed weigh 1, so the numbers above are relative to an ordinary button.
    return listed == kAppeal.end() ? 1 : listed->second;
}

} // namespace

void RandomPlayer::Play() {
    struct Habit {
        void (RandomPlayer::*act)();
        int weight;
        int weightInEpisode;
    };
    static constexpr Habit kHabits[]{{&RandomPlayer::TapTarget, 130, 14}, {&RandomPlayer::TapAnywhere, 12, 6},
                                     {&RandomPlayer::ReadOn, 0, 170},     {&RandomPlayer::Back, 16, 1},
                                     {&RandomPlayer::Drag, 16, 2},        {&RandomPlayer::HoldAndGoBack, 4, 1},
                                     {&RandomPlayer::Scroll, 4, 1},       {&RandomPlayer::Type, 2, 1},
                                     {&RandomPlayer::GoAway, 6, 2},       {&RandomPlayer::Idle, 10, 2}};
    // Both columns of weights add up to this and must go on doing so. A smaller sum would let the
    // walk below run off the end of the table, and a larger one would make the last habits rarer.
    constexpr int kAllWeights = 200;

    if (TextField::Open() && m_Dice.OneIn(2)) {
        Type();
    } else {
        const auto weight = IsReading() ? &Habit::weightInEpisode : &Habit::weight;
        const Habit* habit = kHabits;
        // Takes weights off the roll until it falls below 0. Outside an episode a roll of 135
        // leaves 5 after `TapTarget` and -7 after `TapAnywhere`, which is chosen. A weight of 0 is
        // never chosen.
        for (int roll = m_Dice.Below(kAllWeights); (roll -= habit->*weight) >= 0;)
            ++habit;
        (this->*habit->act)();
    }
    // One time in three no frame passes, and the next input comes on top of this one.
    Pass(m_Dice.Pick({0.f, 0.f, 0.1f, 0.1f, 0.2f, 0.4f}));

    if (m_Dice.OneIn(120)) {
        // The list is thrown away: the point is to run the drawing code, which the frames of a
        // test otherwise leave out.
        DrawList list;
        Canvas::Current().Draw(list, {360, 640});
    }
}

bool RandomPlayer::FindLobby() {
    for (int step = 0; step < kPatience && !m_Game.Phone().IsQuitting(); ++step) {
        Pass(0.3f);
        const std::string top = TopLayer();
        // Being in the lobby is not enough. A call still held back could change things after the
        // search has ended.
        if (top == "UILobby" && !m_Faults.IsHoldingBack() && m_Game.CanTap("OnTouchEnterStory"))
            return true;

        // A question is turned down most times, and always where the back key has asked whether to quit.
        const auto no = m_Game.FindTarget(kPopupButton);
        // On these two layers the back key asks whether to quit, so it is not used there and a
        // button is tapped instead.
        const bool mayQuit = top == "UILobby" || top == "UITitle";
        const auto home = mayQuit ? m_Game.FindTarget(top == "UILobby" ? "NavLobby" : "OnTouchStart") : std::nullopt;
        // Name entry and story choices are left out, as always turning their question down would
        // never get past them. The branches below may still tap either answer.
        if (no && !RunningGame::IsOpen("UIInputName") && !RunningGame::IsOpen("UIStoryOption"))
            Tap(*no);
        else if (home && !m_Dice.OneIn(10))
            Tap(*home);
        else if (TextField::Open())
            Type();
        else if (m_Dice.OneIn(20))
            GoAway();
        else if (IsReading() && m_Dice.OneIn(2))
            ReadOn();
        else if (!mayQuit && m_Dice.OneIn(2))
            Back();
        else
            TapTarget();
    }
    return false;
}

void RandomPlayer::Note(const std::string& input) {
    for (const std::string& layer : OpenLayers())
        ++m_Memory.layers[layer];
    m_Memory.trail.push_back(Format("{0} in {1}: {2}", ++m_Memory.inputs, TopLayer(), input));
    // Keeps the last 25 inputs, while `inputs` goes on counting them all.
    if (m_Memory.trail.size() > kTrailLength)
        m_Memory.trail.pop_front();
    if (std::getenv("QUILLMOOR_RANDOM_TRACE"))
        std::fprintf(stderr, "%s\n", m_Memory.trail.back().c_str());
}

void RandomPlayer::Pass(float seconds) {
    // Runs even for 0 seconds, so that due replies arrive without a frame.
    m_Faults.Update();
    // Stopping at half a frame absorbs rounding: 0.3 gives three frames, and the tiny rest left by
    // the subtractions does not add a fourth.
    for (; seconds > kLongFrame / 2 && !m_Game.Phone().IsQuitting(); seconds -= kLongFrame) {
        m_Game.Frame(kLongFrame);
        m_Faults.Update();
    }
}

Vec2 RandomPlayer::AnyPoint() {
    const Vec2 size = Screen::Current().size;
    // The braces fix the order of the two draws, x before y, which keeps a seed repeatable.
    return Harness::ToDesign({m_Dice.Between(0, size.x), m_Dice.Between(0, size.y)});
}

std::optional<Harness::Target> RandomPlayer::PickTarget() {
    const std::vector<Harness::Target> targets = m_Game.Targets();
    std::vector<std::string> paths;
    for (const Harness::Target& target : targets)
        paths.push_back(PathOf(*target.node));

    std::optional<Harness::Target> picked;
    float total = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // A control never tapped divides by 1, one tapped three times by 4.
        const float familiarity = 1.f + m_Memory.taps[paths[i]];
        // Keeps long lists from drowning single buttons: nine cells alike weigh three times one
        // cell together, not nine times.
        const float crowd = std::sqrt(static_cast<float>(std::ranges::count(paths, paths[i])));
        const float weight = Appeal(targets[i].node->Name()) / familiarity / crowd;
        total += weight;
        // Chooses in one pass. The first target is taken for certain, and each later one replaces
        // the pick with the chance of its weight in the total so far. With weights 1 and 3 the
        // second wins three times in four. Without targets the result stays empty.
        if (m_Dice.Between(0, total) <= weight)
            picked = targets[i];
    }
    return picked;
}

void RandomPlayer::Tap(const Harness::Target& target) {
    // Counted and noted before the tap, which may destroy the node.
    ++m_Memory.taps[PathOf(*target.node)];
    const Vec2 point = Harness::ToDesign(target.screenPoint);
    Note(Format("tap {0} at {1:0} {2:0}", target.node->Name(), point.x, point.y));
    m_Game.TapAt(point);
}

void RandomPlayer::TapTarget() {
    const auto target = PickTarget();
    target ? Tap(*target) : Idle();
}

void RandomPlayer::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note(Format("tap {0:0} {1:0}", point.x, point.y));
    m_Game.TapAt(point);
}

void RandomPlayer::ReadOn() {
    // At a choice the stage is left alone and a target is picked, which need not be one of the
    // options.
    if (m_Game.CanTap("Option"))
        return TapTarget();
    Note("tap the stage");
    m_Game.TapAt({0, 0});
}

void RandomPlayer::Back() {
    Note("back");
    PressBackKey();
}

void RandomPlayer::PressBackKey() {
    // Tells a popup that this key press has opened from one that was there before. Only the former
    // is closed again by a second press.
    const bool wasAsking = RunningGame::IsOpen("UIPopUp");
    m_Game.Back();
    // It has asked whether to quit or to give up, which is seldom to be done.
    if (!wasAsking && RunningGame::IsOpen("UIPopUp") && !m_Dice.OneIn(12))
        m_Game.Back();
}

void RandomPlayer::Drag() {
    constexpr int kSteps = 3;
    const auto target = m_Dice.OneIn(2) ? PickTarget() : std::nullopt;
    const Vec2 from = target ? Harness::ToDesign(target->screenPoint) : AnyPoint();
    const Vec2 to = AnyPoint();
    Note(Format("drag {0:0} {1:0} to {2:0} {3:0}", from.x, from.y, to.x, to.y));
    m_Game.PressAt(from);
    // Moves in thirds and reaches `to` before the release, so the game sees a path and not a jump.
    for (int step = 1; step <= kSteps; ++step)
        m_Game.MoveTo(Lerp(from, to, static_cast<float>(step) / kSteps));
    m_Game.Release();
}

void RandomPlayer::HoldAndGoBack() {
    const auto target = PickTarget();
    if (!target)
        return Idle();
    Note("hold " + target->node->Name() + " through the back key");
    m_Game.PressAt(Harness::ToDesign(target->screenPoint));
    // The layer may close while the finger is still down, so the release can come when the held
    // control is gone.
    PressBackKey();
    Pass(m_Dice.Pick({0.f, 0.5f}));
    m_Game.Release();
}

void RandomPlayer::Scroll() {
    Note("wheel");
    const Vec2 point = AnyPoint();
    m_Game.Wheel(point, m_Dice.Between(-8, 8));
}

void RandomPlayer::Type() {
    using enum InputEvent::Key;
    // Ordinary names stand beside an empty one, a blank, markup with a placeholder, bytes that are
    // not valid UTF-8 and a name of great length.
    const std::string text = m_Dice.Pick({"Wren", "Ada", "별", "민준", "7", " ", "", "[ff0000]{0}\\\"",
                                          "\xf0\x9f\x90\xb1", "\xff\xc3", "Wolfeschlegelsteinhausenbergerdorff"});
    Note("type " + text);
    for (int erased = m_Dice.Pick({0, 1, 16}); erased > 0; --erased)
        Input::Current().Queue({.kind = InputEvent::Kind::Key, .key = Backspace});
    // One time in eight the text arrives as a composition that is still open, as from an input
    // method, and not as finished text.
    m_Game.Send({.kind = m_Dice.OneIn(8) ? InputEvent::Kind::Composition : InputEvent::Kind::Text, .text = text});
    // Enter is drawn half the time, so that a name is often confirmed. The other keys move the
    // cursor or delete.
    m_Game.Send(
        {.kind = InputEvent::Kind::Key, .key = m_Dice.Pick({Enter, Enter, Enter, Enter, Left, Home, End, Delete})});
}

void RandomPlayer::GoAway() {
    // The longest absence is 30 hours, which is sure to pass a midnight.
    const int seconds = m_Dice.Pick({1, 1, 5, 60, 600, 3600, 30 * 3600});
    Note(Format("away for {0} s", seconds));
    m_Game.Away(seconds);
    // Gives the game a frame in which to notice that it is back.
    m_Game.Frame();
}

void RandomPlayer::Idle() {
    Note("wait");
    Pass(m_Dice.Pick({0.3f, 0.5f, 1.f, 3.f}));
}
