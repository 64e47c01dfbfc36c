/*
 * Gives typed access to one element's attributes and children, and notes in two flag lists,
 * parallel to the element's own, which of them were taken. A typed read takes the text and passes
 * it to the Parse overload for its type; text that will not parse is reported through the builder.
 * FailOnLeftovers reports whatever was not taken, so it has to run after the last read.
 */
#include "platform/scene/attributes.h"

#include "base/format.h"
#include "platform/scene/element.h"
#include "platform/scene/template_builder.h"

#include <charconv>

namespace {

/// Empty when any word is no number.
std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view word : Split(text)) {
        const auto number = ParseDouble(word);
        // One bad word discards the numbers before it too, so callers need to check only for an
        // empty list, which also covers blank text.
        if (!number)
            return {};
        numbers.push_back(static_cast<float>(*number));
    }
    return numbers;
}

} // namespace

Attributes::Attributes(const Element& element, Node& node, TemplateBuilder& builder)
    : m_Element(element), m_Node(node), m_Builder(builder), m_AttributeIsTaken(element.attributes.size()),
      m_ChildIsTaken(element.children.size()) {}

// Does not mark the attribute as taken, so one that is only asked about still counts as a
// leftover.
bool Attributes::Has(std::string_view name) const {
    return m_Element.Find(name) != nullptr;
}

bool Attributes::ForEachChild(std::string_view tag, const std::function<void(Attributes&)>& visit) {
    bool found = false;
    for (std::size_t i = 0; i < m_Element.children.size(); ++i) {
        if (m_Element.children[i].tag != tag)
            continue;
        m_ChildIsTaken[i] = found = true;
        // The child reader shares this node, so a reference inside a nested record is looked up
        // from the same place as one on the element itself.
        Attributes child(m_Element.children[i], m_Node, m_Builder);
        visit(child);
        // The visitor has read all it wants by now, so what is left in the child is an error.
        child.FailOnLeftovers();
    }
    return found;
}

void Attributes::Fail(std::string_view problem) {
    m_Builder.Fail(m_Element, problem);
}

const std::string* Attributes::Take(std::string_view name) {
    for (std::size_t i = 0; i < m_Element.attributes.size(); ++i) {
        if (m_Element.attributes[i].name == name) {
            // Only the first of two attributes with the same name is taken; the second ends up as
            // a leftover.
            m_AttributeIsTaken[i] = true;
            return &m_Element.attributes[i].value;
        }
    }
    return nullptr;
}

std::vector<std::string_view> Attributes::TakeWords(std::string_view name) {
    const std::string* text = Take(name);
    return text ? Split(*text) : std::vector<std::string_view>();
}

void Attributes::FailOnValue(std::string_view name, std::string_view text) {
    Fail(Format("\"{0}\" will not do for {1}", text, name));
}

void Attributes::FailOnLeftovers() {
    for (std::size_t i = 0; i < m_AttributeIsTaken.size(); ++i) {
        if (!m_AttributeIsTaken[i])
            Fail(Format("unknown attribute {0}", m_Element.attributes[i].name));
    }
    for (std::size_t i = 0; i < m_ChildIsTaken.size(); ++i) {
        if (!m_ChildIsTaken[i])
            m_Builder.Fail(m_Element.children[i], Format("unknown element {0}", m_Element.children[i].tag));
    }
}

bool Attributes::Parse(std::string_view text, bool& value) {
    // Text that is neither word still sets the value to false, whereas the number overloads keep
    // the old value on failure.
    value = text == "true";
    return value || text == "false";
}

bool Attributes::Parse(std::string_view text, int& value) {
    const auto number = ParseInt(text);
    value = number.value_or(value);
    return number.has_value();
}

bool Attributes::Parse(std::string_view text, float& value) {
    const auto number = ParseDouble(text);
    value = static_cast<float>(number.value_or(value));
    return number.has_value();
}

bool Attributes::Parse(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool Attributes::Parse(std::string_view text, Vec2& value) {
    const std::vector<float> numbers = ParseNumbers(text);
    if (numbers.empty() || numbers.size() > 2)
        return false;
    // With a single number, front and back are the same entry: "3" gives (3, 3), and "10 -20"
    // gives (10, -20).
    value = {numbers.front(), numbers.back()};
    return true;
}

bool Attributes::Parse(std::string_view text, Vec3& value) {
    const std::vector<float> numbers = ParseNumbers(text);
    // Three numbers set everything. One or two go through the Vec2 overload and keep z, so "5"
    // over (1, 2, 9) gives (5, 5, 9).
    if (numbers.size() == 3)
        value = {numbers[0], numbers[1], numbers[2]};
    else if (Vec2 flat; Parse(text, flat))
        value = {flat, value.z};
    else
        return false;
    return true;
}

bool Attributes::Parse(std::string_view text, Color& value) {
    // The sizeof counts the closing zero, hence the 1 taken off: 7 characters. A text of that
    // length gets "ff" as its alpha.
    constexpr std::size_t kOpaqueLength = sizeof "#rrggbb" - 1;
    const std::string digits = std::string(text) + (text.size() == kOpaqueLength ? "ff" : "");
    const char* end = digits.data() + digits.size();
    std::uint32_t rgba = 0;
    // The length is checked before any character is read. Parsing stops at the first character
    // that is no hex digit, so stopping short of the end means bad text. Eight digits just fill
    // the 32 bits.
    if (digits.size() != kOpaqueLength + 2 || digits[0] != '#' || std::from_chars(&digits[1], end, rgba, 16).ptr != end)
        return false;
    const auto byte = [rgba](int shift) { return static_cast<int>(rgba >> shift & 0xFF); };
    // Red is in the highest byte: "#f2b44c" becomes f2b44cff, which gives 242, 180, 76 and 255.
    value = Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
    return true;
}

bool Attributes::Parse(std::string_view text, Handler& value) {
    value = m_Builder.FindHandler(text);
    return value != nullptr;
}

bool Attributes::Parse(std::string_view text, Action& value) {
    Handler handler;
    if (!Parse(text, handler))
        return false;
    // The handler is captured by copy because the local one is gone when the action runs.
    value = [handler] { handler({}); };
    return true;
}
