#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

/// One value for `Format`: a text, an integer or a real number.
class FormatArg {
public:
    FormatArg(std::string_view text) : m_Text(text) {}
    FormatArg(const std::string& text) : m_Text(text) {}
    FormatArg(const char* text) : m_Text(text) {}
    template <std::integral T>
    FormatArg(T value) : m_Kind(Kind::Integer), m_Integer(static_cast<std::int64_t>(value)) {}
    FormatArg(double value) : m_Kind(Kind::Real), m_Real(value) {}

    [[nodiscard]] std::string ToText(std::string_view form) const;

private:
    enum class Kind { Text, Integer, Real };

    Kind m_Kind = Kind::Text;
    std::string_view m_Text;
    std::int64_t m_Integer = 0;
    double m_Real = 0;
};

[[nodiscard]] std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

/// Fills "{0}", "{1}" and so on. A number may name a form: "{0:00}", "{0:D2}", "{0:#,##0}", "{0:0.00MB}".
/// Patterns come from translators, so a brace that starts no known placeholder comes out as it is.
template <class... Args>
[[nodiscard]] std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, {FormatArg(args)...});
}
