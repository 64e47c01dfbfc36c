#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using EventValue = std::variant<std::int64_t, double, std::string>;
/// The parameters of an analytics event, in the order in which they were added.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;
using TextParameters = std::vector<std::pair<std::string, std::string>>;

[[nodiscard]] std::string ToText(const EventValue& value);
[[nodiscard]] TextParameters ToText(const EventParameters& parameters);
