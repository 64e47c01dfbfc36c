/*
 * Turns a label's text into characters that each carry a style, and also strips, escapes and
 * counts such text. `ParseMarkup` offers the front of the text to `OpenTags`, which either removes
 * a tag and changes its state or leaves the text alone; in the second case one character is
 * decoded and given the style in force. Colours nest on a stack, while the other tags are simple
 * switches. `StripMarkup` and `CountCharacters` go through the same parser, so they agree with it
 * on what is a tag.
 */
#include "platform/graphics/markup.h"

#include "base/utf8.h"

#include <charconv>

namespace {

std::optional<Color> ParseHexColor(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    unsigned value = 0;
    // Stopping short means a character that is no hex digit, as in `12345g`.
    if (std::from_chars(digits.begin(), digits.end(), value, 16).ptr != digits.end())
        return std::nullopt;
    // Six digits get full alpha: `ff8000` becomes 0xff8000ff, which is 255, 128, 0, 255.
    if (digits.size() == 6)
        value = value << 8 | 0xff;
    const auto byte = [value](int shift) { return static_cast<int>(value >> shift & 0xff); };
    return Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

class OpenTags {
public:
    /// Takes a tag off the front of `text`, when one stands there.
    bool Take(std::string_view& text) {
        // Eight digits and two brackets.
        constexpr std::size_t kLongestTag = 10;
        // The text must not be empty here; the loop in `ParseMarkup` sees to that.
        if (text.front() != '[')
            return false;
        const std::size_t end = text.substr(0, kLongestTag).find(']');
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    CharacterStyle Style() const {
        CharacterStyle style = m_Style;
        // An open colour wins over `[c]`.
        if (!m_Colors.empty())
            style.color = m_Colors.back();
        else if (m_IsColorOff)
            style.color = Color{};
        return style;
    }

private:
    bool Apply(std::string_view tag) {
        // With no colour open this is still a tag, and vanishes from the text.
        if (tag == "-") {
            if (!m_Colors.empty())
                m_Colors.pop_back();
            return true;
        }
        if (const std::optional<Color> color = ParseHexColor(tag)) {
            m_Colors.push_back(*color);
            return true;
        }
        // The switches do not count: after `[b][b]`, one `[/b]` ends bold.
        const bool closes = tag.starts_with('/');
        bool* const flag = FlagNamed(tag.substr(closes ? 1 : 0));
        if (flag)
            *flag = !closes;
        return flag != nullptr;
    }

    bool* FlagNamed(std::string_view name) {
        // Only a name of one letter can match, so `[]` and `[bold]` stay plain text.
        switch (name.size() == 1 ? name.front() : '\0') {
        case 'b': return &m_Style.bold;
        case 'i': return &m_Style.italic;
        case 'u': return &m_Style.underline;
        case 's': return &m_Style.strike;
        case 'c': return &m_IsColorOff;
        default: return nullptr;
        }
    }

    CharacterStyle m_Style;
    std::vector<Color> m_Colors;
    bool m_IsColorOff = false;
};

} // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text) {
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    OpenTags tags;
    while (!text.empty()) {
        if (!tags.Take(text))
            characters.push_back({Utf8::Next(text), tags.Style()});
    }
    return characters;
}

std::string PlainWord(std::string_view word) {
    // The joiner keeps a bracket from starting a tag, and the isolates keep a tag from reaching into the word from the
    // line.
    const std::string joiner = Utf8::Encode({&kWordJoiner, 1});
    std::string plain = Utf8::Encode({&kFirstStrongIsolate, 1});
    // Going byte by byte is enough, since in UTF-8 the byte of `[` never occurs inside a longer
    // character.
    for (const char byte : word) {
        plain += byte;
        if (byte == '[')
            plain += joiner;
    }
    return plain += Utf8::Encode({&kPopDirectionalIsolate, 1});
}

bool IsInvisibleMark(char32_t code) {
    constexpr char32_t kFirstIsolate = 0x2066;
    return code == kLeftToRightMark || code == kRightToLeftMark || code == kWordJoiner ||
           (code >= kFirstIsolate && code <= kPopDirectionalIsolate);
}

std::vector<StyledCharacter> WithoutMarkup(std::string_view text) {
    std::vector<StyledCharacter> characters;
    while (!text.empty())
        characters.push_back({Utf8::Next(text), {}});
    return characters;
}

std::string StripMarkup(std::string_view text) {
    std::u32string plain;
    for (const StyledCharacter& character : ParseMarkup(text))
        plain += character.code;
    return Utf8::Encode(plain);
}

std::size_t CountCharacters(std::string_view text) {
    return ParseMarkup(text).size();
}
