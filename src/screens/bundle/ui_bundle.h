#pragma once

#include "data/records/table_rows.h"
#include "framework/bundles/bundle_manager.h"
#include "framework/objects/q_layer.h"

class Label;
class Sprite;
class TextureWidget;
class UITitleVideo;

/// Lies over the title at each start. It fetches the server's configuration, stops a client that is too old, downloads
/// and loads the bundles, and closes itself. After any failure it starts over, for as long as it takes.
class UIBundle final : public Quillmoor::QLayer {
public:
    enum class kSTATE { None, Download, Load, Complete };

    void Initialization() override;
    /// Tells the title that the bundles are ready.
    void DisposeObject() override;

    /// `per` is how far the running packet has come, from 0 to 1.
    void UpdateUI(float per);

private:
    static constexpr float kLOADING_DELAY = 4;
    static constexpr double Byte2Mega = 1.0 / (1 << 20);

    void RequestServerData();
    void OnServerData(bool isError);
    void Retry();
    /// Tells the player that the disk is full, and tries again once they have made room and confirm.
    void AskForRoom();
    void CheckBundles(int bundleVersion);
    void OnBundleResult(Quillmoor::BundleManager::kRESULT_TYPE result);
    void StartDownload();
    void StartLoad();
    void BeginPhase(kSTATE state, int packetCount);
    void EndPhaseIfDone();
    Routine ShowTips();

    Ref<Label> m_LabelOfName, m_LabelOfScript;
    Ref<TextureWidget> m_TextureOfBG;
    Ref<Node> m_RootOfLoading;
    Ref<Label> m_LabelOfProceed;
    Ref<Sprite> m_SpriteOfProceed;
    Ref<UITitleVideo> m_TitleVideo;
    /// The packets of this phase: finished, and in all.
    int m_CurrentProceedIndex = 0, m_MaxProceedIndex = 0;
    kSTATE m_State = kSTATE::None;
    std::vector<LoadingData> m_LoadingDataList;
    /// The next tip to show.
    int m_LoadingIndex = 0;
    RoutineHandle m_Tips;
    /// What the finished downloads of every try have brought, by the sizes that their lists gave.
    std::int64_t m_DoneBefore = 0;
    /// That and what the latest list says is still missing.
    std::int64_t m_MaxSize = 0;
    /// The most that the bar has shown, from 0 to 1. It holds when a try starts a bundle over, or when a later list
    /// sizes the rest otherwise, until the download passes it.
    double m_ShownFraction = 0;
    /// In the order in which the downloads run. Empty outside that phase.
    std::vector<int> m_BundleSizes;
    /// Whether a request failed since the last packet finished: a second failure in a row retries after a pause.
    bool m_HasFailed = false;

    BOOST_DESCRIBE_CLASS(UIBundle, (QLayer), (), (),
                         (m_LabelOfName, m_LabelOfScript, m_TextureOfBG, m_RootOfLoading, m_LabelOfProceed,
                          m_SpriteOfProceed, m_TitleVideo))
};
