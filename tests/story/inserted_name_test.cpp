// A name that the server sends is put into the lines as it stands: it is no markup, it brings no postposition of its
// own, and it does not turn the line around.

#include "base/utf8.h"
#include "platform/graphics/markup.h"
#include "platform/ui/label.h"
#include "story_play_test.h"

#include <algorithm>

namespace {

struct InsertedName {
    const char* name;
    /// The start of the prologue's second line, as a reader sees it.
    const char* shown;
};

class NameInALine : public StoryPlayTest, public testing::WithParamInterface<InsertedName> {
protected:
    NameInALine() : StoryPlayTest({.locale = "ko_KR"}) {}

    static const Label* TalkBoxLine() {
        const Label* found = nullptr;
        Scene::Current().Root().ForEach([&](Node& node) {
            if (!found && node.IsActiveInHierarchy() && node.Name() == "m_LabelOfTalkBoxScript")
                found = node.Get<Label>();
        });
        return found;
    }

    /// The text without tags and without the marks that are drawn as nothing.
    static std::u32string Seen(const std::vector<StyledCharacter>& characters) {
        std::u32string seen;
        for (const StyledCharacter& character : characters) {
            if (!IsInvisibleMark(character.code))
                seen += character.code;
        }
        return seen;
    }
};

TEST_P(NameInALine, IsShownAsItStands) {
    const auto& [name, shown] = GetParam();
    ASSERT_TRUE(ReachTitle());
    Player().NAME = name;
    ASSERT_TRUE(Press("OnTouchStart") && Reach("UIStoryLogo") && Reach("UIStoryOption"));
    ASSERT_TRUE(ReadUntil([] {
        const Label* line = TalkBoxLine();
        return line && line->Text().find("\uD588\uC9C0?") != std::string::npos; // 했지?
    }));

    const Label& line = *TalkBoxLine();
    const std::vector<StyledCharacter> characters = ParseMarkup(line.Text());
    EXPECT_TRUE(Seen(characters).starts_with(Utf8::Decode(shown))) << name << ": " << line.Text();
    const CharacterStyle& usual = characters.front().style;
    EXPECT_TRUE(std::ranges::all_of(characters, [&](const StyledCharacter& c) { return c.style.color == usual.color; }))
        << name << " changed the colour";

    // The line reads from left to right, and the name stands at its start.
    const auto leftOf = [&](char32_t code) {
        const auto at = std::ranges::find(characters, code, &StyledCharacter::code) - characters.begin();
        const auto glyph =
            std::ranges::find(line.Layout().Glyphs(), static_cast<std::size_t>(at), &TextLayout::Glyph::character);
        return glyph == line.Layout().Glyphs().end() ? -1e6f : glyph->position.x;
    };
    for (const char32_t code : Utf8::Decode(name))
        EXPECT_LT(leftOf(code), leftOf(U'\uD588')) << name << " is not at the start";
    EXPECT_LT(leftOf(U'\uD588'), leftOf(U'\uC9C0'));
    EXPECT_LT(leftOf(U'\uC9C0'), leftOf(U'?'));
}

INSTANTIATE_TEST_SUITE_P(
    FromTheServer, NameInALine,
    testing::Values(InsertedName{"\uBBFC\uC900", "\uBBFC\uC900\uC774\uB77C\uACE0 \uD588\uC9C0?"}, // 민준이라고 했지?
                    InsertedName{"[ff0000]Red", "[ff0000]Red\uB77C\uACE0 \uD588\uC9C0?"},
                    InsertedName{"Wren(\uC774)\uAC00", "Wren(\uC774)\uAC00\uB77C\uACE0 \uD588\uC9C0?"},
                    InsertedName{"\u202EWren", "\u202EWren\uB77C\uACE0 \uD588\uC9C0?"},
                    InsertedName{"\u0645\u062D\u0645\u062F", "\u0645\u062D\u0645\u062F\uB77C\uACE0 \uD588\uC9C0?"},
                    // Vowelled, and a syllable with a tone mark after it, whose postposition follows the syllable.
                    InsertedName{"\u0645\u064F\u062D\u064E\u0645\u064E\u0651\u062F",
                                 "\u0645\u064F\u062D\u064E\u0645\u064E\u0651\u062F\uB77C\uACE0 \uD588\uC9C0?"},
                    InsertedName{"\uBBFC\uC900\u302E", "\uBBFC\uC900\u302E\uC774\uB77C\uACE0 \uD588\uC9C0?"},
                    // Ending in a letter with a virama, and with a joiner or a non-joiner inside.
                    InsertedName{"\u0B9A\u0BC1\u0BAA\u0BCD\u0BAA\u0BBF\u0BB0\u0BAE\u0BA3\u0BBF\u0BAF\u0BAE\u0BCD",
                                 "\u0B9A\u0BC1\u0BAA\u0BCD\u0BAA\u0BBF\u0BB0\u0BAE\u0BA3\u0BBF\u0BAF\u0BAE\u0BCD"
                                 "\uB77C\uACE0 \uD588\uC9C0?"},
                    InsertedName{"\u0DC1\u0DCA\u200D\u0DBB\u0DD2\u0DBA\u0DCF\u0DB1\u0DD2",
                                 "\u0DC1\u0DCA\u200D\u0DBB\u0DD2\u0DBA\u0DCF\u0DB1\u0DD2\uB77C\uACE0 \uD588\uC9C0?"},
                    InsertedName{"\u0639\u0644\u06CC\u200C\u0627\u06A9\u0628\u0631",
                                 "\u0639\u0644\u06CC\u200C\u0627\u06A9\u0628\u0631\uB77C\uACE0 \uD588\uC9C0?"}));

} // namespace
