/*
 * Marks a menu action as destructive with a dynamic property on the action, and reads that mark
 * back; an unmarked action reads as false.
 */
#include "ui/design/DestructiveAction.h"

#include <QAction>

namespace sorvane::ui {
namespace {

constexpr char kDestructiveProperty[] = "sorvaneDestructive";

}  // namespace

void setDestructive(QAction& action) { action.setProperty(kDestructiveProperty, true); }

bool isDestructive(const QAction& action) { return action.property(kDestructiveProperty).toBool(); }

}  // namespace sorvane::ui
