#pragma once

// The screens that the data layer opens or notifies. They live above it, so it knows only their names. A notification
// is matched by its member's name, which must be one of the receiver's `kNOTIFY`.

class UIShop;
class UITitle;
class UITopBar;

namespace DataUpward {

enum class ToShop { ShowPackage };
enum class ToTitle { SignInSuccess, SignInFailure };
enum class ToTopBar { UpdateHint, UpdateTicket, UpdateCash, CheckNewMail };

} // namespace DataUpward
