#pragma once

#include "platform/ui/label.h"

struct InputEvent;

/// One line that the player types into. The field that was last shown or tapped has the keyboard, as long as nothing
/// covers it. The caret steps over whole letters, marks and all, and Delete takes the whole letter after it; Backspace
/// takes back one character, a mark before its letter, so that a vowel sign typed wrong can be typed again.
class TextField : public Label {
public:
    /// The field that has the keyboard now, if any.
    [[nodiscard]] static TextField* Open();

    /// What has been typed, without what the input method is still composing.
    [[nodiscard]] std::string Value() const;
    void SetValue(std::string_view value);
    /// The most letters it takes, as a reader counts them (`Unicode::LetterStarts`), where white space at either end,
    /// which what is typed is read without, takes no room. A letter that does not fit is refused with the marks typed
    /// after it, so that the field never holds part of one.
    void SetLimit(int limit);
    /// Hands the text to the `submit` handler, as Enter does. A button inside the field may name it as its `click`.
    void Submit();

    void OnPress(bool isDown) override;
    void Configure(Attributes& attributes) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Draw(DrawList& list) override;
    [[nodiscard]] std::vector<StyledCharacter> Characters() const override;

private:
    void Update(float deltaTime) override;
    void Handle(const InputEvent& event);
    void HandleKey(const InputEvent& event);
    void Insert(std::string_view text);
    void ShowEdit();

    std::u32string m_Value;
    std::u32string m_Composition; ///< Stands at the caret.
    std::size_t m_Caret = 0;
    int m_Limit = 64;
    float m_BlinkTime = 0;
    bool m_IsCaretShown = false;
    bool m_IsLetterRefused = false; ///< Until the caret moves or the text changes otherwise.
    Ref<Node> m_Placeholder;
    std::function<void(const std::string&)> m_OnSubmit;

    BOOST_DESCRIBE_CLASS(TextField, (), (Submit), (), ())
};
