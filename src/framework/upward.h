#pragma once

// What the framework knows of the screens above it.

class UINotice;

/// The members of each screen's `kNOTIFY` that are sent from here. They are matched by name.
namespace FrameworkSends {

enum class Notice { UpdateHeight };

} // namespace FrameworkSends
