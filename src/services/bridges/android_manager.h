/*
 * Declares a bridge with two directions: the `CallMethod` overloads go out to the activity, and
 * the `Receive` calls bring its answer back. Between the two, a callback waits in the member for
 * its kind of answer, boolean or text.
 */
#pragma once

#include "framework/objects/singleton.h"
#include "sdk/event_parameters.h"

class AndroidActivity;

namespace Quillmoor {

/// Calls methods of the Android activity, which answers through the two `Receive` calls. Failures are swallowed.
class AndroidManager final : public SingletonSceneObject<AndroidManager> {
public:
    using BoolCallback = std::function<void(bool)>;
    using TextCallback = std::function<void(const std::string&)>;

    void Initialization();

    // For calls without an answer; whether the call succeeded is not reported.
    void CallMethod(const std::string& name, const std::vector<EventValue>& args = {}) { TryCall(name, args); }
    /// When the call fails, the callback gets false or the empty text at once.
    void CallMethod(const std::string& name, BoolCallback callback) { Ask(name, {}, std::move(callback)); }
    void CallMethod(const std::string& name, TextCallback callback) { Ask(name, {}, std::move(callback)); }
    void CallMethod(const std::string& name, const EventValue& arg, BoolCallback callback) {
        Ask(name, {arg}, std::move(callback));
    }
    void CallMethod(const std::string& name, const EventValue& arg, TextCallback callback) {
        Ask(name, {arg}, std::move(callback));
    }

    // Only the exact text "true" counts as true: "True" or "1" gives false.
    void ReceiveBooleanCallback(const std::string& result) { RunOnce(m_ResultBoolean, result == "true"); }
    void ReceiveStringCallback(const std::string& result) { RunOnce(m_ResultString, result); }

    void RegistLocalPush(int uid, const std::string& title, const std::string& content, std::int64_t addSec);
    void UnregistLocalPush(int uid);
    [[nodiscard]] bool IsInstalled(const std::string& bundleID) const;

private:
    bool TryCall(const std::string& name, const std::vector<EventValue>& args);
    void Ask(const std::string& name, const std::vector<EventValue>& args, BoolCallback callback);
    void Ask(const std::string& name, const std::vector<EventValue>& args, TextCallback callback);

    // Null until `Initialization`, and after it too if the SDK has no activity; requests then take
    // the failure path.
    std::shared_ptr<AndroidActivity> m_JavaObject;
    // One slot for each kind of answer. Answers carry no request id, so a second boolean request
    // replaces the callback of one still waiting, while a text request leaves it alone.
    BoolCallback m_ResultBoolean;
    TextCallback m_ResultString;
};

} // namespace Quillmoor
