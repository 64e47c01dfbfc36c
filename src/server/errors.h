#pragma once

#include "base/record.h"

// The two ways in which a request ends early. Both unwind to the backend, which rolls the transaction back.

namespace GameServer {

enum class Status {
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    TooLarge = 413,
    ServerFault = 500,
};

/// A request that is no proper call. It is answered with an HTTP status.
struct Failure {
    Status status;
};

inline void Expect(bool condition, Status otherwise) {
    if (!condition)
        throw Failure{otherwise};
}

/// A key that the request must have, in the right type.
template <class T>
[[nodiscard]] T Argument(const Json& request, std::string_view key) {
    T value{};
    const Json* member = FindMember(request, key);
    Expect(member && ReadJson(*member, value), Status::BadRequest);
    return value;
}

/// The `CODE` of a reply's `ERROR`.
enum class Error {
    UnknownIndex = 1000,
    BadValue = 1001,
    NotEnough = 1002,
    ConditionNotMet = 1003,
    OutOfOrder = 1004,
    LimitReached = 1005,
    TooEarly = 1006,
    NotOnOffer = 1007,
    DuplicateAccess = 9000,
};

/// A proper call that the game's rules turn down. It is answered with `ERROR`.
struct Refusal {
    Error code;
};

inline void Require(bool condition, Error otherwise) {
    if (!condition)
        throw Refusal{otherwise};
}

} // namespace GameServer
