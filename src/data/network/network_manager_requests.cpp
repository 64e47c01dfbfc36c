/*
 * Turns what the player does into server calls: a method gathers the keys, names the server
 * function and API type, and passes them to `Send` or `SendCollecting` with the step to run on the
 * reply. `MergeThen` suits a caller that needs only the updated record; `CollectThen`, paired with
 * `SendCollecting`, suits one that shows winnings. Replies come after the method has returned, so
 * the lambdas hold their callbacks by value. Clearing out-of-date mail goes another way and writes
 * to the record through `RequestUpdate`.
 */
#include "base/record.h"
#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/upward.h"
#include "framework/layers/game_manager.h"
#include "framework/util/util_manager.h"

#include <nlohmann/json.hpp>

using namespace Constants;
using namespace Quillmoor;

namespace {

/// 0, which is every mail, sends no key.
Json MailKeys(std::int64_t mailId) {
    // The id travels as decimal text. The null result can still be given keys later, since
    // indexing a null `Json` by name turns it into an object; `ReqObtainMail` relies on that.
    return mailId == 0 ? Json() : Json{{"MAIL_ID", std::to_string(mailId)}};
}

// Adds a refusal step to a reply callback. The wrapped callback runs first in either case, so
// `onRefusal` comes after the reply has had its usual handling.
NetworkManager::ReplyCallback OrIfRefused(NetworkManager::ReplyCallback callback, Action onRefusal) {
    return [=](Json& reply, bool isError) {
        // Looked up before the callback runs, because the callback may take the reply apart and
        // `ERROR` with it. A failed call brings JSON null, which has no such member, so it does
        // not count as a refusal.
        const bool isRefused = FindMember(reply, "ERROR") != nullptr;
        callback(reply, isError);
        if (isRefused)
            RunIfSet(onRefusal);
    };
}

} // namespace

void NetworkManager::ReqAttendanceV2(int index, bool isAd, RewardCallback callback, Action onRefusal) {
    SendCollecting("user", kAPI_TYPE_USER_ATTENDANCE_V2, {{"INDEX", index}, {"AD", isAd ? 1 : 0}},
                   OrIfRefused(CollectThen(callback), onRefusal));
}

void NetworkManager::ReqPuzzleReward(Action callback) {
    Send("user", kAPI_TYPE_USER_PUZZLE_REWARD, {}, MergeThen(callback));
}

void NetworkManager::ReqExchangePuzzlePiece(Action callback) {
    Send("user", kAPI_TYPE_USER_EXCHANGE_PUZZLE_PIECE, {}, MergeThen(callback));
}

void NetworkManager::ReqEquipCostume(int charIndex, int clothesindex, Action callback) {
    Send("user", kAPI_TYPE_USER_EQUIP_CLOTHES, {{"CHAR_INDEX", charIndex}, {"CLOTHES_INDEX", clothesindex}},
         MergeThen(callback));
}

void NetworkManager::ReqShareSNS(kSNS snsType, UserShareData::kTYPE shareType, int index, Action callback) {
    const Json keys = {{"TYPE", EnumName(shareType)}, {"INDEX", index}, {"SNS_TYPE", EnumName(snsType)}};
    Send("user", kAPI_TYPE_USER_SHARE_SNS, keys, MergeThen(callback));
}

void NetworkManager::ReqReview(Action callback) {
    Send("user", kAPI_TYPE_USER_REVIEW, {}, MergeThen(callback));
}

void NetworkManager::ReqTutorialClear(Action callback) {
    // A server that knew already sends no change, and a record that lacks the time would open the tutorial for ever.
    const Action note = [this, callback] {
        // This runs after the merge, so a time that the server did send is kept, and only a 0 is
        // filled in.
        if (UserData* player = DataManager::Instance().UserData(); player && player->TUTORIAL == 0)
            player->TUTORIAL = GetCurrentTime();
        RunIfSet(callback);
    };
    Send("user", kAPI_TYPE_USER_TUTORIAL_CLEAR, {}, MergeThen(note));
}

void NetworkManager::ReqLobbyCharacterChange(int charIndex, Action callback) {
    Send("user", kPAI_TYPE_USER_LOBBY_CHARACTER_CHANGE, {{"CHAR_INDEX", charIndex}}, MergeThen(callback));
}

