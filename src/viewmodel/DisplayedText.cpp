/*
 * Converts escapedForDisplay's result, read as UTF-8, into a QString.
 */
#include "viewmodel/DisplayedText.h"

#include "platform/EscapedText.h"

namespace sorvane {

QString displayedText(std::string_view text) {
    return QString::fromStdString(escapedForDisplay(text));
}

}  // namespace sorvane
