#pragma once

#include "base/json.h"
#include "data/records/server_data.h"
#include "data/records/setting_data.h"
#include "data/records/table_rows.h"
#include "data/records/user_data.h"
#include "framework/objects/singleton.h"

#include <map>
#include <optional>

/// Holds the local settings, the server's configuration and the player record, and answers the screens' questions about
/// them. Without a player record every question is answered 0, false or none, and merges do nothing.
/// A merge moves the entries of the record's lists: keep an identifier across a request, never a pointer.
class DataManager final : public Quillmoor::SingletonSceneObject<DataManager> {
public:
    enum class kGIFT_STATE { Usable, InvalidItem, InvalidTarget, Duplicate };

    /// The last record reached in the prologue.
    int PrologueLastIndex = 0;
    /// A name typed before sign-in. The sign-in sends it.
    std::string PrologueName;

    // Settings.

    [[nodiscard]] ::SettingData& SettingData() { return m_SettingData; }
    void LoadSettingData();
    void SaveSettingData() const;

    // The server's configuration.

    /// None until it has been fetched.
    [[nodiscard]] ::ServerData* ServerData() { return m_ServerData ? &*m_ServerData : nullptr; }
    /// Keeps this build's version entry and the current language's notices.
    void SetServerData(const Json& document);
    [[nodiscard]] std::int64_t ServerDT() const { return m_ServerData ? m_ServerData->DT : 0; }
    void SetServerDT(std::int64_t dt);
    /// Whether this is the build that the store is reviewing.
    [[nodiscard]] bool IsReviewBuild() const;

    // The player record.

    /// Both are none until sign-in.
    [[nodiscard]] ::UserData* UserData() { return m_UserData ? &*m_UserData : nullptr; }
    [[nodiscard]] const StoryData* UserStoryData() const { return m_UserData ? &m_UserData->STORY : nullptr; }
    [[nodiscard]] const ::UserAttendanceData& UserAttendanceData() const { return Player().ATTENDANCE; }
    [[nodiscard]] const AdData& UserAdData() const { return Player().AD; }
    [[nodiscard]] int GetLobbyCharacter() const { return Player().LOBBY_CHAR; }
    [[nodiscard]] bool IsValidAttendance() const;
    /// Until the shop may show its next rewarded video; 0 or less when it may now.
    [[nodiscard]] int GetRemainShopAdSeconds() const;

    // Holdings.

    /// Never below 0.
    [[nodiscard]] int GetItemQty(int itemCode) const;
    /// With `isShowShopPopup`, a shortage also opens the shop's package tab and shows a toast.
    [[nodiscard]] bool HasItemQty(int itemCode, int qty, bool isShowShopPopup) const;
    [[nodiscard]] bool HasItemQty(const PayData& data, bool isShowShopPopup) const {
        return HasItemQty(data.NEED_INDEX, data.NEED_QTY, isShowShopPopup);
    }
    [[nodiscard]] std::vector<ItemQtyData> GetUserItems(ItemData::kTYPE type) const;
    /// The pieces beyond the first of each.
    [[nodiscard]] int GetDuplicatePuzzlePieceQty() const;

    // Characters.

    [[nodiscard]] kGIFT_STATE IsUsableGiftItem(int itemCode, int characterIndex) const;
    [[nodiscard]] int GetFavor(int characterIndex) const;
    /// The costume worn, which may be the character's default.
    [[nodiscard]] int GetUserCostumeState(int charIndex) const;

    // Mail.

    [[nodiscard]] const std::vector<MailData>& UserMailData() const { return Player().MAIL; }
    [[nodiscard]] const MailData* GetMailData(std::int64_t mailId) const;
    [[nodiscard]] const MailData* GetLastMailData() const;
    /// Those whose rewards have not been taken.
    [[nodiscard]] std::vector<MailData> GetValidMailList() const;
    [[nodiscard]] bool IsNewMail() const;

    // The mission. A player who has none is dealt one here, which only this copy of the record knows.

    [[nodiscard]] const ::UserMissionData& UserMissionData();
    [[nodiscard]] const MissionData* GetCurrentMissionData();
    /// Negative once it has ended, and while none is running.
    [[nodiscard]] int GetRemainMissionSeconds();

    // The story. `index` is an episode unless it says otherwise.

    /// In this round.
    [[nodiscard]] bool IsClearStory(int index) const;
    /// In any round.
    [[nodiscard]] bool IsClearStoryAll(int index) const { return FindClear(index) != nullptr; }
    [[nodiscard]] bool IsSuccessCritical(int index) const;
    [[nodiscard]] bool IsEarnEpisodeReward() const { return Player().STORY.REWARD_SCENE_NUMBER != 0; }
    [[nodiscard]] bool HasPurchaseSelect(int selectIndex) const;
    [[nodiscard]] bool HasPurchaseStory(int storyIndex) const;
    [[nodiscard]] bool IsPurchaseStoryAll(int index) const { return HasPurchaseStory(index); }
    /// Whether that choice was taken when the episode was last cleared.
    [[nodiscard]] bool IsSelectedIndex(int index, int selectIndex) const;
    /// False for none and for any row that is no ending. Here a costume need only be held.
    [[nodiscard]] bool IsEndingCondition(const DirectionData* data) const;
    /// The seconds for which a lobby package is still on offer; negative when it is not.
    [[nodiscard]] int GetStoryPackagePurchasableDT(int shopIndex) const;

    // Merges of the server's replies. Each takes its part of a reply, or none when the reply lacks it.

    /// Replaces the record from the sign-in's reply, which it uses up, and saves the kind of sign-in.
    void SetUserData(Json& node, ::SettingData::kLOGIN_TYPE type);
    /// Merges a whole reply, and uses it up.
    void MergeReply(Json& reply);
    /// Merges a whole record, fetched anew, as a reply is merged, so that the screens hear of each change, and uses it
    /// up. The mail that it lacks is gone. One older than the record held is dropped, since a later reply has come.
    /// The record's time stays as it was: the next reply still catches up as after a lost one.
    void MergeRecord(Json& record);
    /// With `isShowEffect` the top bar hears of each currency.
    void ParseToItem(const Json* node, bool isShowEffect);
    void ParseToUsedItem(const Json* node);
    void ParseToStory(Json* node);
    void ParseToShare(const Json* node);
    void ParseToMail(const Json* node);
    void ParseToServerData(const Json* node);
    void ParseToCostume(const Json* node);
    /// Turns the new totals of `OBTAIN_ITEM` into gains, so it must run before the merge.
    [[nodiscard]] RewardQueue ParseToObtainItem(const Json* node) const;

private:
    /// An empty record while none is held.
    [[nodiscard]] const ::UserData& Player() const;
    [[nodiscard]] const UserClearData* FindClear(int index) const;
    void Merge(Json& reply, bool isShowEffect);

    ::SettingData m_SettingData;
    std::optional<::UserData> m_UserData;
    std::optional<::ServerData> m_ServerData;
    /// What was held of each item that a catch-up has raised, until the next reply. The call sent again in place of the
    /// lost one counts its gains from these, since the player has seen no reward for them yet.
    std::map<int, int> m_HeldBeforeCatchUp;
};
