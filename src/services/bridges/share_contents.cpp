/*
 * Hands plain text with a subject to the Android activity's chooser, and does nothing when there
 * is no activity.
 */
#include "services/bridges/share_contents.h"

#include "sdk/native_bridges.h"
#include "sdk/sdk.h"

namespace Quillmoor {

void ShareContents::Text(const std::string& subject, const std::string& body) {
    if (const auto& activity = Sdk::Current().activity)
        activity->StartChooser({.type = "text/plain", .subject = subject, .text = body}, "Share Via");
}

} // namespace Quillmoor
