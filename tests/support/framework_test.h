/*
 * Builds a scene with a camera, a UI root and three audio sources, then hands the tags of those
 * nodes to the layer, pool and sound managers, and loads the local texts. The scene has to be
 * built before the managers are told of it.
 */
#pragma once

#include "framework/components/ui_toast.h"
#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/popups/popup_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "support/host/host_test.h"

/// A test with the framework brought up as the game's start-up does it, but with no screen open.
class FrameworkTest : public HostTest {
protected:
    // These names match the tag attributes in the scene text below, so a change to one needs the
    // same change in the other.
    enum class Tag { UIRoot, Music, Effects, StoryEffects };

    explicit FrameworkTest(const HarnessOptions& options = {}) : HostTest(options) {
        using namespace Quillmoor;
        Build(R"(<Node>
            <Camera tag="MainCamera" sortingLayers="Default Popup Tutorial Overlay"/><Node tag="UIRoot"/>
            <AudioSource tag="Music"/><AudioSource tag="Effects"/><AudioSource tag="StoryEffects"/>
        </Node>)");
        Layers().Initialization(Tag::UIRoot, 720, 1280, ScreenOrientation::Portrait);
        Pools().Initialization(Tag::UIRoot);
        // The toast and pop-up pools are filled here, after the pool manager has its root, so a
        // test can show either without further set-up.
        Pools().Create<UIToast>("Templates/Common/UIToast", 1);
        Pools().Create<UIPopUp>("Templates/Popup/UIPopup", 1);
        TextManager::Instance().LoadLocalTextFile("Scripts/STRING_LOCAL", true);
        PopupManager::Instance().SetBtnSFX("CONFIRM", "CANCEL");

        SoundManager& sound = SoundManager::Instance();
        sound.SetAudioSourceForBGMTag(Tag::Music);
        sound.SetAudioSourceForEffectTag(Tag::Effects);
        sound.SetAudioSourceForStoryEffectTag(Tag::StoryEffects);
        sound.SetBGMRootPath("Sounds/BGM/");
        sound.SetEffectRootPath("Sounds/SFX/");
    }

    static Quillmoor::GameManager& Layers() { return Quillmoor::GameManager::Instance(); }
    static Quillmoor::PoolManager& Pools() { return Quillmoor::PoolManager::Instance(); }
};
