/*
 * Recovers the members of an enumeration from the text in which the compiler spells out its
 * values.
 */
#include "base/enum_name.h"

#include "base/text.h"

std::vector<EnumMember> detail::ReadMembers(std::string_view spelled, int first) {
    // "... Values = {kSFX::ARMOR, kSFX::BAG, (kSFX)2}]"
    constexpr std::string_view kListMark = "Values = ";
    // The extra 1 skips the opening brace; the two characters dropped next are "}]".
    spelled.remove_prefix(spelled.find(kListMark) + kListMark.size() + 1);
    spelled.remove_suffix(2);

    std::vector<EnumMember> members;
    int value = first;
    int nesting = 0;
    std::size_t begin = 0;
    for (std::size_t at = 0; at <= spelled.size(); ++at) {
        // A comma is supplied past the end, to close the last item.
        const char c = at < spelled.size() ? spelled[at] : ',';
        nesting += (c == '<' || c == '(') - (c == '>' || c == ')');
        if (c != ',' || nesting > 0)
            continue;
        const std::string_view item = spelled.substr(begin, at - begin);
        // "kSFX::BAG" leaves "BAG"; "(kSFX)2" leaves "2", a number and so no member, though
        // `value` still advances.
        const std::string_view last = item.substr(item.find_last_of(":) ") + 1);
        if (!ParseInt(last))
            members.push_back({value, last});
        ++value;
        begin = at + 1;
    }
    return members;
}
