/*
 * Logs and aborts when a reference with nothing to reach is followed.
 */
#include "platform/scene/ref.h"

#include "base/log.h"

#include <cstdlib>

void detail::AbortOnEmptyRef() {
    Log::Error("An empty reference was followed");
    std::abort();
}
