/*
 * Edits a text by keyboard, input method and clipboard, and shows it as a label. The value and its
 * caret are kept apart from the composition, which stands at the caret in the shown text but joins
 * the value only when it is inserted. One field at a time has the focus, and Update hands it the
 * frame's events while it is open. Added text passes through Insert, which keeps the limit, and
 * edits end in ShowEdit, which rebuilds what the label shows.
 */
#include "platform/ui/text_field.h"

#include "base/per_run.h"
#include "base/unicode.h"
#include "base/utf8.h"
#include "platform/device/device.h"
#include "platform/scene/input.h"
#include "platform/scene/register.h"
#include "platform/ui/canvas.h"
#include "platform/ui/view.h"

#include <algorithm>
#include <cmath>
#include <utility>

REGISTER_ELEMENT(TextField, TextField, BoxCollider);

namespace {

constexpr float kBlinkPeriod = 1;
constexpr float kCaretWidth = 2;
/// Room for the marks on each letter and for spaces at the ends, which take none of the limit, but not for a book
/// pasted in.
constexpr std::size_t kMostCharactersPerLetter = 8;

PerRun<Ref<TextField>> s_Focused;

bool IsControl(char32_t code) {
    return code < U' ' || code == 0x7f;
}

/// Where the caret may stand: where each letter begins, and the end, so that it never stands between a letter and
/// its marks.
std::vector<std::size_t> CaretStops(std::u32string_view text) {
    std::vector<std::size_t> stops = Unicode::LetterStarts(text);
    stops.push_back(text.size());
    return stops;
}

} // namespace

TextField* TextField::Open() {
    TextField* const field = *s_Focused;
    if (!field || !field->IsRunning())
        return nullptr;
    const Node& node = field->GetNode();
    const Vec2 center = (View::Current().worldToScreen * node.LocalToWorld()).Apply(field->Bounds().Center());
    const Collider* const top = Canvas::Current().Raycast(center);
    // Something else on top at the field's center closes it to typing; a collider below the
    // field's own node counts as the field.
    return top && top->GetNode().GetInParents<TextField>() == field ? field : nullptr;
}

std::string TextField::Value() const {
    return Utf8::Encode(m_Value);
}

void TextField::SetValue(std::string_view value) {
    m_Value.clear();
    m_Composition.clear();
    m_Caret = 0;
    m_IsLetterRefused = false;
    // Holds the new value to the same rules as typed text, and leaves the caret at its end.
    Insert(value);
    ShowEdit();
}

void TextField::Submit() {
    // A syllable that is still being composed is on the screen, so it counts.
    Insert(Utf8::Encode(std::exchange(m_Composition, {})));
    ShowEdit();
    RunIfSet(m_OnSubmit, Value());
}

void TextField::OnPress(bool isDown) {
    if (!isDown)
        return;
    *s_Focused = this;
    const Vec2 point = View::Current().ToLocal(GetNode(), Input::Current().PointerPosition());
    // The composition stands at the caret, so the caret must not move under it.
    if (!m_Composition.empty() || !Bounds().Contains(point))
        return;
    m_IsLetterRefused = false;
    const float x = point.x - LayoutOrigin().x;
    const std::vector<std::size_t> stops = CaretStops(m_Value);
    std::size_t stop = 0;
    // Passes a letter once the press lies beyond its middle: with stops at 0, 10 and 22, a press
    // at 12 is past 5 but not past 16, so the caret goes to 10.
    while (stop + 1 < stops.size() && (Layout().CaretX(stops[stop]) + Layout().CaretX(stops[stop + 1])) / 2 < x)
        ++stop;
    m_Caret = stops[stop];
    ShowEdit();
}

void TextField::Update(float deltaTime) {
    for (const InputEvent& event : Input::Current().Events()) {
        // Asked again for each event, because a submit handler may close the field or move the
        // focus.
        if (Open() == this)
            Handle(event);
    }
    m_BlinkTime = std::fmod(m_BlinkTime + deltaTime, kBlinkPeriod);
    Change(m_IsCaretShown, Open() == this && m_BlinkTime < kBlinkPeriod / 2);
}

void TextField::Handle(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Text) {
        m_Composition.clear();
        Insert(event.text);
    } else if (event.kind == InputEvent::Kind::Composition) {
        m_Composition = Utf8::Decode(event.text);
    } else if (event.kind == InputEvent::Kind::Key) {
        HandleKey(event);
    } else {
        return;
    }
    ShowEdit();
}

