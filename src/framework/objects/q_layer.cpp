#include "framework/objects/q_layer.h"

#include "framework/layers/game_manager.h"
#include "platform/ui/panel.h"

namespace Quillmoor {

void QLayer::DisposeObject() {
    RunOnce(m_ActionOfDispose);
}

void QLayer::Show() {
    QObject::Show();
    GameManager::Instance().CheckTopLayer();
}

void QLayer::Hide() {
    QObject::Hide();
    GameManager::Instance().CheckTopLayer();
}

void QLayer::Initialization() {
    m_TakesEscape = m_CountsForTop = true;
    UpdateDepth();
}

void QLayer::SetDisposeCallback(Action callback) {
    m_ActionOfDispose = std::move(callback);
    if (m_HasClosed)
        RunOnce(m_ActionOfDispose);
}

void QLayer::UpdateDepth() {
    m_Panel = GetNode().Get<Panel>();
    if (m_Panel)
        m_LayerDepth = m_Panel->Depth();
}

void QLayer::Close() {
    GameManager::Instance().Pop(this);
}

} // namespace Quillmoor
