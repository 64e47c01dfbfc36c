#pragma once

#include "base/describe.h"

#include <string>

/// An entry of the server's version document: what one build of the client is to use.
struct BaseVersionData {
    /// The entry's key. Only the release tooling fills it in.
    std::string VERSION_NAME;
    /// 0 release, 1 review, 2 test. The game does not read it.
    int STATE = 0;
    int SERVER_VERSION = 0;
    int BUNDLE_VERSION = 0;
    int VERSION_CODE = 0;
};
BOOST_DESCRIBE_STRUCT(BaseVersionData, (), (VERSION_NAME, STATE, SERVER_VERSION, BUNDLE_VERSION, VERSION_CODE))

struct VersionData : BaseVersionData {};
BOOST_DESCRIBE_STRUCT(VersionData, (BaseVersionData), ())
