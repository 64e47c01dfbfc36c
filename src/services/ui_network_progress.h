#pragma once

#include "framework/objects/q_layer.h"

namespace Quillmoor {

/// The busy overlay: blocks touches while something is waited for, and shows a spinner if that takes a while. It is
/// opened once, then shown and hidden. It keeps no count: any source that falls idle hides it.
class UIBaseNetworkProgress : public QLayer {
public:
    enum class kNOTIFY { ConnectDownloadProgress, DisconnectDownloadProgress };

    void Initialization() override;
    void DisposeObject() override;
    void Show() override;
    void Notify(Enum value) override;
    [[nodiscard]] bool IsBusyOverlay() const override { return true; }

    void UpdateState(bool connect);

protected:
    void Follow(Event<bool>& onConnect);

private:
    static constexpr float kDELAY_TIME = 0.15f;

    void Update(float deltaTime) override;

    /// The spinner.
    Ref<Node> m_Root;
    float m_ShowTime = 0;

    BOOST_DESCRIBE_CLASS(UIBaseNetworkProgress, (QLayer), (), (), (m_Root))
};

} // namespace Quillmoor

/// The game's overlay, which also waits for ads and the offerwall.
class UINetworkProgress final : public Quillmoor::UIBaseNetworkProgress {
public:
    void Initialization() override;
    void DisposeObject() override;

    BOOST_DESCRIBE_CLASS(UINetworkProgress, (Quillmoor::UIBaseNetworkProgress), (), (), ())
};
