#pragma once

#include "base/json.h"
#include "support/host/harness.h"

#include <iosfwd>

/// Plays a harness by text commands, one a line, and answers each with one line of JSON that has "ok", and "error"
/// when that is false. Coordinates are window pixels from the top left.
///
///     wait SECONDS       until LAYER [SECONDS]   tap X Y        tap NODE [N]   drag X1 Y1 X2 Y2
///     back               type TEXT               focus on|off   shot FILE.png
///     state              answers "layers" (top last), "targets" (name, x, y) and "texts"
class Driver {
public:
    /// The class names of the layers that are open and active, top last.
    using ListLayers = std::function<std::vector<std::string>()>;

    Driver(Harness& harness, ListLayers listLayers) : m_Harness(harness), m_ListLayers(std::move(listLayers)) {}

    [[nodiscard]] std::string Execute(std::string_view line);
    /// Runs until the commands end or the game quits. Empty lines are skipped.
    void Run(std::istream& commands, std::ostream& answers);

private:
    /// Each answers what went wrong, or nothing.
    std::string Dispatch(std::string_view command, std::string_view rest, Json& answer);
    std::string Wait(std::string_view rest);
    std::string Until(std::string_view rest);
    std::string Tap(std::string_view rest);
    std::string Drag(std::string_view rest);
    std::string Type(std::string_view text);
    std::string Focus(std::string_view rest);

    void WriteState(Json& answer);

    Harness& m_Harness;
    ListLayers m_ListLayers;
};
