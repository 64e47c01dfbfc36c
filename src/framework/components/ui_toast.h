#pragma once

#include "framework/objects/q_layer.h"

class Label;
class Sprite;

namespace Quillmoor {

/// A short pooled notice. It lies above the earlier toasts, and its clip sends it back to the pool.
class UIToast final : public QLayer {
public:
    /// Takes a toast from the pool and shows a text, or the downloaded or built-in text of a code.
    static void Open(const std::string& text);
    static void Open(int bundleTextCode);
    static void OpenLocal(int localTextCode);

    /// Appears after `delay` seconds, and then runs `callback`.
    void Show(const std::string& text, Action callback, float delay);
    void Show(int textCode, Action callback, float delay, bool useLocalData);
    using QLayer::Show;

    void EndCallback() { DisposeObject(); }
    void DisposeObject() override;

private:
    Routine AppearAfter(float delay, Action callback);

    Ref<Label> m_LabelText;
    Ref<Sprite> m_SpriteBG;
    Ref<Panel> m_RootOfPanel;

    BOOST_DESCRIBE_CLASS(UIToast, (QLayer), (EndCallback), (), (m_LabelText, m_SpriteBG, m_RootOfPanel))
};

} // namespace Quillmoor
