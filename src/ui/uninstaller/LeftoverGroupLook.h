#pragma once

#include <QColor>

#include "ui/design/Symbol.h"
#include "viewmodel/uninstaller/LeftoverGroups.h"

namespace sorvane::ui {

// How a group of related files is drawn: its symbol and its accent colour.
struct LeftoverGroupLook {
    Symbol symbol;
    QColor accent;
};
LeftoverGroupLook leftoverGroupLook(LeftoverGroup group);

}  // namespace sorvane::ui
