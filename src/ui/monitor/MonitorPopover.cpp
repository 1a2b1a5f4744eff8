/*
 * Builds the popover's widgets once in the constructor (a header with the title and, when the
 * application has a window icon, that icon; three meter rows of title, detail and bar; a divider;
 * the open and quit buttons) and refills the meters from the view model whenever it reports a
 * change. The widget paints its own rounded surface inside surfaceRect. Translucency decides how
 * the corners are handled: a translucent window pads its content by the shadow margins, while an
 * opaque one is masked to the rounded shape on each resize. Showing and hiding are reported to the
 * view model, and a transient popover closes on deactivation or Escape.
 */
#include "ui/monitor/MonitorPopover.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "ui/design/BorderedButton.h"
#include "ui/design/CardSurface.h"
#include "ui/design/Divider.h"
#include "ui/design/DropShadow.h"
#include "ui/design/LinearProgressBar.h"
#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/ProminentButton.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolView.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/monitor/MonitorPopoverStyle.h"

namespace sorvane::ui {
namespace {

// The return after the switch covers a value outside the three enumerators and falls back to blue.
const QColor& tintColor(MonitorMeter::Tint tint) {
    switch (tint) {
        case MonitorMeter::Tint::blue:
            return Palette::blue();
        case MonitorMeter::Tint::purple:
            return Palette::purple();
        case MonitorMeter::Tint::green:
            return Palette::green();
    }
    return Palette::blue();
}

}  // namespace

MonitorPopover::MonitorPopover(MenuBarMonitorViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("monitor.popover"));
    setAccessibleName(MonitorTexts::title());
    // This is the width without a shadow; setTranslucent widens it by the shadow's left and right
    // margins.
    setFixedWidth(kMonitorPopover.width);

    auto* layout = new QVBoxLayout(this);
    // setTranslucent replaces these margins with the same padding plus the shadow margins.
    layout->setContentsMargins(kMonitorPopover.padding, kMonitorPopover.padding,
                               kMonitorPopover.padding, kMonitorPopover.padding);
    layout->setSpacing(kMonitorPopover.sectionSpacing);

    auto* header = new QHBoxLayout;
    header->setSpacing(kMonitorPopover.headerSpacing);
    const QIcon appIcon = QApplication::windowIcon();
    // Without a window icon the header starts directly with the title.
    if (!appIcon.isNull()) {
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("monitor.icon"));
        icon->setPixmap(appIcon.pixmap(kMonitorPopover.iconSize, kMonitorPopover.iconSize));
        icon->setFixedSize(kMonitorPopover.iconSize, kMonitorPopover.iconSize);
        header->addWidget(icon);
    }
    QLabel* title = textLabel(MonitorTexts::title(), kMonitorPopover.titleSize, QFont::DemiBold);
    title->setObjectName(QStringLiteral("monitor.title"));
    header->addWidget(title);
    header->addStretch(1);
    layout->addLayout(header);

    auto* meters = new QVBoxLayout;
    meters->setSpacing(kMonitorPopover.meterSpacing);
    // The i-th name labels the i-th meter, and present() fills meter i from the view model's meter
    // i, so the order of both arrays must stay the same.
    static const std::array<QString, 3> kNames = {QStringLiteral("monitor.cpu"),
                                                  QStringLiteral("monitor.memory"),
                                                  QStringLiteral("monitor.disk")};
    for (size_t i = 0; i < meters_.size(); ++i) {
        Meter& meter = meters_[i];
        // The labels start empty and the bar starts blue; present() at the end of the constructor
        // gives them their text, tint and fill.
        meter.title =
            textLabel({}, kMonitorPopover.meterLabelSize, QFont::Medium, LabelTone::secondary);
        meter.title->setObjectName(kNames[i] + QStringLiteral(".title"));
        meter.detail = textLabel({}, kMonitorPopover.meterLabelSize, QFont::DemiBold);
        meter.detail->setObjectName(kNames[i] + QStringLiteral(".detail"));
        meter.bar = new LinearProgressBar(Palette::blue(), kMonitorMeter, this);
        meter.bar->setObjectName(kNames[i] + QStringLiteral(".bar"));
        auto* line = new QHBoxLayout;
        line->addWidget(meter.title);
        line->addStretch(1);
        line->addWidget(meter.detail);
        auto* row = new QVBoxLayout;
        row->setSpacing(kMonitorPopover.meterLineSpacing);
        row->addLayout(line);
        row->addWidget(meter.bar);
        meters->addLayout(row);
    }
    layout->addLayout(meters);

    layout->addWidget(new Divider(Qt::Horizontal, 0, this));

    auto* buttons = new QHBoxLayout;
    auto* open = new ProminentButton(MonitorTexts::openApplication(), this);
    open->setControlSize(ControlSize::small);
    open->setObjectName(QStringLiteral("monitor.open"));
    auto* quit = new BorderedButton(MonitorTexts::quitApplication(), ControlSize::small, this);
    quit->setObjectName(QStringLiteral("monitor.quit"));
    buttons->addWidget(open);
    buttons->addStretch(1);
    buttons->addWidget(quit);
    layout->addLayout(buttons);
    // The popover only forwards the clicks as signals and takes no action of its own.
    connect(open, &QPushButton::clicked, this, &MonitorPopover::openRequested);
    connect(quit, &QPushButton::clicked, this, &MonitorPopover::quitRequested);

    connect(&viewModel_, &MenuBarMonitorViewModel::metersChanged, this, &MonitorPopover::present);
    // This first call shows the meters as they stand now; later updates arrive through
    // metersChanged.
    present();
}