void NetworkManager::ReqStartStory(int index, Action callback, Action onFailure) {
    // `MergeThen` would not do here, because `onFailure` must hear of a lost call as well as of a
    // refusal. `Accept` decides which of the two paths a reply takes.
    Send("story", kAPI_TYPE_STORY_START_V2, {{"INDEX", index}}, [=, this](Json& reply, bool isError) {
        if (Accept(reply, isError))
            ResUpdateUserData(reply, isError, callback);
        else
            RunIfSet(onFailure);
    });
}

void NetworkManager::ReqClearStory(const DirectionData& data, const std::vector<int>& selectIndexs,
                                   RewardCallback callback) {
    // With no choices taken, `SELECT` goes out as an empty text instead of an object.
    Json choices = "";
    if (!selectIndexs.empty()) {
        // The clock is read once, so that the choices and `DT` carry the same time. Choices 3 and
        // 5 at time 1000 give "3", "5" and "DT", each with the text "1000"; an index listed twice
        // leaves one key.
        const std::string now = std::to_string(GetCurrentTime());
        choices = Json::object();
        for (const int index : selectIndexs)
            choices[std::to_string(index)] = now;
        choices["DT"] = now;
    }
    SendCollecting("story", kAPI_TYPE_STORY_CLEAR_V2, {{"INDEX", data.INDEX}, {"SELECT", choices}},
                   CollectThen(callback));
}

void NetworkManager::ReqSkipStory(const DirectionData& data, Action callback) {
    Send("story", kAPI_TYPE_STORY_SKIP, {{"NEXT_SCENE_NUMBER", data.SCENE_NUMBER.NEXT}}, MergeThen(callback));
}

void NetworkManager::ReqResetStory(Action callback) {
    Send("story", kAPI_TYPE_STORY_RESET, {}, MergeThen(callback));
}

void NetworkManager::ReqObtainEpisodeReward(bool isAd, Action callback, Action onRefusal) {
    Send("story", kAPI_TYPE_STORY_OBTAIN_EPISODE_REWARD, {{"AD", isAd ? 1 : 0}},
         OrIfRefused(MergeThen(callback), onRefusal));
}

void NetworkManager::ReqBuySelect(int index, Action callback) {
    Send("story", kAPI_TYPE_STORY_SELECT_BUY, {{"INDEX", index}}, MergeThen(callback));
}

void NetworkManager::ReqRewardSelect(int index, std::function<void(const std::vector<SelectRewardData>&)> callback) {
    Send("story", kAPI_TYPE_STORY_SELECT_REWARD, {{"INDEX", index}}, [this, callback](Json& reply, bool isError) {
        // The rewards are copied out before the merge, which may take the reply apart.
        std::vector<SelectRewardData> rewards;
        const Json* story = FindMember(reply, "STORY");
        if (const Json* listed = story ? FindMember(*story, "SELECT_REWARD") : nullptr) {
            ForEachChild(*listed, [&](const std::string&, const Json& value) {
                // An entry that cannot be read as a reward is left out, and the others are kept in
                // their order.
                if (SelectRewardData reward; ReadJson(value, reward))
                    rewards.push_back(reward);
            });
        }
        // The action borrows `rewards` from this lambda, so it has to run before
        // `ResUpdateUserData` returns. After a failure or a refusal the list is dropped unseen.
        ResUpdateUserData(reply, isError, [&] { RunIfSet(callback, rewards); });
    });
}

void NetworkManager::ReqUseHint(Action callback) {
    Send("story", kAPI_TYPE_STORY_USE_HINT, {}, MergeThen(callback));
}

void NetworkManager::ReqSendGift(int itemCode, int characterIndex, Action callback) {
    Send("story", kAPI_TYPE_STORY_SEND_GIFT, {{"ITEM_CODE", itemCode}, {"CHARACTER_INDEX", characterIndex}},
         MergeThen(callback));
}

void NetworkManager::ReqInputName(const std::string& name, Action callback, Action onRefusal) {
    Send("story", kAPI_TYPE_STORY_INPUT_NAME, {{"NAME", name}}, OrIfRefused(MergeThen(callback), onRefusal));
}

void NetworkManager::ReqPurchase(int index, Action callback) {
    // The top bar is told after the caller's own step, and only once the purchase has been
    // accepted and merged.
    const Action announce = [callback] {
        RunIfSet(callback);
        GameManager::Instance().Notify<UITopBar>(DataSends::TopBar::CheckNewMail);
    };
    Send("shop", kAPI_TYPE_SHOP_PURCHASE, {{"INDEX", index}}, MergeThen(announce));
}

