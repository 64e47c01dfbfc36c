#include "sdk/event_parameters.h"

#include "base/format.h"

std::string ToText(const EventValue& value) {
    return std::visit([](const auto& held) { return Format("{0}", held); }, value);
}

TextParameters ToText(const EventParameters& parameters) {
    TextParameters texts;
    for (const auto& [key, value] : parameters)
        texts.emplace_back(key, ToText(value));
    return texts;
}
