/*
 * Fills a screen with the design system's empty state, edge to edge, and publishes its title to
 * the host.
 */
#include "ui/shell/PlaceholderScreen.h"

#include <QVBoxLayout>

#include "ui/design/EmptyStateView.h"

namespace sorvane::ui {

PlaceholderScreen::PlaceholderScreen(ScreenHost& host, const QString& title, Symbol symbol,
                                     const QString& description, QWidget* parent)
    : Screen(host, parent) {
    setObjectName(QStringLiteral("shell.placeholder"));
    auto* emptyState = new EmptyStateView(title, symbol, description);
    emptyState->setObjectName(QStringLiteral("shell.placeholder.emptyState"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(emptyState);
    host.setTitle(title);
    // The toolbar is cleared, so the detail column's header shows only the title.
    host.setToolbar({});
}

}  // namespace sorvane::ui
