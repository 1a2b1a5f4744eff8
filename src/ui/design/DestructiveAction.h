#pragma once

class QAction;

namespace sorvane::ui {

// A menu entry that destroys what it acts on (moves it to the Trash, removes it). The window's
// style draws its title in the destructive label colour, as the design draws every destructive
// action; highlighted or disabled, it looks like any other entry.
void setDestructive(QAction& action);
bool isDestructive(const QAction& action);

}  // namespace sorvane::ui
