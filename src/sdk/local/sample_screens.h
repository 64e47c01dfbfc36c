#pragma once

#include "platform/scene/node.h"

class Label;
class Sprite;

/// Builds "Templates/Samples/<name>" at the top level. Empty, with an error logged, when that fails.
[[nodiscard]] Node* OpenSample(const std::string& name);

/// What a local service draws over the whole game. While it is open it has the touches and the back key to itself.
class SampleScreen : public Component {
public:
    /// Told whether the player saw it through.
    using OnClosed = std::function<void(bool isCompleted)>;

    /// When the template is faulty it answers empty, and the screen counts as closed in the next frame.
    template <class T>
    static T* Open(const std::string& name, OnClosed onClosed) {
        return dynamic_cast<T*>(OpenScreen(name, std::move(onClosed)));
    }

protected:
    void Close();
    void MarkCompleted() { m_IsCompleted = true; }

private:
    static SampleScreen* OpenScreen(const std::string& name, OnClosed onClosed);

    void OnEnable() override;
    void OnDisable() override;

    OnClosed m_OnClosed;
    bool m_IsCompleted = false;

    BOOST_DESCRIBE_CLASS(SampleScreen, (Component), (), (Close), ())
};

/// Asks whether to go on with a provider's account.
class SampleSignIn final : public SampleScreen {
public:
    static void Ask(std::string_view provider, OnClosed onClosed);

private:
    void Continue();

    Ref<Label> m_LabelOfTitle;

    BOOST_DESCRIBE_CLASS(SampleSignIn, (SampleScreen), (), (), (m_LabelOfTitle, Continue))
};

/// Stands for a video: it is completed once its countdown has run out, and may be closed at any time.
class SampleVideo final : public SampleScreen {
private:
    void Update(float deltaTime) override;

    float m_Seconds = 3;
    Ref<Sprite> m_Gauge;
    Ref<Label> m_LabelOfCountdown;
    Ref<Node> m_WhilePlaying;
    Ref<Node> m_WhenEnded;
    float m_Played = 0;

    BOOST_DESCRIBE_CLASS(SampleVideo, (SampleScreen), (), (),
                         (m_Seconds, m_Gauge, m_LabelOfCountdown, m_WhilePlaying, m_WhenEnded))
};

/// Lists offers, each of which can be taken once per visit.
class SampleOfferList final : public SampleScreen {
public:
    /// `earn` adds to the balance and answers the new one.
    void SetPurse(std::function<int(int amount)> earn);
    void Earn(int amount);

private:
    std::function<int(int)> m_Earn;
    Ref<Label> m_LabelOfBalance;

    BOOST_DESCRIBE_CLASS(SampleOfferList, (SampleScreen), (), (), (m_LabelOfBalance))
};

class SampleOffer final : public Component {
private:
    void OnCreate() override;
    void Take();

    int m_Reward = 0;
    Ref<Label> m_LabelOfReward;
    Ref<Node> m_Button;
    Ref<Node> m_DoneMark;

    BOOST_DESCRIBE_CLASS(SampleOffer, (Component), (), (), (m_Reward, m_LabelOfReward, m_Button, m_DoneMark, Take))
};