QMargins MonitorPopover::shadowMargins() const {
    // When opaque the margins are zero, so surfaceRect is the whole widget.
    return translucent_ ? shadowReach(kPopover.shadow) : QMargins();
}

void MonitorPopover::setTranslucent(bool translucent) {
    translucent_ = translucent;
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    const QMargins shadow = shadowMargins();
    const int padding = kMonitorPopover.padding;
    // The content keeps its padding measured from the surface, not from the window's edge: a
    // padding of 14 and a shadow margin of s give a margin of 14 + s on that side.
    layout()->setContentsMargins(QMargins(padding, padding, padding, padding) + shadow);
    setFixedWidth(kMonitorPopover.width + shadow.left() + shadow.right());
    // A mask left by an earlier opaque resize would otherwise cut away the shadow's area.
    if (translucent) clearMask();
    update();
}

QRect MonitorPopover::surfaceRect() const { return rect() - shadowMargins(); }

void MonitorPopover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintPopoverSurface(painter, surfaceRect(), palette(), translucent_);
}

void MonitorPopover::resizeEvent(QResizeEvent* event) {
    // Without translucency the corners outside the rounded surface would show whatever the
    // window system leaves there, so the window is cut to the surface's shape.
    if (isWindow() && !translucent_) {
        // The rounded path is flattened to a polygon because a QRegion can only hold whole-pixel
        // areas.
        setMask(
            QRegion(roundedRect(surfaceRect(), kPopover.cornerRadius).toFillPolygon().toPolygon()));
    }
    QWidget::resizeEvent(event);
}

void MonitorPopover::showEvent(QShowEvent* event) {
    // The view model learns of the showing before the base class handles the event.
    viewModel_.popoverShown();
    QWidget::showEvent(event);
}

void MonitorPopover::hideEvent(QHideEvent* event) {
    viewModel_.popoverHidden();
    QWidget::hideEvent(event);
}

bool MonitorPopover::event(QEvent* event) {
    // The event is still passed to the base class after close(), so deactivation keeps its usual
    // handling.
    if (transient_ && event->type() == QEvent::WindowDeactivate) close();
    return QWidget::event(event);
}

void MonitorPopover::keyPressEvent(QKeyEvent* event) {
    // Escape is consumed only when transient; otherwise it goes to the base class.
    if (transient_ && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MonitorPopover::present() {
    const std::array<MonitorMeter, 3>& shown = viewModel_.meters();
    for (size_t i = 0; i < meters_.size(); ++i) {
        // The bar's accessible name repeats the meter's title so assistive technology can name
        // each bar.
        meters_[i].title->setText(shown[i].title);
        meters_[i].detail->setText(shown[i].detail);
        meters_[i].bar->setTint(tintColor(shown[i].tint));
        meters_[i].bar->setFill(shown[i].fraction);
        meters_[i].bar->setAccessibleName(shown[i].title);
    }
}

}  // namespace sorvane::ui
