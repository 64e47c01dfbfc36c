/*
 * Shows a rewarded video, with the background music paused if asked, and sorts the outcome into a
 * toast, a reward or nothing.
 */
#include "services/rewarded_video.h"

#include "framework/components/ui_toast.h"
#include "framework/sound/sound_manager.h"
#include "services/ads_manager.h"

using namespace Quillmoor;

void WatchRewardedVideo(MusicDuringVideo music, Action onPaid) {
    using enum AdsManager::kSTATE;
    constexpr int kTextNoVideo = 7507;

    if (music == MusicDuringVideo::Pauses)
        SoundManager::Instance().PauseBGM();
    AdsManager::Instance().ShowRewardedVideo([music, onPaid = std::move(onPaid)](AdsManager::kSTATE outcome) {
        // The music resumes before the outcome is examined, so it comes back after a failure or an
        // early close too.
        if (music == MusicDuringVideo::Pauses)
            SoundManager::Instance().PlayBGM();
        if (outcome == Failed || outcome == FailedToDisplay)
            UIToast::Open(kTextNoVideo);
        else if (!AdsManager::IsNotRewardState(outcome))
            RunIfSet(onPaid);
    });
}
