/*
 * Wraps escapedForDisplay and fillPlaceholders for Qt text, and tracks where each inserted value
 * lies while a TextWithValues is assembled. Positions are kept in UTF-16 code units of the text,
 * while fillPlaceholders reports them in UTF-8 bytes, so fillValues converts one into the other.
 */
#include "viewmodel/UserText.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "state/FormatPlaceholders.h"

namespace sorvane {

QString displayText(std::string_view text, LineBreaks lineBreaks) {
    return QString::fromStdString(escapedForDisplay(text, lineBreaks));
}

TextWithValues& TextWithValues::append(const QString& words) {
    text += words;
    return *this;
}

TextWithValues& TextWithValues::appendValue(const QString& value, TextOrder order) {
    // The start is taken before the value is appended. For example, "Size: " (6 units) followed by
    // "4 MB" records start 6 and length 4.
    values.push_back({static_cast<size_t>(text.size()), static_cast<size_t>(value.size()), order});
    text += value;
    return *this;
}

TextWithValues& TextWithValues::append(const TextWithValues& other) {
    const auto offset = static_cast<size_t>(text.size());
    for (InsertedValue value : other.values) {
        // The other text's positions move by the length of this text before the join.
        value.start += offset;
        values.push_back(value);
    }
    text += other.text;
    return *this;
}

QString fillText(const QString& format, std::initializer_list<QString> arguments) {
    std::vector<std::string> texts;
    for (const QString& argument : arguments) texts.push_back(argument.toStdString());
    // The views point into `texts`, which keeps the UTF-8 copies alive through the call.
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return QString::fromStdString(fillPlaceholders(format.toStdString(), views));
}

QString fillText(const QString& format, std::initializer_list<std::string_view> arguments) {
    return QString::fromStdString(fillPlaceholders(format.toStdString(), arguments));
}

TextWithValues fillValues(const QString& format, std::initializer_list<ValueText> values) {
    std::vector<std::string> texts;
    for (const ValueText& value : values) texts.push_back(value.text.toStdString());
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    std::vector<InsertedValue> inserted;
    // `inserted` receives each value's place as byte offsets into `filled`.
    const std::string filled = fillPlaceholders(format.toStdString(), views, &inserted);
    // The places, counted in bytes of the UTF-8 text, in code units of the text shown.
    const auto units = [&filled](size_t from, size_t bytes) {
        // Counts code units by decoding the byte span. For example, in "Café %@" the value starts
        // at byte 6 but at unit 5, because é takes two bytes and one unit.
        return static_cast<size_t>(
            QString::fromUtf8(filled.data() + from, static_cast<qsizetype>(bytes)).size());
    };
    TextWithValues result{QString::fromStdString(filled), {}};
    auto value = values.begin();
    // Each reported place is paired with the value at the same position in the list.
    for (const InsertedValue& place : inserted) {
        const size_t start = units(0, place.start);
        // A nested text contributes its own values, shifted by where it landed, rather than one
        // span for its whole text.
        if (value->ownValues) {
            for (InsertedValue own : *value->ownValues) {
                own.start += start;
                result.values.push_back(own);
            }
        } else {
            result.values.push_back({start, units(place.start, place.length), value->order});
        }
        ++value;
    }
    return result;
}

QString areaText(const char* area, const char* source, const char* disambiguation, int64_t count) {
    // Qt counts in int: a larger count takes the plural form of the largest.
    return QCoreApplication::translate(area, source, disambiguation,
                                       static_cast<int>(std::min<int64_t>(count, INT_MAX)));
}

}  // namespace sorvane
