#include "sdk/local/sample_accounts.h"

#include "base/main_queue.h"
#include "sdk/local/kept_secret.h"
#include "sdk/local/sample_screens.h"

namespace {

void Succeed(GamesServices::Answer answer) {
    MainQueue::Current().Post([answer = std::move(answer)] { answer(true); });
}

} // namespace

void SampleGames::Authenticate(Answer answer) {
    if (IsAuthenticated())
        return Succeed(std::move(answer));
    SampleSignIn::Ask("Google", [this, answer](bool isAccepted) {
        m_Token = isAccepted ? KeptSecret(m_SecretFile) : "";
        answer(IsAuthenticated());
    });
}

void SampleGames::LoadAchievements(std::function<void(const std::vector<Achievement>&)> answer) {
    MainQueue::Current().Post([answer = std::move(answer)] { answer({}); });
}

void SampleGames::ReportProgress(const std::string& achievementId, double percent, Answer answer) {
    m_Log.Write("games", "progress", {{achievementId, percent}});
    Succeed(std::move(answer));
}

void SampleGames::ReportScore(std::int64_t score, const std::string& board, Answer answer) {
    m_Log.Write("games", "score", {{board, score}});
    Succeed(std::move(answer));
}

void SampleSocial::Initialize(Action completion) {
    m_IsInitialized = true;
    MainQueue::Current().Post(std::move(completion));
}

void SampleSocial::LogInWithReadPermissions(const std::vector<std::string>&,
                                            std::function<void(const std::string&)> answer) {
    SampleSignIn::Ask("Facebook", [this, answer](bool isAccepted) {
        m_Token = isAccepted ? KeptSecret(m_SecretFile) : "";
        answer("");
    });
}

void SampleSocial::LogAppEvent(const std::string& name, float value, const EventParameters& parameters) {
    EventParameters details = parameters;
    details.emplace_back("value", value);
    m_Log.Write("social", name, details);
}
