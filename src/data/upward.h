#pragma once

// What the data layer knows of the screens above it.

class UIAttendance;
class UICloset;
class UIClosetPopup;
class UIDiary;
class UIEpisodeRewardPopup;
class UIInputName;
class UILobby;
class UIMail;
class UIMailPopup;
class UIMission;
class UIMissionChange;
class UIRoom;
class UIRoomInfo;
class UISelect;
class UIShop;
class UISpecialSelector;
class UIStoryObjectPopup;
class UIStoryProgress;
class UITitle;
class UITopBar;
class UITutorial;

/// Layers that are each sent the same notification.
template <class... Layers>
struct Receivers {};

/// The members of each screen's `kNOTIFY` that are sent from here. They are matched by name.
namespace DataSends {

enum class Shop { ShowPackage };
enum class Title { SignInSuccess, SignInFailure };
enum class TopBar { UpdateHint, UpdateTicket, UpdateCash, CheckNewMail };

/// `CatchUp` follows a merge of the whole record, fetched because a reply was lost. Each layer that shows what a call
/// can change draws it again from the record, and does what the lost reply would have had it do: a pop-up whose call
/// is found done closes. The top bar follows the merge's own notifications.
enum class Record { CatchUp };
using RecordViews = Receivers<UIAttendance, UICloset, UIClosetPopup, UIDiary, UIEpisodeRewardPopup, UIInputName,
                              UILobby, UIMail, UIMailPopup, UIMission, UIMissionChange, UIRoom, UIRoomInfo, UISelect,
                              UIShop, UISpecialSelector, UIStoryObjectPopup, UIStoryProgress, UITutorial>;

} // namespace DataSends
