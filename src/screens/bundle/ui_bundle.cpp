/*
 * Runs the start of the game as a chain of callbacks: server data, version check, bundle list,
 * download, load, close. Each failure leads back to `RequestServerData`, so a new try repeats
 * every check. Both phases count packets in the same two fields, and `EndPhaseIfDone` moves from
 * one to the next. The byte totals and the shown fraction outlive a try, which keeps the bar from
 * falling back.
 */
#include "screens/bundle/ui_bundle.h"

#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/popups/popup_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/util_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture_widget.h"
#include "screens/title/ui_title.h"
#include "screens/title/ui_title_video.h"
#include "sdk/sdk.h"

#include <algorithm>
#include <numeric>

using namespace Quillmoor;

REGISTER_COMPONENT(UIBundle);

namespace {

constexpr int kTextMustUpdate = 10025;
constexpr int kTextOutOfRoom = 10026;
constexpr float kRetryDelay = 1;

} // namespace

void UIBundle::Initialization() {
    QLayer::Initialization();
    m_LoadingDataList = UtilManager::Instance().ParseToResourceJson<LoadingData>("Scripts/LOADING");
    m_LoadingIndex = DataManager::Instance().SettingData().LOADING_INDEX;
    // The saved index may lie outside the present list. With an empty list it stays 0 and is not
    // used, as `ShowTips` ends at once.
    if (m_LoadingIndex < 0 || m_LoadingIndex >= std::ssize(m_LoadingDataList))
        m_LoadingIndex = 0;
    m_RootOfLoading->SetActive(false);
    m_TitleVideo->Initialization();
    RequestServerData();
}

void UIBundle::DisposeObject() {
    // `ShowTips` has already moved the index on, so the next start continues with the tip after
    // the last one shown.
    DataManager::Instance().SettingData().LOADING_INDEX = m_LoadingIndex;
    DataManager::Instance().SaveSettingData();
    m_Tips.Stop();
    GameManager::Instance().Notify<UITitle>(UITitle::kNOTIFY::CompleteBundle);
    QLayer::DisposeObject();
}

void UIBundle::RequestServerData() {
    NetworkManager::Instance().ReqGetServerData(Tied([this](bool isError) { OnServerData(isError); }));
}

void UIBundle::OnServerData(bool isError) {
    const ServerData* server = DataManager::Instance().ServerData();
    if (isError || !server) {
        Retry();
    } else if (server->ESSENTIAL_VERSION > Constants::kVERSION) {
        // Handed on to `OpenURL` too, so the version is checked again after the visit to the
        // store, and an old client gets no further.
        const Action askAgain = Tied([this] { RequestServerData(); });
        PopupManager::Instance().ShowLocalPopup(kTextMustUpdate, false, [store = server->URL, askAgain] {
            UtilManager::Instance().OpenURL(store, askAgain);
        });
    } else {
        CheckBundles(server->VERSION.BUNDLE_VERSION);
    }
}

void UIBundle::Retry() {
    // The first failure retries without delay, and the next ones wait a second each. Only a
    // finished packet clears the flag, so a mere answer from the server does not.
    CallAfter(std::exchange(m_HasFailed, true) ? kRetryDelay : 0, [this] { RequestServerData(); });
}

void UIBundle::AskForRoom() {
    PopupManager::Instance().ShowLocalPopup(kTextOutOfRoom, false, Tied([this] { RequestServerData(); }));
}

void UIBundle::CheckBundles(int bundleVersion) {
    BundleManager& bundles = BundleManager::Instance();
    // Every retry comes through here again, so both packets are reset before the list is
    // requested.
    bundles.ResetLoadPacket();
    bundles.ResetDownloadPacket();
    bundles.Initialization(bundleVersion, true, Sdk::Current().settings.contentRoot);
    bundles.ReqBundleData("BundleData.json", false,
                          Tied([this](BundleManager::kRESULT_TYPE result) { OnBundleResult(result); }));
}

// Finished packets of both phases arrive here as well, because the download and load requests are
// given only a progress callback.
void UIBundle::OnBundleResult(BundleManager::kRESULT_TYPE result) {
    using enum BundleManager::kRESULT_TYPE;
    switch (result) {
    case NeedToAll:
    case NeedToPart: StartDownload(); break;
    case None:
    case AlreadyAllExist: StartLoad(); break;
    case ProceedToTheNext:
        m_HasFailed = false;
        // Adds the size before the index moves on. While loading, the sizes are empty and nothing
        // is added.
        if (m_CurrentProceedIndex < std::ssize(m_BundleSizes))
            m_DoneBefore += m_BundleSizes[m_CurrentProceedIndex];
        ++m_CurrentProceedIndex;
        UpdateUI(0);
        EndPhaseIfDone();
        break;
    case Error: BundleManager::Instance().IsOutOfRoom() ? AskForRoom() : Retry(); break;
    }
}