void TextField::HandleKey(const InputEvent& event) {
    using enum InputEvent::Key;
    if (!m_Composition.empty() && event.key != Enter)
        return; // the input method has the keys
    // After a key that edits or moves the caret, a mark may again join the letter before it.
    if (event.key != Enter)
        m_IsLetterRefused = false;
    const std::vector<std::size_t> stops = CaretStops(m_Value);
    // With stops 0, 2 and 3 and the caret at 2, Left goes to 0 and Right to 3.
    const auto before = std::ranges::lower_bound(stops, m_Caret), after = std::ranges::upper_bound(stops, m_Caret);
    switch (event.key) {
    case Enter: Submit(); break;
    case Backspace:
        // Takes a single character, so a letter loses its last mark first, while Delete takes a
        // letter with its marks.
        if (m_Caret > 0)
            m_Value.erase(--m_Caret, 1);
        break;
    case Delete:
        if (after != stops.end())
            m_Value.erase(m_Caret, *after - m_Caret);
        break;
    case Left: m_Caret = before == stops.begin() ? 0 : *std::prev(before); break;
    case Right: m_Caret = after == stops.end() ? m_Value.size() : *after; break;
    case Home: m_Caret = 0; break;
    case End: m_Caret = m_Value.size(); break;
    case Paste: Insert(Device::Current().Clipboard()); break;
    case None: break;
    }
}

void TextField::Insert(std::string_view text) {
    while (!text.empty()) {
        const char32_t code = Utf8::Next(text);
        if (IsControl(code))
            continue;
        std::u32string longer = std::u32string(m_Value).insert(m_Caret, 1, code);
        // A mark that goes on the letter before it takes no room, but it goes wherever that letter went.
        const bool beginsLetter = std::ranges::binary_search(Unicode::LetterStarts(longer), m_Caret);
        // A limit of 5 allows at most 40 characters, marks and outer spaces included. The
        // comparison heeds signs, so a negative limit does not turn into a huge one.
        if (std::cmp_greater(longer.size(), kMostCharactersPerLetter * std::max(m_Limit, 0)) ||
            (beginsLetter ? std::cmp_greater(Unicode::LetterStarts(Unicode::TrimSpaces(longer)).size(), m_Limit)
                          : m_IsLetterRefused)) {
            // The rest of this text is dropped, and the flag has marks that arrive later refused
            // too, instead of landing on the wrong letter.
            m_IsLetterRefused = true;
            return;
        }
        m_IsLetterRefused = false;
        m_Value = std::move(longer);
        ++m_Caret;
    }
}

void TextField::ShowEdit() {
    m_BlinkTime = 0;
    SetText(Utf8::Encode(std::u32string(m_Value).insert(m_Caret, m_Composition)));
    // Needed even when the string stays the same: committing a composition as it stands only
    // removes its underline.
    Refresh();
    if (m_Placeholder)
        m_Placeholder->SetActive(Text().empty());
}

std::vector<StyledCharacter> TextField::Characters() const {
    std::vector<StyledCharacter> characters = WithoutMarkup(Text());
    for (std::size_t i = m_Caret; i < std::min(m_Caret + m_Composition.size(), characters.size()); ++i)
        characters[i].style.underline = true;
    return characters;
}

void TextField::Draw(DrawList& list) {
    Label::Draw(list);
    if (!m_IsCaretShown)
        return;
    const Vec2 origin = LayoutOrigin();
    const Vec2 center{origin.x + Layout().CaretX(m_Caret + m_Composition.size()), origin.y - Layout().Size().y / 2};
    // Label's own Tint returns a default colour, so the caret asks for the widget's.
    list.AddQuad(nullptr, Rect::Around(center, {kCaretWidth, static_cast<float>(Layout().FontSize())}), {},
                 Widget::Tint());
}

// A longer value that is already there stays; the limit is checked as characters are inserted.
void TextField::SetLimit(int limit) {
    m_Limit = limit;
}

void TextField::Configure(Attributes& attributes) {
    Label::Configure(attributes);
    attributes.Read("limit", m_Limit);
    attributes.Read("placeholder", m_Placeholder);
    attributes.Read("submit", m_OnSubmit);
}

void TextField::OnCreate() {
    Label::OnCreate();
    AddFittedCollider();
    SetValue(Text());
}

// Enabling takes the focus without a press, so of several fields the last one enabled gets the
// typing.
void TextField::OnEnable() {
    Label::OnEnable();
    *s_Focused = this;
}
