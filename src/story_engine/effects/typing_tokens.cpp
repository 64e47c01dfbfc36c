/*
 * Turns a line with square-bracket markup into a queue of typing steps, walking it once from the
 * front. Splitter tries a tag at each position and falls back to one code point, while a count of
 * open tags tells it when to put the default colour back. An empty line yields the default colour
 * tag alone.
 */
#include "story_engine/effects/typing_tokens.h"

#include "base/utf8.h"

#include <algorithm>
#include <utility>

namespace Quillmoor {

namespace {

constexpr std::string_view kCloseColor = "[-]";
constexpr std::string_view kOpenTags[] = {"[b]", "[i]", "[u]", "[s]", "[c]"};
constexpr std::string_view kCloseTags[] = {kCloseColor, "[/b]", "[/i]", "[/u]", "[/s]", "[/c]"};
constexpr std::size_t kColorTagLength = 8;

bool IsColorTag(std::string_view text) {
    return text.front() == '[' && text.back() == ']' &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.size() - 1;
}

class Splitter {
public:
    Splitter(std::string_view line, std::string_view defaultColor) : m_Rest(line), m_DefaultColor(defaultColor) {}

    std::deque<std::string> Split() && {
        if (TakeTag(kColorTagLength))
            ++m_EnqueueBBCodeSymbol;
        else
            OpenDefaultColor();
        while (!m_Rest.empty()) {
            if (!TakeTag(kColorTagLength) && !TakeTag(3) && !TakeTag(4))
                Take(Utf8::Prefix(m_Rest, 1).size());
        }
        return std::move(m_Tokens);
    }

private:
    void Take(std::size_t length) {
        m_Tokens.emplace_back(m_Rest.substr(0, length));
        m_Rest.remove_prefix(length);
    }

    bool TakeTag(std::size_t length) {
        if (m_Rest.size() < length)
            return false;
        const std::string_view tag = m_Rest.substr(0, length);
        // Tested before colours, because the letters in [b] and [c] are hex digits and would pass
        // IsColorTag as well.
        if (std::ranges::count(kOpenTags, tag) > 0) {
            Take(length);
            ++m_EnqueueBBCodeSymbol;
        } else if (std::ranges::count(kCloseTags, tag) > 0) {
            Take(length);
            // In [FF0000]a[-]b the close brings the count from 1 to 0, so the default colour is
            // put in between [-] and b.
            if (--m_EnqueueBBCodeSymbol == 0 && !m_IsEnqueueColorTint)
                OpenDefaultColor();
        } else if (IsColorTag(tag)) {
            // The new colour takes over the default's place in the count, so nothing is added
            // here.
            if (std::exchange(m_IsEnqueueColorTint, false))
                m_Tokens.emplace_back(kCloseColor);
            Take(length);
        } else {
            return false;
        }
        return true;
    }

    void OpenDefaultColor() {
        m_Tokens.emplace_back(m_DefaultColor);
        m_IsEnqueueColorTint = true;
        ++m_EnqueueBBCodeSymbol;
    }

    // A view into the caller's line that shrinks from the front; the tokens are copies and outlive
    // it.
    std::string_view m_Rest;
    std::string_view m_DefaultColor;
    std::deque<std::string> m_Tokens;
    /// Whether the default colour is open, and how many tags are.
    bool m_IsEnqueueColorTint = false;
    int m_EnqueueBBCodeSymbol = 0;
};

} // namespace

std::deque<std::string> SplitIntoTokens(std::string_view line, std::string_view defaultColor) {
    return Splitter(line, defaultColor).Split();
}

} // namespace Quillmoor
