#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct GamesConfiguration {
    bool requestServerAuthCode = false;
    bool forceRefreshToken = false;
    bool requestIdToken = false;
    bool requestEmail = false;
    bool debugLog = false;
};

struct Achievement {
    std::string id;
    double percentCompleted = 0;
    bool completed = false;
};

/// The platform's games services: the Google sign-in, achievements and leaderboards. Answers come on the main thread.
class GamesServices {
public:
    using Answer = std::function<void(bool success)>;

    virtual ~GamesServices() = default;

    /// Also makes these services the active social platform.
    virtual void Activate(const GamesConfiguration& configuration) = 0;

    /// False when the player refuses.
    virtual void Authenticate(Answer answer) = 0;
    [[nodiscard]] virtual bool IsAuthenticated() const = 0;
    /// The identity token may turn up in either place, and some time after the authentication. Empty until then.
    [[nodiscard]] virtual std::string LocalUserIdToken() const = 0;
    [[nodiscard]] virtual std::string IdToken() const = 0;
    virtual void SignOut() = 0;

    virtual void LoadAchievements(std::function<void(const std::vector<Achievement>&)> answer) = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent, Answer answer) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board, Answer answer) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};
