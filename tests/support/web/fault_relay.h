#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

/// A relay on a free loopback port that passes HTTP calls on to a server and breaks them on demand, as a poor network
/// would. The client's connections are kept alive, so that a client may send a call again by itself when the
/// connection it reused dies; each call goes to the server on a connection of its own.
class FaultRelay {
public:
    enum class Fault {
        None,
        /// Closes the connection before the call reaches the server.
        ResetBefore,
        /// Passes the call on, waits for the whole reply, and closes the connection without a byte of it.
        DropReply,
        /// Answers 500, or 503, without passing the call on.
        ServerError,
        Unavailable,
        /// Passes the call on and sends the reply's head and half of its body, then closes.
        CutBody,
        /// Passes the call on and flips the middle byte of the reply's body.
        FlipByte,
        /// Keeps the call until `Release`, then passes it on and answers it if its client still waits.
        Hold,
        /// Keeps the call as `Hold` does, but ends the client's connection at once, as a client that gave up waiting
        /// would. The call reaches the server only on `Release`, later than any that the client sends after it.
        Abandon,
        /// Passes the call on and answers 200 with the body given to `Answer` in place of the server's reply.
        Replace,
        /// Drops the reply as `DropReply` does, and then resets, as `ResetBefore` does, each call with the same body
        /// until `Heal`: the client's own resends of it. The calls are told with the fault that each met.
        LoseForGood,
    };

    struct Call {
        std::string method;
        /// Without the query.
        std::string path;
        std::string body;
        Fault fault = Fault::None;
    };

    /// `server` is such as "http://127.0.0.1:40123".
    explicit FaultRelay(const std::string& server);
    /// Ends the connections and lets held calls go without passing them on.
    ~FaultRelay();

    /// Such as "http://127.0.0.1:40124".
    [[nodiscard]] std::string Address() const;

    /// The next `count` calls whose path begins with `pathPrefix` meet `fault`, in the order the rules were given.
    void Break(std::string pathPrefix, Fault fault, int count = 1);
    /// The next `count` calls whose path begins with `pathPrefix` meet `Replace` with `body`.
    void Answer(std::string pathPrefix, std::string body, int count = 1);
    /// Forgets the rules that have not been used up.
    void Heal();

    /// Waits, in real time, until `count` calls are held; false if they are not by then.
    [[nodiscard]] bool AwaitHeld(int count, std::chrono::milliseconds limit = std::chrono::seconds(10));
    /// Passes the held calls on, oldest first, and waits until the server has answered each. Tells how many there were.
    int Release();

    /// The calls that arrived since the last take, in order, with the fault that each met.
    [[nodiscard]] std::vector<Call> TakeCalls();

private:
    struct State;

    std::unique_ptr<State> m_State;
};
