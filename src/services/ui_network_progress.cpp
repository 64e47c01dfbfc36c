/*
 * Shows a progress layer while a followed service reports that it is busy. Services signal through
 * `Event<bool>`: true leads to `Show`, false to `Hide`. The base layer follows packets and the
 * backend, and the derived one adds the offerwall and ads. The visible root appears only after a
 * delay, which `Update` counts.
 */
#include "services/ui_network_progress.h"

#include "framework/packets/packet_manager.h"
#include "platform/scene/register.h"
#include "services/ads_manager.h"
#include "services/backend_manager.h"
#include "services/offerwall_manager.h"

namespace Quillmoor {

void UIBaseNetworkProgress::Initialization() {
    QLayer::Initialization();
    SetTopCheckable(false);
    Follow(*PacketManager::OnConnect);
    Follow(*BackendManager::OnConnect);
    Hide();
}

void UIBaseNetworkProgress::DisposeObject() {
    PacketManager::OnConnect->Unsubscribe(this);
    BackendManager::OnConnect->Unsubscribe(this);
}

void UIBaseNetworkProgress::Show() {
    // A further true while the layer is up must not restart the delay, or frequent signals could
    // keep the root hidden.
    if (GetNode().IsActive())
        return;
    QLayer::Show();
    m_ShowTime = 0;
    // The layer is active from here on, but its content stays hidden until the delay has passed,
    // so a short wait does not flash on the screen.
    m_Root->SetActive(false);
}

void UIBaseNetworkProgress::Notify(Enum value) {
    const auto notification = EnumFromName<kNOTIFY>(value.name);
    // Lets a download with its own progress display detach this layer from packet traffic and
    // attach it again afterwards; the other sources stay followed.
    if (notification == kNOTIFY::ConnectDownloadProgress)
        Follow(*PacketManager::OnConnect);
    else if (notification == kNOTIFY::DisconnectDownloadProgress)
        PacketManager::OnConnect->Unsubscribe(this);
}

void UIBaseNetworkProgress::UpdateState(bool connect) {
    connect ? Show() : Hide();
}

void UIBaseNetworkProgress::Follow(Event<bool>& onConnect) {
    onConnect.Subscribe(this, Tied([this](bool connect) { UpdateState(connect); }));
}

void UIBaseNetworkProgress::Update(float deltaTime) {
    m_ShowTime += deltaTime;
    if (m_ShowTime > kDELAY_TIME)
        m_Root->SetActive(true);
}

} // namespace Quillmoor

REGISTER_COMPONENT(UINetworkProgress);

void UINetworkProgress::Initialization() {
    UIBaseNetworkProgress::Initialization();
    Follow(*Quillmoor::OfferwallManager::OnConnect);
    Follow(*Quillmoor::AdsManager::OnConnect);
}

void UINetworkProgress::DisposeObject() {
    Quillmoor::OfferwallManager::OnConnect->Unsubscribe(this);
    Quillmoor::AdsManager::OnConnect->Unsubscribe(this);
    UIBaseNetworkProgress::DisposeObject();
}