void NetworkManager::ReqSellClothes(int itemCode, Action callback) {
    Send("shop", kAPI_TYPE_SHOP_SELL_CLOTHES, {{"ITEM_CODE", itemCode}}, MergeThen(callback));
}

void NetworkManager::ReqShopRewardedAd(Action callback) {
    Send("shop", kAPI_TYPE_SHOP_REWARDED_AD, {}, MergeThen(callback));
}

void NetworkManager::ReqOfferwall(const std::string& name, int reward) {
    Send("shop", kAPI_TYPE_SHOP_OFFERWALL, {{"NAME", name}, {"REWARD", reward}}, MergeThen({}));
}

void NetworkManager::ReqStartMission(Action callback) {
    // The mission comes from the record as it stands at the moment of the call, not from the
    // caller.
    const int index = DataManager::Instance().UserMissionData().INDEX;
    Send("mission", kAPI_TYPE_MISSION_START, {{"INDEX", index}}, MergeThen(callback));
}

void NetworkManager::ReqChangeMission(bool isShowAd, Action callback) {
    Send("mission", kAPI_TYPE_MISSION_CHANGE, {{"AD", isShowAd}}, MergeThen(callback));
}

// The argument's type alone picks the overload: an `int` asks for the free change and a `bool` for
// the video or gems, so 0 and false are different requests.
void NetworkManager::ReqChangeMission(int changeIndex, Action callback) {
    Send("mission", kAPI_TYPE_MISSION_FREE_CHANGE, {{"INDEX", changeIndex}}, MergeThen(callback));
}

void NetworkManager::ReqReductionMission(bool isShowAd, Action callback) {
    Send("mission", kAPI_TYPE_MISSION_REDUCTION, {{"AD", isShowAd}}, MergeThen(callback));
}

void NetworkManager::ReqFinishMission(RewardCallback callback) {
    SendCollecting("mission", kAPI_TYPE_MISSION_COMPLETE, {}, CollectThen(callback));
}

void NetworkManager::ReqOpenMail(const MailData* data, Action callback) {
    if (data && data->OPEN_DT != 0)
        return RunOnce(callback);
    Send("mail", kAPI_TYPE_MAIL_OPEN, MailKeys(data ? data->MAIL_ID : 0), MergeThen(callback));
}

void NetworkManager::ReqObtainMail(std::int64_t mailId, const SelectedItems& selectedItems, RewardCallback callback) {
    Json keys = MailKeys(mailId);
    for (const auto& [id, picks] : selectedItems) {
        // Picks are keyed by mail, then by position, which starts again at 0 for each mail. Two
        // picks for mail 7 become "7" with the entries "0" and "1". `TYPE` and `DT` are not sent.
        Json& listed = keys["SELECTED_ITEM"][std::to_string(id)] = Json::object();
        for (int position = 0; const ItemQtyData& pick : picks)
            listed[std::to_string(position++)] = {{"ITEM_CODE", pick.ITEM_CODE}, {"QTY", pick.QTY}};
    }
    SendCollecting("mail", kAPI_TYPE_MAIL_OBTAIN, keys, CollectThen(callback));
}

void NetworkManager::ReqDeleteMail(std::int64_t mailId, Action callback) {
    Send("mail", kAPI_TYPE_MAIL_DELETE, MailKeys(mailId), MergeThen(callback));
}

void NetworkManager::ReqClearInvalidMail(Action callback) {
    const std::int64_t now = GetLocalCurrentTime();
    Json node = GetDefaultNode(0);
    for (const MailData& mail : DataManager::Instance().UserMailData()) {
        // A null under the mail's id marks it for removal. The mail in `DataManager` is left alone
        // here and changes when the reply is merged.
        if (!UtilManager::Instance().IsValidTime(mail.STDT, now, mail.EDDT))
            node["MAIL"][std::to_string(mail.MAIL_ID)] = nullptr;
    }
    // The first out-of-date mail creates this key, so its absence means that there is nothing to
    // write.
    if (!node.contains("MAIL"))
        return RunOnce(callback);
    RequestUpdate(node, std::bind_front(&NetworkManager::ResUpdateUserData, this), callback);
}
