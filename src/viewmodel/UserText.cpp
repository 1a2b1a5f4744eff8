#include "viewmodel/UserText.h"

#include <string>
#include <vector>

#include "platform/EscapedText.h"
#include "state/FormatPlaceholders.h"

namespace sorvane {

QString displayText(std::string_view text) {
    return QString::fromStdString(escapedForDisplay(text));
}

QString fillText(const QString& format, std::initializer_list<QString> arguments) {
    std::vector<std::string> texts;
    for (const QString& argument : arguments) texts.push_back(argument.toStdString());
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return QString::fromStdString(fillPlaceholders(format.toStdString(), views));
}

}  // namespace sorvane
