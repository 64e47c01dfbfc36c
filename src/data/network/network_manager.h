#pragma once

#include "base/json.h"
#include "data/constants.h"
#include "data/records/direction_data.h"
#include "data/records/setting_data.h"
#include "data/records/user_data.h"
#include "framework/objects/singleton.h"
#include "services/backend_manager.h"

class BackendFunctions;

/// The game's client of the server functions, and the server's clock.
///
/// A request shows the busy overlay until its reply has come. Its callback, which may be empty, runs once the reply has
/// been merged into `DataManager`, and never when the call failed or was refused. A screen wraps its callback in
/// `Tied`. A reply that comes after a soft restart is dropped.
///
/// The server may have done a call whose reply was lost. So when a call ends without a usable reply, the player is told
/// that the connection failed, and the record is fetched once more, out of sight, to show what the server did; while
/// that brings no whole record it is tried again a few times, and a claim sent before one has come fetches it first.
/// The sign-in and the server's configuration leave that to their callers, which answer a failure on their own; the
/// deletion tells and finds out on its own.
class NetworkManager final : public Quillmoor::SingletonSceneObject<NetworkManager> {
public:
    /// The reply is JSON null when `isError` is set. The callback may take it apart.
    using ReplyCallback = std::function<void(Json& reply, bool isError)>;
    using RewardCallback = std::function<void(RewardQueue gains)>;

    // The clock, in epoch milliseconds.

    [[nodiscard]] std::int64_t GetCurrentTime() const;
    /// The same instant on the device's wall clock.
    [[nodiscard]] std::int64_t GetLocalCurrentTime() const;

    // Starting and ending.

    /// It tells its caller of a failure too.
    void ReqGetServerData(std::function<void(bool isError)> callback);
    /// Signs in and fetches the player record. The title is notified of the outcome.
    void ReqSignIn(SettingData::kLOGIN_TYPE type);
    void ResSignIn(Quillmoor::BackendManager::kAUTH_STATE state);
    /// Takes the kind of sign-in from the signed-in account.
    void UpdateLoginType();
    /// Asks again when the answer is lost, since the server answers a repeated deletion as it did the first. When every
    /// answer is lost, the player is told that the account may not have been deleted, and a fetch of the record finds
    /// out whether it was: the callback runs once it is known to have been.
    void ReqDropAccount(Action callback);
    /// Fetches the record out of sight and merges it, so that every screen shows what the server did with calls whose
    /// replies were lost. A fetch that brings neither a whole record nor a refusal is made again after 2, 4, 8 and 16
    /// seconds, and then no more. Asked again, it starts over.
    void CatchUp();

    // The player.

    /// `onRefusal` runs when the rules turn the claim down, so that trying again is of no use.
    void ReqAttendanceV2(int index, bool isAd, RewardCallback callback, Action onRefusal = {});
    void ReqPuzzleReward(Action callback);
    void ReqExchangePuzzlePiece(Action callback);
    void ReqEquipCostume(int charIndex, int clothesindex, Action callback);
    void ReqShareSNS(kSNS snsType, UserShareData::kTYPE shareType, int index, Action callback);
    void ReqReview(Action callback);
    void ReqTutorialClear(Action callback);
    void ReqLobbyCharacterChange(int charIndex, Action callback);

    // The story.

    /// `onFailure` runs when the call failed or was refused.
    void ReqStartStory(int index, Action callback, Action onFailure = {});
    /// `selectIndexs` are the choices taken in the episode.
    void ReqClearStory(const DirectionData& data, const std::vector<int>& selectIndexs, RewardCallback callback);
    void ReqSkipStory(const DirectionData& data, Action callback);
    void ReqResetStory(Action callback);
    void ReqObtainEpisodeReward(bool isAd, Action callback, Action onRefusal = {});
    void ReqBuySelect(int index, Action callback);
    /// Calls back with the rewards to show, in order.
    void ReqRewardSelect(int index, std::function<void(const std::vector<SelectRewardData>&)> callback);
    void ReqUseHint(Action callback);
    void ReqSendGift(int itemCode, int characterIndex, Action callback);
    /// `onRefusal` runs when the server turns the name down.
    void ReqInputName(const std::string& name, Action callback, Action onRefusal = {});

    // The shop.

    /// `index` is a row of the table SHOP.
    void ReqPurchase(int index, Action callback);
    void ReqSellClothes(int itemCode, Action callback);
    void ReqShopRewardedAd(Action callback);
    void ReqOfferwall(const std::string& name, int reward);

