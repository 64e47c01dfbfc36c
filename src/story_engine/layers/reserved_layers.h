#pragma once

#include "story_engine/layers/ui_base_vn_layer.h"
#include "story_engine/records/vn_select_data.h"

// Layers that the player knows, and that show nothing until a game derives from them.

namespace Quillmoor {

/// Shows lines as a chat. It never ends by itself: the subclass calls `EndDirection`.
class UIBaseChatting : public UIBaseVNLayer {
public:
    void FinishDirection() override;
    virtual void UpdateUI(const VNScriptData& data, Action endCallback);

    BOOST_DESCRIBE_CLASS(UIBaseChatting, (UIBaseVNLayer), (), (), ())
};

/// A prompt: reports which of its regions is tapped. It holds the story until the subclass clears the direction flag.
class UIBaseInference : public UIBaseVNLayer {
public:
    void DisposeObject() override;
    void FinishDirection() override {}
    virtual void UpdateUI(const std::string& imageName, const std::vector<VNInferenceData>& list);

protected:
    virtual void OnSelected(int /*index*/) {}

    std::vector<VNInferenceData> m_List;

private:
    void Update(float deltaTime) override;

    BOOST_DESCRIBE_CLASS(UIBaseInference, (UIBaseVNLayer), (), (), ())
};

/// Hands out a reward. A tap does not finish it: it holds the story until the subclass does.
class UIBaseReward : public UIBaseVNLayer {
public:
    void DisposeObject() override;
    /// Hides the layer.
    void FinishDirection() override;
    virtual void UpdateUI(const VNRewardData& data);

protected:
    VNRewardData m_Data;

    BOOST_DESCRIBE_CLASS(UIBaseReward, (UIBaseVNLayer), (), (), ())
};

/// Sees every record after its background. `length` is the largest `INDEX` of the episode.
class UIBaseVNDebug : public UIBaseVNLayer {
public:
    virtual void UpdateUI(const VNStoryData& data, int length, Action endCallback) = 0;

    BOOST_DESCRIBE_CLASS(UIBaseVNDebug, (UIBaseVNLayer), (), (), ())
};

} // namespace Quillmoor
