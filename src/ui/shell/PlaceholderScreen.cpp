#include "ui/shell/PlaceholderScreen.h"

#include <QVBoxLayout>

#include "ui/design/EmptyStateView.h"

namespace sorvane::ui {

PlaceholderScreen::PlaceholderScreen(ScreenHost& host, const QString& title, Symbol symbol,
                                     const QString& description, QWidget* parent)
    : Screen(host, parent), emptyState_(new EmptyStateView(title, symbol, description)) {
    setObjectName(QStringLiteral("shell.placeholder"));
    emptyState_->setObjectName(QStringLiteral("shell.placeholder.emptyState"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(emptyState_);
    host.setTitle(title);
    host.setToolbar({});
}

}  // namespace sorvane::ui
