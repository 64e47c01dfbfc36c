#pragma once

#include "platform/scene/camera.h"
#include "story_engine/layers/ui_base_background.h"
#include "story_engine/layers/ui_base_character.h"
#include "story_engine/layers/ui_base_illust.h"
#include "story_engine/layers/ui_base_screen_effect.h"
#include "story_engine/layers/ui_base_script.h"
#include "story_engine/layers/ui_base_select.h"
#include "story_engine/vn_script_manager.h"
#include "support/framework_test.h"

#include <gmock/gmock.h>

using namespace Quillmoor;

/// The least that a game adds to the player. It notes what it is asked to do.
class TestPlayer final : public VNScriptManager<TestPlayer> {
public:
    using VNScriptPlayer::GetText;
    std::string GetText(const VNScriptData& data) const override { return data.ENGLISH; }
    void FinishEpisode(VNStoryData::kESCAPE escapeType, bool) override { endings.push_back(escapeType); }
    void UpdateApplicationFocus(bool) override {}

    std::string music;
    std::vector<std::string> sounds;
    std::vector<int> folded;
    std::vector<VNStoryData::kESCAPE> endings;
    bool ignoresTouch = false;

private:
    void PlayBGM(const VNSoundData& data) override;
    void PlayEffect(const VNSoundData& data) override;
    void UpdateToNext() override {}
    bool CheckFollowingData(VNStoryData& srcData, VNStoryData& dstData, bool isSkip) override;
    bool OnTouchIgnore() const override { return ignoresTouch; }
};

class TestDialogue final : public UIBaseScript {
public:
    using UIBaseScript::m_IsEndTypingDelay;

private:
    std::string GetText() const override { return m_Data.ENGLISH; }

    BOOST_DESCRIBE_CLASS(TestDialogue, (UIBaseScript), (), (), ())
};

class TestChoices final : public UIBaseSelect {
public:
    using UIBaseSelect::m_List;

    void UpdateUI(const std::vector<VNSelectData>& list, float timeLimit) override;
    void Take(std::size_t place);

    /// As in a replay, takes the first option from inside `UpdateUI`.
    bool takesAtOnce = false;

    BOOST_DESCRIBE_CLASS(TestChoices, (UIBaseSelect), (), (), ())
};

/// A player with the six layers that a game registers, and small pictures among the built-in resources:
/// the backgrounds "a", "b" and "moor_storm", the illustrations "a" and "b", the overlays "a" and "b", and character 1.
class StoryTest : public FrameworkTest {
protected:
    using State = VNScriptPlayer::kSTATE;

    StoryTest();

    void AddPicture(const std::string& path, int width, int height, Pixel color = {255, 255, 255, 255});
    /// Plays the records, given as the elements of a script's array.
    void Play(std::string_view records);
    void Tap() { TapAt({0, 0}); }
    /// Waits for the record's stages to end.
    void Settle();

    template <class T>
    static T& Layer() {
        return *Layers().GetObject<T>();
    }
    /// The node bound to a field of that layer, or of its first slot.
    template <class T>
    static Node& Part(std::string_view field) {
        return *Layer<T>().GetNode().Find(field);
    }
    template <class T>
    static TextureWidget& PictureOf(std::string_view field = "m_Texture") {
        return *Part<T>(field).template Get<TextureWidget>();
    }
    /// The name of that layer's picture, or the empty text.
    template <class T>
    static std::string Shown() {
        const auto& picture = PictureOf<T>().GetTexture();
        return picture ? picture->Name() : "";
    }
    /// As far as it is typed.
    static std::string Line();

    TestPlayer& m_Player = TestPlayer::Instance();
};
