/*
 * Puts the games services behind one login step: a request runs at once for an authenticated
 * player, otherwise after the login has answered and a short pause has passed. Achievements are
 * addressed by the game's own keys. `Initialization` pairs these with the service's ids, `Keep`
 * uses the pairs to turn the loaded list into a cache, and `Complete` reads and updates that
 * cache. A report therefore needs the pairs, the login and the loaded list, in that order; it
 * fetches the list itself when the cache is empty.
 */
#include "services/bridges/achievement_manager.h"

#include "base/log.h"
#include "sdk/games_services.h"
#include "sdk/sdk.h"

#include <algorithm>

namespace Quillmoor {

namespace {

// The pause between the login's answer and the request that waited for it, after a failure as well
// as a success.
constexpr float kSettleSeconds = 1;
constexpr double kComplete = 100;

GamesServices& Games() {
    return *Sdk::Current().games;
}

} // namespace

void AchievementManager::Initialization(std::vector<std::string> keys, std::vector<std::string> achievementIds) {
    // `Keep` uses an index found in the id list to read the key list, so lists of unequal length
    // could make it read past the end.
    if (keys.size() != achievementIds.size())
        return Log::Error("{0} achievement keys were given for {1} ids", keys.size(), achievementIds.size());

    m_ListOfKeys = std::move(keys);
    m_ListOfAchievementId = std::move(achievementIds);
    Authenticated([this](bool success) {
        if (success)
            LoadAchievements(nullptr);
    });
}

void AchievementManager::ReportProgress(Enum key, Action callback) {
    // An earlier refusal counts only while the player is still not authenticated. The score and
    // the two UI calls do ask again, and a login that succeeds there clears the flag.
    if (m_IsCancelAuthenticate && !Games().IsAuthenticated())
        return RunOnce(callback);

    Authenticated([this, key, callback](bool success) {
        if (!success)
            RunIfSet(callback);
        else if (m_ListOfAchievement.empty())
            LoadAchievements([this, key, callback] { Complete(key.name, callback); });
        else
            Complete(key.name, callback);
    });
}

void AchievementManager::ReportScore(std::int64_t score, std::string board, std::function<void(bool)> callback) {
    const auto answer = [callback = std::move(callback)](bool success) { RunIfSet(callback, success); };
    Authenticated([=](bool success) { success ? Games().ReportScore(score, board, answer) : answer(false); });
}

void AchievementManager::ShowAchievementUI() {
    Authenticated([](bool success) {
        if (success)
            Games().ShowAchievementsUI();
    });
}

void AchievementManager::ShowLeaderboardUI() {
    Authenticated([](bool success) {
        if (success)
            Games().ShowLeaderboardUI();
    });
}

void AchievementManager::Authenticated(std::function<void(bool)> next) {
    if (Games().IsAuthenticated())
        return next(true);
    Games().Authenticate(Tied([this, next](bool success) {
        m_IsCancelAuthenticate = !success;
        CallAfter(kSettleSeconds, [=] { next(success); });
    }));
}

void AchievementManager::LoadAchievements(Action next) {
    Games().LoadAchievements(Tied([this, next](const std::vector<Achievement>& achievements) {
        Keep(achievements);
        RunIfSet(next);
    }));
}

void AchievementManager::Keep(const std::vector<Achievement>& achievements) {
    m_ListOfAchievement.clear();
    for (const Achievement& achievement : achievements) {
        const auto id = std::ranges::find(m_ListOfAchievementId, achievement.id);
        // An achievement whose id was not given to `Initialization` has no key, so it stays out of
        // the cache.
        if (id == m_ListOfAchievementId.end())
            continue;
        // The position carries over: an id found at index 2 takes the key at index 2.
        const std::string& key = m_ListOfKeys[static_cast<std::size_t>(id - m_ListOfAchievementId.begin())];
        m_ListOfAchievement.push_back({key, achievement.id, achievement.percentCompleted, achievement.completed});
    }
}

void AchievementManager::Complete(std::string_view key, Action callback) {
    const BasedAchieveData* achievement = Find(key);
    if (!achievement || achievement->COMPLETE)
        return RunOnce(callback);

    Games().ReportProgress(achievement->ACHIEVEMENT_ID, kComplete, Tied([this, key, callback](bool success) {
                               // Looked up again instead of capturing the pointer from above,
                               // because a reload in the meantime clears the vector and would
                               // leave that pointer dangling. The entry changes only on success,
                               // so a failed report can be repeated.
                               if (BasedAchieveData* reported = Find(key); reported && success) {
                                   reported->PROGRESS = kComplete;
                                   reported->COMPLETE = true;
                               }
                               RunIfSet(callback);
                           }));
}

// The pointer leads into the cached vector and holds only until the next `Keep`. Null means that
// the key is unknown or that nothing has been loaded.
BasedAchieveData* AchievementManager::Find(std::string_view key) {
    const auto found = std::ranges::find(m_ListOfAchievement, key, &BasedAchieveData::KEY);
    return found == m_ListOfAchievement.end() ? nullptr : &*found;
}

} // namespace Quillmoor
