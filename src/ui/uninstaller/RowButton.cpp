#include "ui/uninstaller/RowButton.h"

#include "ui/design/SymbolImages.h"
#include "ui/uninstaller/UninstallerStyle.h"

namespace sorvane::ui {

QToolButton* makeRowButton(const QString& objectName, Symbol symbol, const QColor& color,
                           const QString& tip) {
    auto* button = new QToolButton;
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    const int size = static_cast<int>(kFileRow.actionSymbolSize);
    button->setIcon(QIcon(symbolPixmap(symbol, size, color, 2)));
    button->setIconSize(QSize(size, size));
    button->setFixedSize(kFileRow.actionButtonSide, kFileRow.actionButtonSide);
    return button;
}

}  // namespace sorvane::ui