    // The mission.

    void ReqStartMission(Action callback);
    /// For a video, or else for gems.
    void ReqChangeMission(bool isShowAd, Action callback);
    /// For nothing, when the table has lost the player's mission.
    void ReqChangeMission(int changeIndex, Action callback);
    void ReqReductionMission(bool isShowAd, Action callback);
    void ReqFinishMission(RewardCallback callback);

    // Mail. No `data`, or a `mailId` of 0, means every mail.

    /// Calls back at once for a mail that is open already.
    void ReqOpenMail(const MailData* data, Action callback);
    void ReqObtainMail(std::int64_t mailId, const SelectedItems& selectedItems, RewardCallback callback);
    void ReqDeleteMail(std::int64_t mailId, Action callback);
    /// Removes the mail that is out of date on the wall clock. Calls back at once when there is none.
    void ReqClearInvalidMail(Action callback);

    // The transport.

    /// Whether a call has yet to end, the unseen fetch of a catch-up among them.
    [[nodiscard]] bool IsWaiting() const { return *m_Unanswered > 0; }

    [[nodiscard]] BackendFunctions& FunctionsInstance() const;
    /// The keys that every request begins with.
    [[nodiscard]] Json GetDefaultNode(int apiType) const;
    /// A `node` that is JSON null is sent as the empty text. There is no time limit, retry or queue.
    void Request(std::string function, const Json& node, ReplyCallback callback) {
        Request(std::move(function), node, std::move(callback), kON_LOSS::CatchUp);
    }
    /// Writes to the player record directly, through "onUpdateUserData".
    void RequestUpdate(const Json& node, std::function<void(Json& reply, bool isError, Action)> callback,
                       Action endCallback);
    /// The common end of a request: merges the reply and calls back, unless it is a failure or a refusal.
    void ResUpdateUserData(Json& reply, bool isError, Action callback);

private:
    /// What a request does, besides calling back, when its call ends without a usable reply.
    enum class kON_LOSS {
        /// Tells the player and catches up.
        CatchUp,
        /// Nothing: the caller answers a failure on its own.
        Caller,
        /// Nothing, and it shows no busy overlay either. The catch-up's own fetch.
        Unseen,
    };

    void Request(std::string function, const Json& node, ReplyCallback callback, kON_LOSS onLoss);
    Routine RequestFunction(std::string function, std::string text, ReplyCallback callback, kON_LOSS onLoss);
    /// Tells the player with the built-in text `text` that a call's reply was lost, and catches up.
    void CatchUpAfterLoss(int text);
    Routine CatchingUp();
    /// Fetches the record and merges it when it comes whole. Calls back with whether the server answered: with the
    /// record, or with a refusal that asking again would not change.
    void FetchRecord(kON_LOSS onLoss, std::function<void(bool isAnswered)> then);
    /// Whether the reply is neither a failure nor a refusal. It tells the player when the account is in use elsewhere.
    [[nodiscard]] static bool Accept(const Json& reply, bool isError);
    void ResGetUserData(Json& reply, bool isError);
    /// Sends the deletion up to `attempts` times while its answer is lost, and runs `onLoss` when the last is lost too.
    void SendDropAccount(int attempts, Action onLoss);
    void FindOutDropAccount();

    /// Sends the default node with `keys`, an object or null, after it.
    void Send(std::string function, int apiType, const Json& keys, ReplyCallback callback,
              kON_LOSS onLoss = kON_LOSS::CatchUp);
    /// Sends a call whose reply shows what it won, counted from what is held. While a lost reply has not been caught
    /// up with, the record is fetched first, or what the lost call won would be shown as this one's.
    void SendCollecting(std::string function, int apiType, const Json& keys, ReplyCallback callback);
    [[nodiscard]] ReplyCallback MergeThen(Action callback);
    [[nodiscard]] ReplyCallback CollectThen(RewardCallback callback);

    SettingData::kLOGIN_TYPE m_LoginType = SettingData::kLOGIN_TYPE::None;
    /// Shared with the routines, which may end after this object.
    std::shared_ptr<int> m_Unanswered = std::make_shared<int>(0);
    /// The end of a deletion that has had no answer yet. Until the next sign-in, a refusal as from an account in use
    /// elsewhere may be the server telling of that deletion; asking once more tells which.
    Action m_OnDropAccount;
    RoutineHandle m_CatchUp;
    /// The losses told to the player, and how many of them a whole record fetched since has made up for.
    int m_Losses = 0;
    int m_CaughtUpTo = 0;
};
