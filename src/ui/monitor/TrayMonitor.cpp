#include "ui/monitor/TrayMonitor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>

#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/monitor/MonitorPopover.h"
#include "ui/monitor/MonitorPopoverStyle.h"

namespace sorvane::ui {
namespace {

// Where the popover goes: under the icon when the icon is in the upper half of its screen, else
// above it, kept on the screen.
QPoint popoverPosition(const QRect& icon, const QSize& size) {
    QScreen* screen = QGuiApplication::screenAt(icon.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(), size);
    if (!icon.isValid()) return area.topRight() - QPoint(size.width(), 0);
    QPoint at(icon.center().x() - size.width() / 2, icon.bottom() + 1);
    if (icon.center().y() > area.center().y()) at.setY(icon.top() - size.height());
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - size.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - size.height())));
    return at;
}

}  // namespace

TrayMonitor::TrayMonitor(SystemMonitor& monitor, Executor& mainQueue, Actions actions,
                         QObject* parent)
    : QObject(parent), viewModel_(monitor, mainQueue), actions_(std::move(actions)) {
    icon_ = new QSystemTrayIcon(this);
    const QColor tint = schemeColors(ColorScheme::light).label;
    icon_->setIcon(QIcon(symbolPixmap("gauge.with.dots.needle.67percent",
                                      kMonitorPopover.traySymbolSize, tint, 1.0)));
    connect(icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason why) {
                if (why == QSystemTrayIcon::Trigger) togglePopover();
            });
    connect(&viewModel_, &MenuBarMonitorViewModel::statusTitleChanged, this,
            &TrayMonitor::updateStatusTitle);
    updateStatusTitle();
    icon_->show();

    popover_ = std::make_unique<MonitorPopover>(viewModel_);
    // A frameless tool window rather than a popup: assistive technology reaches it, and it
    // closes itself as a popup would (MonitorPopover::setTransient).
    popover_->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    popover_->setTransient(true);
    // Wayland always composites windows; on X11 a translucent window without a compositing
    // manager shows black where its shadow should be, and whether one runs cannot be asked
    // through the toolkit, so there the popover stays opaque and is cut to its rounded shape.
    popover_->setTranslucent(QGuiApplication::platformName().startsWith(QStringLiteral("wayland")));
    connect(popover_.get(), &MonitorPopover::openRequested, this, [this] {
        if (actions_.openWindow) actions_.openWindow();
    });
    connect(popover_.get(), &MonitorPopover::quitRequested, this, [this] {
        if (actions_.quit) actions_.quit();
    });
}

TrayMonitor::~TrayMonitor() { tearDown(); }

void TrayMonitor::togglePopover() {
    if (!popover_) return;
    if (popover_->isVisible()) {
        popover_->close();
        return;
    }
    popover_->adjustSize();
    popover_->move(popoverPosition(icon_->geometry(), popover_->size()));
    popover_->show();
    popover_->raise();
    popover_->activateWindow();
}

void TrayMonitor::showAgain() {
    if (!icon_ || !popover_) return;
    icon_->hide();
    icon_->show();
}

void TrayMonitor::tearDown() {
    if (popover_) popover_->close();
    popover_.reset();
    if (icon_) icon_->hide();
    viewModel_.tearDown();
}

void TrayMonitor::updateStatusTitle() {
    icon_->setToolTip(MonitorTexts::title() + viewModel_.statusTitle());
}

}  // namespace sorvane::ui
