#pragma once

#include "sdk/event_parameters.h"

struct AttributionConfiguration {
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Suppress };

    std::string appToken;
    Environment environment = Environment::Production;
    LogLevel logLevel = LogLevel::Suppress;
};

/// Measures where installs come from.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    virtual void Start(const AttributionConfiguration& configuration) = 0;
    virtual void TrackEvent(const std::string& token, const TextParameters& callbackParameters) = 0;
};
