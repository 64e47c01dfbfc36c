/*
 * Turns text commands into harness calls and their outcome into JSON. Run reads lines and hands
 * them to Execute, which splits off the command word and lets Dispatch pick the handler. A handler
 * returns an empty string for success or else the error text, from which Execute sets "ok" and
 * "error". Points cross from window pixels, y down, to the harness's design pixels on the way in,
 * and from screen pixels, y up, on the way out.
 */
#include "support/host/driver.h"

#include "base/format.h"
#include "base/record.h"
#include "base/text.h"
#include "platform/ui/text_field.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace {

constexpr float kUsualPatience = 60;
// One day, in seconds. It bounds how many frames a single command can ask for, and turns away
// infinity.
constexpr float kLongestWait = 24 * 60 * 60;

struct TargetRecord {
    std::string name;
    int x, y;
};
BOOST_DESCRIBE_STRUCT(TargetRecord, (), (name, x, y))

/// Empty unless the text is exactly that many numbers.
std::vector<float> Numbers(std::string_view text, std::size_t count) {
    std::vector<float> numbers;
    for (const std::string_view word : Split(text)) {
        const std::optional<double> number = ParseDouble(word);
        if (!number)
            return {};
        numbers.push_back(static_cast<float>(*number));
    }
    return numbers.size() == count ? numbers : std::vector<float>();
}

// Nothing for text that is not one number, for a negative one and for one above the limit. NaN
// fails both comparisons and so is refused too.
std::optional<float> Duration(std::string_view text) {
    const std::vector<float> numbers = Numbers(text, 1);
    return !numbers.empty() && numbers[0] >= 0 && numbers[0] <= kLongestWait ? std::optional(numbers[0]) : std::nullopt;
}

std::pair<std::string_view, std::string_view> SplitOffFirstWord(std::string_view text) {
    text = Trim(text);
    // Without a blank, find_first_of gives npos; the minimum makes that the text's length, so the
    // whole text is the first word and the rest is empty.
    const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, end), Trim(text.substr(end))};
}

// The half pixel aims at the pixel's centre, and y is turned over: on a screen 1280 high, window
// row 0 becomes 1279.5.
Vec2 FromWindow(float x, float y) {
    return Harness::ToDesign({x + 0.5f, Screen::Current().size.y - y - 0.5f});
}

} // namespace

std::string Driver::Execute(std::string_view line) {
    const auto [command, rest] = SplitOffFirstWord(line);
    const std::shared_ptr<Json> answer = NewJsonObject();
    WriteJson(AddMember(*answer, "ok"), true);
    if (const std::string error = Dispatch(command, rest, *answer); !error.empty()) {
        WriteJson(AddMember(*answer, "ok"), false);
        WriteJson(AddMember(*answer, "error"), error);
    }
    return ToJsonText(*answer);
}

void Driver::Run(std::istream& commands, std::ostream& answers) {
    // Quitting is tested before the read, so that Run does not block on another line once the game
    // has quit. The endl below flushes each answer for a caller that waits for it before its next
    // command.
    for (std::string line; !Device::Current().IsQuitting() && std::getline(commands, line);) {
        if (!Trim(line).empty())
            answers << Execute(line) << std::endl;
    }
}

std::string Driver::Dispatch(std::string_view command, std::string_view rest, Json& answer) {
    static constexpr std::pair<std::string_view, std::string (Driver::*)(std::string_view)> kCommands[]{
        {"wait", &Driver::Wait}, {"until", &Driver::Until}, {"tap", &Driver::Tap},
        {"drag", &Driver::Drag}, {"type", &Driver::Type},   {"focus", &Driver::Focus}};
    for (const auto& [name, run] : kCommands) {
        if (command == name)
            return (this->*run)(rest);
    }

    if (command == "shot")
        return !rest.empty() && m_Harness.SavePicture(rest) ? "" : Format("cannot write the picture '{0}'", rest);
    if (command == "back")
        m_Harness.Back();
    else if (command == "state")
        WriteState(answer);
    else
        return Format("unknown command '{0}'", command);
    return {};
}

std::string Driver::Wait(std::string_view rest) {
    const std::optional<float> seconds = Duration(rest);
    if (!seconds)
        return "usage: wait SECONDS";
    m_Harness.Wait(*seconds);
    return {};
}

std::string Driver::Until(std::string_view rest) {
    const auto [layer, limit] = SplitOffFirstWord(rest);
    const std::optional<float> seconds = limit.empty() ? kUsualPatience : Duration(limit);
    if (layer.empty() || !seconds)
        return "usage: until LAYER [SECONDS]";
    // The layer may be anywhere in the list, not just on top. It is asked before the first frame,
    // so one that is already open answers at once.
    const auto isOpen = [&] { return std::ranges::count(m_ListLayers(), layer) > 0; };
    return m_Harness.WaitUntil(isOpen, *seconds) ? "" : Format("{0} did not open", layer);
}

std::string Driver::Tap(std::string_view rest) {
    // Two numbers are always a point, and such a tap succeeds whatever lies there.
    if (const std::vector<float> point = Numbers(rest, 2); !point.empty()) {
        m_Harness.TapAt(FromWindow(point[0], point[1]));
        return {};
    }
    const auto [name, index] = SplitOffFirstWord(rest);
    // The whole text is tried as a name first, since names may contain spaces. Only then is the
    // last part read as an index; where it is no number, -1 makes FindTarget find nothing, so
    // "Close now" does not tap a node named "Close".
    std::optional<Harness::Target> target = m_Harness.FindTarget(rest);
    if (!target)
        target = m_Harness.FindTarget(name, ParseInt(index).value_or(-1));
    if (!target)
        return Format("no tap can reach '{0}'", rest);
    m_Harness.TapAt(Harness::ToDesign(target->screenPoint));
    return {};
}

std::string Driver::Drag(std::string_view rest) {
    const std::vector<float> points = Numbers(rest, 4);
    if (points.empty())
        return "usage: drag X1 Y1 X2 Y2";
    m_Harness.Drag(FromWindow(points[0], points[1]), FromWindow(points[2], points[3]));
    return {};
}

std::string Driver::Type(std::string_view text) {
    // Checked here because the harness would only log the lack of a field and send the keys all
    // the same.
    if (!TextField::Open())
        return "no text field is open";
    m_Harness.Type(text);
    return {};
}

std::string Driver::Focus(std::string_view rest) {
    if (rest != "on" && rest != "off")
        return "usage: focus on|off";
    m_Harness.SetFocus(rest == "on");
    return {};
}

// Truncation and FromWindow's half pixel fit together: x 10.7 is reported as 10, and a tap at 10
// goes to 10.5, in the same pixel.
void Driver::WriteState(Json& answer) {
    std::vector<TargetRecord> targets;
    for (const auto& [node, point] : m_Harness.Targets())
        targets.push_back(
            {node->Name(), static_cast<int>(point.x), static_cast<int>(Screen::Current().size.y - point.y)});
    WriteJson(AddMember(answer, "layers"), m_ListLayers());
    WriteJson(AddMember(answer, "targets"), targets);
    WriteJson(AddMember(answer, "texts"), m_Harness.Texts());
}
