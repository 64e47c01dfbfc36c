#pragma once

#include "base/enum_name.h"
#include "framework/objects/q_object.h"

class Panel;

namespace Quillmoor {

/// A screen, pop-up or overlay that `GameManager` opens, notifies and closes.
class QLayer : public QObject {
public:
    /// Runs the dispose callback, once.
    void DisposeObject() override;
    /// Both have the top layer checked again.
    void Show() override;
    void Hide() override;

    /// The back key.
    virtual void OnEscapeEvent() {}
    /// A receiver turns `value` into its own `kNOTIFY`, by name, with `EnumExtension::Parse`.
    virtual void Notify(Enum /*value*/) {}
    virtual bool CheckResult(Enum /*value*/) { return false; }
    virtual void ReceiveObject(Enum /*value*/, QObject* /*obj*/) {}
    /// Makes the layer take the back key and count for the top layer. Subclasses call it first, then adjust.
    virtual void Initialization();
    /// On a layer that has already closed itself the callback runs at once, so a chain of screens never stalls.
    virtual void SetDisposeCallback(Action callback);

    /// While such a layer is active the back key does nothing.
    [[nodiscard]] virtual bool IsBusyOverlay() const { return false; }

    [[nodiscard]] int Depth() const { return m_LayerDepth; }
    void SetDepth(int depth) { m_LayerDepth = depth; }
    [[nodiscard]] bool IsEscapeEvent() const { return m_TakesEscape; }
    void SetEscapeEvent(bool isEscapeEvent) { m_TakesEscape = isEscapeEvent; }
    [[nodiscard]] bool IsTopCheckable() const { return m_CountsForTop; }
    void SetTopCheckable(bool isTopCheckable) { m_CountsForTop = isTopCheckable; }

protected:
    QLayer() = default;

    /// Takes the depth of the panel on the layer's own node, if there is one.
    void UpdateDepth();
    /// For a layer that only lies there: it neither takes the back key nor counts for the top layer.
    void StayPassive() { m_TakesEscape = m_CountsForTop = false; }
    /// Pops this layer from the stack.
    void Close();

    Ref<Panel> m_Panel;
    Action m_ActionOfDispose;

private:
    friend class GameManager;

    int m_LayerDepth = 0;
    bool m_TakesEscape = false;
    bool m_CountsForTop = false;
    bool m_HasClosed = false;

    BOOST_DESCRIBE_CLASS(QLayer, (QObject), (OnEscapeEvent), (), ())
};

} // namespace Quillmoor
