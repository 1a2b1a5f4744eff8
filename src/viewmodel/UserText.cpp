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

QString fillText(const QString& format, std::initializer_list<QString> arguments) {
    std::vector<std::string> texts;
    for (const QString& argument : arguments) texts.push_back(argument.toStdString());
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return QString::fromStdString(fillPlaceholders(format.toStdString(), views));
}

QString fillText(const QString& format, std::initializer_list<std::string_view> arguments) {
    return QString::fromStdString(fillPlaceholders(format.toStdString(), arguments));
}

QString areaText(const char* area, const char* source, const char* disambiguation, int64_t count) {
    // Qt counts in int: a larger count takes the plural form of the largest.
    return QCoreApplication::translate(area, source, disambiguation,
                                       static_cast<int>(std::min<int64_t>(count, INT_MAX)));
}

}  // namespace sorvane
