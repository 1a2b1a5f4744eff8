/*
 * Builds an IconButton at the file row's symbol size with a square frame of the row's button side,
 * matching the room FileListDelegate reserves for each button.
 */
#include "ui/uninstaller/RowButton.h"

#include "ui/uninstaller/UninstallerStyle.h"

namespace sorvane::ui {

IconButton* makeRowButton(const QString& objectName, Symbol symbol, const QString& tip,
                          std::optional<QColor> tint) {
    auto* button = new IconButton(symbol, tip, kFileRow.actionSymbolSize);
    button->setObjectName(objectName);
    button->setTint(std::move(tint));
    button->setFrameSide(kFileRow.actionButtonSide);
    return button;
}

}  // namespace sorvane::ui
