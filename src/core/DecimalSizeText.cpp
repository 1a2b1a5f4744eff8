/*
 * Parses size strings such as "12.5MB": strips blanks, finds a unit suffix, checks the remaining
 * number against a strict grammar, converts it with from_chars and scales it by the unit's decimal
 * factor.
 */
#include "core/DecimalSizeText.h"

#include <charconv>
#include <cmath>

namespace sorvane {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// digits ["." digits*] [("e"|"E") ["+"|"-"] digits]
bool matchesNumberGrammar(std::string_view text) {
    size_t i = 0;
    auto digits = [&] {
        size_t start = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        return i - start;
    };
    // A leading digit is required, so "-1", ".5", "inf" and "nan" are rejected here before
    // from_chars could accept them.
    if (digits() == 0) return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        // Digits after the point are optional, so "1." is accepted.
        digits();
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    // Any text left over, such as a space before the unit, fails the match.
    return i == text.size();
}

std::optional<double> parseNumber(std::string_view text) {
    if (!matchesNumberGrammar(text)) return std::nullopt;
    double value = 0;
    // from_chars reads the C locale's form whatever the process locale is.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int64_t> parseDockerSize(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;

    struct Unit {
        std::string_view suffix;
        double factor;
    };
    static constexpr Unit kUnits[] = {
        {"TB", 1e12}, {"GB", 1e9}, {"MB", 1e6}, {"kB", 1e3}, {"KB", 1e3}, {"B", 1},
    };
    for (const Unit& unit : kUnits) {
        if (!text.ends_with(unit.suffix)) continue;
        auto number = parseNumber(text.substr(0, text.size() - unit.suffix.size()));
        // A suffix whose number does not parse lets a later, shorter suffix try: "1.5 GB" fails as
        // "1.5 " with GB and as "1.5 G" with B, which gives no value.
        if (!number) continue;
        const double bytes = *number * unit.factor;
        // 2^63 itself does not fit; every double below it truncates into range.
        if (!std::isfinite(bytes) || bytes >= 9223372036854775808.0) return std::nullopt;
        return static_cast<int64_t>(bytes);
    }
    return std::nullopt;
}

}  // namespace sorvane
