#pragma once

#include "sdk/games_services.h"
#include "sdk/local/service_log.h"
#include "sdk/social_sdk.h"

// The two sign-in providers. Each shows a sheet, and its token is a random secret that stays in a file on the device.

class SampleGames final : public GamesServices {
public:
    SampleGames(ServiceLog log, std::filesystem::path secretFile)
        : m_Log(std::move(log)), m_SecretFile(std::move(secretFile)) {}

    void Activate(const GamesConfiguration&) override { m_Log.Write("games", "activate"); }

    void Authenticate(Answer answer) override;
    bool IsAuthenticated() const override { return !m_Token.empty(); }
    std::string LocalUserIdToken() const override { return m_Token; }
    std::string IdToken() const override { return m_Token; }
    void SignOut() override { m_Token.clear(); }

    /// There are none.
    void LoadAchievements(std::function<void(const std::vector<Achievement>&)> answer) override;
    void ReportProgress(const std::string& achievementId, double percent, Answer answer) override;
    void ReportScore(std::int64_t score, const std::string& board, Answer answer) override;
    void ShowAchievementsUI() override { m_Log.Write("games", "show achievements"); }
    void ShowLeaderboardUI() override { m_Log.Write("games", "show leaderboard"); }

private:
    ServiceLog m_Log;
    std::filesystem::path m_SecretFile;
    std::string m_Token;
};

class SampleSocial final : public SocialSdk {
public:
    SampleSocial(ServiceLog log, std::filesystem::path secretFile)
        : m_Log(std::move(log)), m_SecretFile(std::move(secretFile)) {}

    void Initialize(Action completion) override;
    bool IsInitialized() const override { return m_IsInitialized; }
    void ActivateApp() override { m_Log.Write("social", "activate"); }

    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const std::string& error)> answer) override;
    std::string AccessToken() const override { return m_Token; }
    void LogOut() override { m_Token.clear(); }

    void LogAppEvent(const std::string& name, float value, const EventParameters& parameters) override;

private:
    ServiceLog m_Log;
    std::filesystem::path m_SecretFile;
    std::string m_Token;
    bool m_IsInitialized = false;
};