void UIBundle::StartDownload() {
    BundleManager& bundles = BundleManager::Instance();
    m_BundleSizes = bundles.GetDownloadSizes();
    // Brings the sizes into the order in which the packets finish, as `m_CurrentProceedIndex` is
    // used to look them up.
    std::ranges::reverse(m_BundleSizes);
    // Starting from the 64-bit `m_DoneBefore` makes the whole sum 64-bit. With 300 bytes done and
    // 200 and 500 to come, the total is 1000.
    m_MaxSize = std::accumulate(m_BundleSizes.begin(), m_BundleSizes.end(), m_DoneBefore);
    // A retry during the download leaves the running tips alone, so the picture does not jump.
    if (!m_Tips.IsRunning())
        m_Tips = StartRoutine(ShowTips());
    m_RootOfLoading->SetActive(true);

    BeginPhase(kSTATE::Download, bundles.GetDownloadPacketCount());
    bundles.ReqBundleDownload(Tied([this](float per) { UpdateUI(per); }));
    // Without packets no result would come to end the phase, so it is tested here too.
    EndPhaseIfDone();
}

void UIBundle::StartLoad() {
    BundleManager& bundles = BundleManager::Instance();
    // With no sizes, `UpdateUI` returns early, and the bar stays as the download left it.
    m_BundleSizes.clear();
    BeginPhase(kSTATE::Load, bundles.GetLoadPacketCount());
    bundles.ReqBundleLoad(Tied([this](float per) { UpdateUI(per); }));
    EndPhaseIfDone();
}

void UIBundle::BeginPhase(kSTATE state, int packetCount) {
    m_State = state;
    m_CurrentProceedIndex = 0;
    m_MaxProceedIndex = packetCount;
    UpdateUI(0);
}

void UIBundle::EndPhaseIfDone() {
    if (m_CurrentProceedIndex < m_MaxProceedIndex)
        return;
    if (m_State == kSTATE::Download) {
        StartLoad();
        return;
    }
    m_State = kSTATE::Complete;
    m_RootOfLoading->SetActive(false);
    Close();
}

void UIBundle::UpdateUI(float per) {
    if (m_BundleSizes.empty())
        return;
    std::int64_t done = m_DoneBefore;
    // With 300 bytes done before and a bundle of 200 at 0.5, `done` is 400, which is 0.4 of a
    // total of 1000.
    if (per > 0 && m_CurrentProceedIndex < std::ssize(m_BundleSizes))
        done += static_cast<std::int64_t>(m_BundleSizes[m_CurrentProceedIndex] * static_cast<double>(per));
    // The sizes are the list's word, not the files': the bar is full only once the last download has been verified.
    double fraction = 1;
    if (m_CurrentProceedIndex < m_MaxProceedIndex) {
        const auto all = static_cast<double>(m_MaxSize);
        fraction = m_MaxSize > 0 ? static_cast<double>(std::min(done, m_MaxSize - 1)) / all : 0;
    }
    // If 0.5 has been shown and a new try computes 0.3, the bar stays at 0.5.
    m_ShownFraction = std::max(m_ShownFraction, fraction);

    const double allMega = static_cast<double>(m_MaxSize) * Byte2Mega;
    m_SpriteOfProceed->SetFillAmount(static_cast<float>(m_ShownFraction));
    // The megabytes come from the shown fraction, so they agree with the bar. The percentage is
    // cut, not rounded: 0.999 reads 99.
    m_LabelOfProceed->SetText(Format("Downloading {0}% ({1:0.00MB}/{2:0.00MB})",
                                     static_cast<int>(m_ShownFraction * 100), m_ShownFraction * allMega, allMega));
}

Routine UIBundle::ShowTips() {
    while (!m_LoadingDataList.empty()) {
        const LoadingData& tip = m_LoadingDataList[m_LoadingIndex];
        m_TextureOfBG->SetTexture(
            ResourceManager::Instance().LoadResource<Texture>(Format("Textures/Loading/{0}", tip.INDEX)));
        m_TextureOfBG->MakePixelPerfect();
        m_LabelOfName->SetText(LocalText(tip.NAME));
        m_LabelOfScript->SetText(LocalText(tip.SCRIPT));
        // Advanced before the wait, so that closing during it saves the next tip and not this one.
        m_LoadingIndex = (m_LoadingIndex + 1) % static_cast<int>(m_LoadingDataList.size());
        co_await Seconds(kLOADING_DELAY);
    }
}
