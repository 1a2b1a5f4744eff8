#include "platform/ByteCount.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <string_view>

namespace sorvane {
namespace {
// 128 bits so that the magnitude of INT64_MIN and the scaled values fit.
__extension__ typedef unsigned __int128 Wide;
__extension__ typedef __int128 SignedWide;

constexpr int kDecimals[] = {0, 0, 1, 2, 2, 2, 2};
constexpr size_t kLastUnit = 6;

// How one language writes a byte count: the text of zero, the decimal separator, the units from
// KB up, and the word for a number of bytes.
struct ByteCountTexts {
    std::string_view language;
    const char* zero;
    const char* decimalSeparator;
    const char* units[kLastUnit];
    const char* (*bytesWord)(unsigned long long count);
};

const char* englishBytes(unsigned long long n) { return n == 1 ? "byte" : "bytes"; }
const char* frenchBytes(unsigned long long n) { return n < 2 ? "octet" : "octets"; }
const char* samePluralBytes(unsigned long long n) { return n == 1 ? "byte" : "bytes"; }
// The three forms of the Slavic languages: one (1, 21, …), few (2–4, 22–24, …), many (the rest).
int slavicForm(unsigned long long n) {
    if (n % 10 == 1 && n % 100 != 11) return 0;
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return 1;
    return 2;
}
const char* polishBytes(unsigned long long n) {
    if (n == 1) return "bajt";
    return slavicForm(n) == 1 ? "bajty" : "bajtów";
}
const char* russianBytes(unsigned long long n) {
    constexpr const char* kForms[] = {"байт", "байта", "байт"};
    return kForms[slavicForm(n)];
}
const char* ukrainianBytes(unsigned long long n) {
    constexpr const char* kForms[] = {"байт", "байти", "байтів"};
    return kForms[slavicForm(n)];
}
const char* arabicBytes(unsigned long long) { return "بايت"; }
const char* japaneseBytes(unsigned long long) { return "バイト"; }
const char* simplifiedChineseBytes(unsigned long long) { return "字节"; }
const char* traditionalChineseBytes(unsigned long long) { return "位元組"; }

constexpr ByteCountTexts kEnglish = {
    "en", "Zero KB", ".", {"KB", "MB", "GB", "TB", "PB", "EB"}, englishBytes};
// The languages of the window's language choice; the first whose tag begins a language tag
// writes its byte counts (so "zh-Hant" comes before "zh").
constexpr ByteCountTexts kLanguages[] = {
    {"fr", "Zéro Ko", ",", {"Ko", "Mo", "Go", "To", "Po", "Eo"}, frenchBytes},
    {"es", "Cero KB", ",", {"KB", "MB", "GB", "TB", "PB", "EB"}, samePluralBytes},
    {"pt", "Zero KB", ",", {"KB", "MB", "GB", "TB", "PB", "EB"}, samePluralBytes},
    {"pl", "Zero KB", ",", {"KB", "MB", "GB", "TB", "PB", "EB"}, polishBytes},
    {"ru", "Ноль КБ", ",", {"КБ", "МБ", "ГБ", "ТБ", "ПБ", "ЭБ"}, russianBytes},
    {"uk", "Нуль КБ", ",", {"КБ", "МБ", "ГБ", "ТБ", "ПБ", "ЕБ"}, ukrainianBytes},
    {"ar", "صفر ك.ب", ".", {"ك.ب", "م.ب", "ج.ب", "ت.ب", "ب.ب", "إ.ب"}, arabicBytes},
    {"ja", "ゼロ KB", ".", {"KB", "MB", "GB", "TB", "PB", "EB"}, japaneseBytes},
    {"zh-Hant", "零 KB", ".", {"KB", "MB", "GB", "TB", "PB", "EB"}, traditionalChineseBytes},
    {"zh-TW", "零 KB", ".", {"KB", "MB", "GB", "TB", "PB", "EB"}, traditionalChineseBytes},
    {"zh-HK", "零 KB", ".", {"KB", "MB", "GB", "TB", "PB", "EB"}, traditionalChineseBytes},
    {"zh", "零 KB", ".", {"KB", "MB", "GB", "TB", "PB", "EB"}, simplifiedChineseBytes},
};

std::atomic<const ByteCountTexts*> gTexts{&kEnglish};

// Whether `tag` is `language` or begins with it and a "-".
bool startsWithLanguage(std::string_view tag, std::string_view language) {
    return tag.substr(0, language.size()) == language &&
           (tag.size() == language.size() || tag[language.size()] == '-');
}

Wide power(Wide base, size_t exponent) {
    Wide result = 1;
    for (size_t i = 0; i < exponent; ++i) result *= base;
    return result;
}

// The count in the largest unit of [first, last] that it reaches, rounded half up to the unit's
// decimals; a count that rounds to `base` of a unit is written in the next one.
std::string formatInUnits(int64_t bytes, Wide base, size_t first, size_t last) {
    const ByteCountTexts& texts = *gTexts.load(std::memory_order_relaxed);
    if (bytes == 0) return texts.zero;
    const bool negative = bytes < 0;
    const Wide magnitude =
        negative ? static_cast<Wide>(-static_cast<SignedWide>(bytes)) : static_cast<Wide>(bytes);
    const std::string sign = negative ? "-" : "";
    size_t unit = first;
    while (unit < last && magnitude >= power(base, unit + 1)) ++unit;
    for (;; ++unit) {
        const Wide divisor = power(base, unit);
        const Wide scale = power(10, static_cast<size_t>(kDecimals[unit]));
        // Round half up in integer arithmetic: floor((m * scale * 2 + divisor) / (2 * divisor)).
        const Wide scaled = (magnitude * scale * 2 + divisor) / (2 * divisor);
        if (scaled >= base * scale && unit < last) continue;
        const auto whole = static_cast<unsigned long long>(scaled / scale);
        const auto fraction = static_cast<unsigned long long>(scaled % scale);
        if (unit == 0) return sign + fmt::format("{} {}", whole, texts.bytesWord(whole));
        std::string text = fmt::format("{}", whole);
        if (fraction != 0) {
            std::string digits = fmt::format("{:0{}}", fraction, kDecimals[unit]);
            while (!digits.empty() && digits.back() == '0') digits.pop_back();
            text += texts.decimalSeparator + digits;
        }
        return sign + text + " " + texts.units[unit - 1];
    }
}

}  // namespace

void setByteCountLanguage(std::string_view languageTag) {
    const ByteCountTexts* chosen = &kEnglish;
    for (const ByteCountTexts& texts : kLanguages) {
        if (startsWithLanguage(languageTag, texts.language)) {
            chosen = &texts;
            break;
        }
    }
    gTexts.store(chosen, std::memory_order_relaxed);
}

std::string formatByteCount(int64_t bytes) { return formatInUnits(bytes, 1000, 0, kLastUnit); }

std::string formatMemoryByteCount(int64_t bytes, ByteUnit smallest, ByteUnit largest) {
    const auto first = static_cast<size_t>(smallest);
    const auto last = std::max(first, static_cast<size_t>(largest));
    return formatInUnits(bytes, 1024, first, last);
}

}  // namespace sorvane
