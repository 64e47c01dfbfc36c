/*
 * Fills numbered placeholders and shapes numbers by a small form language. `FormatList` finds a
 * placeholder and passes what follows its colon to `ToText`, which has `ReadForm` split that form
 * and `Dress` pad, group and wrap the digits. Text arguments ignore the form.
 */
#include "base/format.h"

#include "base/text.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace {

constexpr std::string_view kDigitMarks = "0#,.";
constexpr int kMostDigits = 32;

struct NumberForm {
    std::string_view prefix, suffix;
    std::size_t wholeDigits = 1;
    int decimals = 0;
    bool grouped = false;
};

NumberForm ReadForm(std::string_view form) {
    // "D2" asks for two digits, a bare "D" for one. The clamp limits how much padding a pattern
    // can demand.
    if (form.starts_with('D'))
        return {.wholeDigits =
                    static_cast<std::size_t>(std::clamp(ParseInt(form.substr(1)).value_or(1), 1, kMostDigits))};

    // "0.00MB" gives one whole digit, two decimals and the suffix "MB"; "#,##0" gives one whole
    // digit and grouping. A form without marks becomes all prefix.
    const std::size_t begin = std::min(form.find_first_of(kDigitMarks), form.size());
    const std::size_t end = std::min(form.find_first_not_of(kDigitMarks, begin), form.size());
    const std::string_view digits = form.substr(begin, end - begin);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    return {.prefix = form.substr(0, begin),
            .suffix = form.substr(end),
            .wholeDigits = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .decimals = static_cast<int>(std::ranges::count(digits.substr(whole.size()), '0')),
            .grouped = whole.find(',') != std::string_view::npos};
}

/// `plain` is the number with the form's decimals and nothing else.
std::string Dress(std::string plain, const NumberForm& form) {
    // Zeros go in after the sign: -5 under "00" becomes "-05".
    const std::size_t first = plain.starts_with('-') ? 1 : 0;
    std::size_t point = std::min(plain.find('.'), plain.size());
    for (; point - first < form.wholeDigits; ++point)
        plain.insert(first, 1, '0');
    if (form.grouped) {
        // Works leftwards from the point, so an insertion does not shift the places still to come:
        // 1234567 becomes 1234,567 and then 1,234,567.
        for (std::size_t at = point; at > first + 3; at -= 3)
            plain.insert(at - 3, 1, ',');
    }
    return fmt::format("{}{}{}", form.prefix, plain, form.suffix);
}

} // namespace

std::string FormatArg::ToText(std::string_view form) const {
    if (m_Kind == Kind::Text)
        return std::string(m_Text);
    if (form.empty())
        return m_Kind == Kind::Integer ? std::to_string(m_Integer) : fmt::format("{}", m_Real);

    const NumberForm number = ReadForm(form);
    // Stays off the `double` path, which cannot hold every 64-bit integer.
    if (m_Kind == Kind::Integer && number.decimals == 0)
        return Dress(std::to_string(m_Integer), number);

    const double value = m_Kind == Kind::Integer ? static_cast<double>(m_Integer) : m_Real;
    // Rounds halves away from zero before printing: 2.5 under "0" gives 3, where `fmt` alone would
    // give 2.
    const double unit = std::pow(10.0, number.decimals);
    return Dress(fmt::format("{:.{}f}", std::round(value * unit) / unit, number.decimals), number);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string result;
    while (!pattern.empty()) {
        const std::size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
        if (close != std::string_view::npos) {
            const std::string_view inside = pattern.substr(1, close - 1);
            const std::size_t colon = inside.find(':');
            const int index = ParseInt(inside.substr(0, colon)).value_or(-1);
            if (index >= 0 && index < std::ssize(args)) {
                result += args.begin()[index].ToText(colon == std::string_view::npos ? "" : inside.substr(colon + 1));
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        // Copies one character, not the whole bracketed part, so in "{x {0}" the inner placeholder
        // is still filled. "{9}" with two arguments comes out unchanged.
        result += pattern.front();
        pattern.remove_prefix(1);
    }
    return result;
}
