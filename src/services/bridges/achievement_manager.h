#pragma once

#include "base/enum_name.h"
#include "framework/objects/singleton.h"

struct Achievement;

namespace Quillmoor {

struct BasedAchieveData {
    std::string KEY;
    std::string ACHIEVEMENT_ID;
    /// Per cent.
    double PROGRESS = 0;
    bool COMPLETE = false;
};

/// Wraps the platform's achievements and leaderboard. Each operation authenticates the player first when needed.
class AchievementManager final : public SingletonSceneObject<AchievementManager> {
public:
    /// The lists pair up by index, and are refused unless they are equally long.
    void Initialization(std::vector<std::string> keys, std::vector<std::string> achievementIds);

    /// Completes the achievement of that key, then calls back, also when there was nothing to report. A player who
    /// has refused to authenticate is not asked again by this.
    void ReportProgress(Enum key, Action callback);
    void ReportScore(std::int64_t score, std::string board, std::function<void(bool success)> callback);
    void ShowAchievementUI();
    void ShowLeaderboardUI();

private:
    void Authenticated(std::function<void(bool success)> next);
    void LoadAchievements(Action next);
    void Keep(const std::vector<Achievement>& achievements);
    void Complete(std::string_view key, Action callback);
    [[nodiscard]] BasedAchieveData* Find(std::string_view key);

    std::vector<BasedAchieveData> m_ListOfAchievement;
    std::vector<std::string> m_ListOfKeys;
    std::vector<std::string> m_ListOfAchievementId;
    bool m_IsCancelAuthenticate = false;
};

} // namespace Quillmoor
