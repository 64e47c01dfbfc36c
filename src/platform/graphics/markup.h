#pragma once

#include "base/unicode.h"
#include "base/vectors.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the tags in force say about a character.
struct CharacterStyle {
    std::optional<Color> color; ///< Replaces the label's own colour.
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
};

struct StyledCharacter {
    char32_t code = 0;
    CharacterStyle style;
};

/// Reads a label's text. `[RRGGBB]` and `[RRGGBBAA]` open a colour and `[-]` closes the last one opened. `[b]`, `[i]`,
/// `[u]` and `[s]` are bold, italic, underline and strike, and `[c]` turns the label's own colour off, which leaves
/// white; `[/b]` and so on close them. Any other bracket is plain text, and broken UTF-8 becomes U+FFFD.
[[nodiscard]] std::vector<StyledCharacter> ParseMarkup(std::string_view text);

/// A word to put into a line of markup, such as the player's name, that reads as itself: no bracket in it opens a tag,
/// and it is isolated, so that its direction does not turn the line around, nor the line's the word.
[[nodiscard]] std::string PlainWord(std::string_view word);

/// The joiner and the direction marks and isolates (base/unicode.h names them).
[[nodiscard]] bool IsInvisibleMark(char32_t code);

/// Takes every character as it stands, for what the player has typed.
[[nodiscard]] std::vector<StyledCharacter> WithoutMarkup(std::string_view text);

[[nodiscard]] std::string StripMarkup(std::string_view text);

/// The number of code points that are not part of a tag.
[[nodiscard]] std::size_t CountCharacters(std::string_view text);
