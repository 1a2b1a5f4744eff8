#include "viewmodel/UserText.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Every screen shows outside text through displayText, so this table is the window's one rule.
TEST(DisplayTextTest, OutsideTextCannotForgeLinesOrActOnTheDisplay) {
    const struct {
        std::string outside;
        const char* shown;
    } cases[] = {
        {"/Applications/Caf\u00e9 \U0001F600.app", "/Applications/Caf\u00e9 \U0001F600.app"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"/tmp/line\r\nbreak", "/tmp/line\\r\\nbreak"},
        {"\x1b[2J", "\\x1b[2J"},
        {"x\u202Egnp.exe", "x\\u202egnp.exe"},  // a direction override
        {"\u200D\u200C", "\u200D\u200C"},       // the joiners stay
        {"/tmp/\u0915\u094D\u200D\u0937", "/tmp/\u0915\u094D\u200D\u0937"},
        // Bytes that are not UTF-8 keep their value, so two names that differ only there
        // still look different.
        {std::string("a\xff\xc3", 3), "a\\xff\\xc3"},
        {std::string("a\xfe\xc3", 3), "a\\xfe\\xc3"},
        {std::string("\xed\xa0\x80", 3), "\\xed\\xa0\\x80"},  // an encoded surrogate
        {std::string("\xf3\xa0\x80\x81", 4), "\\U000e0001"},  // a format character above U+FFFF
        // Markup is text like any other; the widgets show it as plain text.
        {"Tally <b>BOLDB &amp; <img src=x.png>", "Tally <b>BOLDB &amp; <img src=x.png>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(displayText(c.outside), QString::fromUtf8(c.shown)) << c.outside;
    }
}

// A filled text knows where each value went, in the code units the window lays out, whatever the
// template's script and the letters before the value take in bytes.
TEST(DisplayTextTest, FilledValuesKeepTheirPlacesInTheShownText) {
    const QString path = QStringLiteral("/Users/ana/\u0645\u0633\u062A\u0646\u062F\u0627\u062A");
    const struct {
        const char* label;
        TextWithValues filled;
        QString text;
        std::vector<InsertedValue> values;
    } cases[] = {
        {"an English template with a size in an Arabic unit",
         fillValues(QStringLiteral("%@ selected."), {QStringLiteral("4.7 \u0645.\u0628")}),
         QStringLiteral("4.7 \u0645.\u0628 selected."),
         {{0, 7, TextOrder::firstStrong}}},
        {"an Arabic template with a path, after letters of two bytes each",
         fillValues(QStringLiteral("\u062A\u0639\u0630\u0631 %@."),
                    {{path, TextOrder::leftToRight}}),
         QStringLiteral("\u062A\u0639\u0630\u0631 ") + path + QLatin1Char('.'),
         {{5, static_cast<size_t>(path.size()), TextOrder::leftToRight}}},
        {"a letter beyond the basic plane before a count",
         fillValues(QStringLiteral("\U0001F600 %lld of %lld"),
                    {QStringLiteral("3"), QStringLiteral("12")}),
         QStringLiteral("\U0001F600 3 of 12"),
         {{3, 1, TextOrder::firstStrong}, {8, 2, TextOrder::firstStrong}}},
        {"a text with values of its own, inserted with them",
         fillValues(
             QStringLiteral("%lld failed:\n%@"),
             {QStringLiteral("2"), TextWithValues()
                                       .appendValue(QStringLiteral("/a"), TextOrder::leftToRight)
                                       .append(QStringLiteral(" (blocked)\n"))
                                       .appendValue(QStringLiteral("/b"), TextOrder::leftToRight)}),
         QStringLiteral("2 failed:\n/a (blocked)\n/b"),
         {{0, 1, TextOrder::firstStrong},
          {10, 2, TextOrder::leftToRight},
          {23, 2, TextOrder::leftToRight}}},
        {"a placeholder without a value stays, and is none",
         fillValues(QStringLiteral("%@ and %@"), {QStringLiteral("x")}),
         QStringLiteral("x and %@"),
         {{0, 1, TextOrder::firstStrong}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.filled.text, c.text) << c.label;
        EXPECT_EQ(c.filled.values, c.values) << c.label;
    }
}

}  // namespace
}  // namespace sorvane
