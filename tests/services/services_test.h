#pragma once

#include "base/enum_name.h"
#include "support/framework_test.h"
#include "support/scripted_sdk.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

/// Scripted services, and a list in which a test collects what happens, in order.
class ServicesTest : public FrameworkTest {
protected:
    void Watch(Event<bool>& onConnect) {
        onConnect.Subscribe(this, [this](bool isBusy) { m_Seen.emplace_back(isBusy ? "busy" : "idle"); });
    }

    /// A callback that notes its argument, an enumeration value by its name.
    auto Note() {
        return [this]<class T>(const T& value) {
            if constexpr (Enumeration<T>)
                m_Seen.emplace_back(EnumName(value));
            else
                m_Seen.push_back(testing::PrintToString(value));
        };
    }
    Action Note(const std::string& text) {
        return [this, text] { m_Seen.push_back(text); };
    }

    /// Runs a few frames first.
    std::vector<std::string> Seen(int frames = 5) {
        Frames(frames);
        return std::exchange(m_Seen, {});
    }

    ScriptedSdk sdk;
    ScriptedSdk::Scripts& script = sdk.script;

private:
    std::vector<std::string> m_Seen;
};
