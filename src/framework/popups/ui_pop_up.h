#pragma once

#include "framework/objects/q_layer.h"

class Label;
class Template;
class UIPopUpButton;

/// The pooled message box: a text and one or two buttons, each of which runs its callback and then closes the box.
/// `PopupManager` builds the common forms; for others, pop one from the pool, set it up and `Show` it.
class UIPopUp final : public Quillmoor::QLayer {
public:
    /// Values for `spriteIndex`.
    static constexpr int kCancelStyle = 0;
    static constexpr int kConfirmStyle = 1;

    void MainStringText(const std::string& text);
    void MainLocalText(int code);
    void MainBundleText(int code);

    void ButtonStringSetting(const std::string& text, int spriteIndex, Action callback);
    void ButtonLocalSetting(int code, int spriteIndex, Action callback);
    void ButtonBundleSetting(int code, int spriteIndex, Action callback);
    void LeftButtonStringSetting(const std::string& text, int spriteIndex, Action callback);
    void LeftButtonLocalSetting(int code, int spriteIndex, Action callback);
    void LeftButtonBundleSetting(int code, int spriteIndex, Action callback);
    void RightButtonStringSetting(const std::string& text, int spriteIndex, Action callback);
    void RightButtonLocalSetting(int code, int spriteIndex, Action callback);
    void RightButtonBundleSetting(int code, int spriteIndex, Action callback);

    /// Runs when the back key closes the box.
    void EscapeEventSetting(Action callback) { m_EscapeCallback = std::move(callback); }
    /// Runs first when the box closes.
    void DisposeEventSetting(Action callback) { m_DisposeCallback = std::move(callback); }
    /// Runs last, when the box is back in its pool.
    void ExitEventSetting(Action callback) { m_ExitCallback = std::move(callback); }
    void DontEscapeEvent(bool isDontEscapeEvent) { m_IsDontEscapeEvent = isDontEscapeEvent; }

    void Show() override;
    void OnEscapeEvent() override;
    void DisposeObject() override;

private:
    void AddButton(const Vec3& position, const std::string& text, int spriteIndex, Action callback);

    std::shared_ptr<Template> m_ButtonTemplate;
    OptionalRef<Node> m_ButtonParent;
    Ref<Label> m_LabelText;
    Vec3 m_OneButtonPos;
    /// Left, then right.
    std::vector<Vec3> m_TwoButtonPos{{}, {}};
    std::vector<Ref<UIPopUpButton>> m_ButtonList;
    bool m_IsDontEscapeEvent = false;
    Action m_ExitCallback, m_DisposeCallback, m_EscapeCallback;

    BOOST_DESCRIBE_CLASS(UIPopUp, (QLayer), (), (),
                         (m_ButtonTemplate, m_ButtonParent, m_LabelText, m_OneButtonPos, m_TwoButtonPos))
};
