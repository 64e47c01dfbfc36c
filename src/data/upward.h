#pragma once

// What the data layer knows of the screens above it.

class UIMail;
class UIShop;
class UITitle;
class UITopBar;

/// The members of each screen's `kNOTIFY` that are sent from here. They are matched by name.
namespace DataSends {

enum class Mail { Refresh };
enum class Shop { ShowPackage };
enum class Title { SignInSuccess, SignInFailure };
enum class TopBar { UpdateHint, UpdateTicket, UpdateCash, CheckNewMail };

} // namespace DataSends
