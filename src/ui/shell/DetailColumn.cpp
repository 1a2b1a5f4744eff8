#include "ui/shell/DetailColumn.h"

#include <QAction>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/design/Metrics.h"
#include "ui/design/Motion.h"
#include "ui/design/Palette.h"
#include "ui/design/ReduceMotion.h"
#include "ui/design/Theme.h"
#include "ui/design/ToolButton.h"
#include "ui/design/Typography.h"
#include "ui/kit/Screen.h"
#include "ui/shell/ShellStyle.h"

namespace sorvane::ui {
namespace {

// Lies over a screen that is coming in and paints the backdrop over it, less and less: the screen
// fades in over the column's own background.
class EntranceCover final : public QWidget {
public:
    explicit EntranceCover(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("detail.entranceCover"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    void setOpacity(double opacity) {
        opacity_ = opacity;
        setVisible(opacity > 0);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setOpacity(opacity_);
        painter.fillRect(rect(), SystemColors::windowBackground(palette()));
        // The band as the backdrop paints it, in the backdrop's own coordinates.
        const bool dark = colorScheme(palette()) == ColorScheme::dark;
        const QColor band = dark ? withOpacity(Qt::white, kBackdrop.darkBandWhiteOpacity)
                                 : withOpacity(Qt::black, kBackdrop.lightBandBlackOpacity);
        painter.translate(0, -y());
        painter.fillRect(QRectF(0, 0, width(), kBackdrop.bandHeight), backdropBand(band));
    }

private:
    double opacity_ = 0;
};

}  // namespace

DetailColumn::DetailColumn(QWidget* parent)
    : AmbientBackdrop(parent),
      title_(new QLabel),
      toolbar_(new QHBoxLayout),
      toolbarArea_(new QWidget),
      bannerSlot_(new QWidget),
      screenSlot_(new QWidget),
      screenLayout_(new QVBoxLayout(screenSlot_)),
      cover_(new EntranceCover(this)),
      bannerMotion_(
          bannerSlot_, 0, [this](double shown) { applyBanner(shown); }, ValueMotion::Fade::kept),
      entrance_(
          screenSlot_, 1, [this](double progress) { applyEntrance(progress); },
          ValueMotion::Fade::kept) {
    setObjectName(QStringLiteral("detail"));
    const DetailStyle& st = kDetail;

    auto* header = new QWidget;
    header->setFixedHeight(st.headerHeight);
    title_->setObjectName(QStringLiteral("detail.header.title"));
    title_->setFont(systemFont(st.titleSize, QFont::DemiBold));
    toolbarArea_->setObjectName(QStringLiteral("detail.toolbar"));
    toolbarArea_->setLayout(toolbar_);
    toolbar_->setContentsMargins(0, 0, 0, 0);
    toolbar_->setSpacing(st.toolbarSpacing);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(st.headerMarginHorizontal, 0, st.headerMarginHorizontal, 0);
    headerLayout->addWidget(title_, 1);
    headerLayout->addWidget(toolbarArea_);

    bannerSlot_->setFixedHeight(0);
    bannerSlot_->hide();
    screenSlot_->setObjectName(QStringLiteral("detail.screen"));
    screenLayout_->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(bannerSlot_);
    layout->addWidget(screenSlot_, 1);
}

QWidget* DetailColumn::banner() const {
    return bannerMotion_.target() > 0 ? banner_.data() : nullptr;
}

void DetailColumn::setBanner(QWidget* banner) {
    if (banner) {
        if (banner_) banner_->deleteLater();
        banner_ = banner;
        banner->setParent(bannerSlot_);
        bannerSlot_->show();
        banner->show();
        orderFocus();
        bannerMotion_.animateTo(1, Timing::springy(Motion::smooth));
    } else if (banner_) {
        bannerMotion_.animateTo(0, Timing::springy(Motion::smooth));
    }
}

void DetailColumn::applyBanner(double shown) {
    QWidget* banner = banner_;
    if (!banner) return;
    if (shown <= 0 && bannerMotion_.target() <= 0) {
        // Gone: nothing is left of it.
        banner_ = nullptr;
        banner->deleteLater();
        bannerSlot_->setFixedHeight(0);
        bannerSlot_->hide();
        return;
    }
    const int height = banner->sizeHint().height();
    const double visible = std::clamp(shown, 0.0, 1.0);
    // It slides down from behind the header and fades in as it comes; under reduce motion it
    // takes its place at once and only fades.
    const double slid = ReduceMotion::enabled() ? 1.0 : visible;
    bannerSlot_->setFixedHeight(static_cast<int>(std::lround(slid * height)));
    banner->setGeometry(0, static_cast<int>(std::lround((slid - 1) * height)), bannerSlot_->width(),
                        height);
    if (visible < 1) {
        auto* fade = qobject_cast<QGraphicsOpacityEffect*>(banner->graphicsEffect());
        if (!fade) {
            fade = new QGraphicsOpacityEffect(banner);
            banner->setGraphicsEffect(fade);
        }
        fade->setOpacity(visible);
    } else {
        banner->setGraphicsEffect(nullptr);
    }
}

void DetailColumn::showScreen(Screen* screen) {
    if (Screen* old = screen_) {
        screenLayout_->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    screen_ = screen;
    if (!screen) return;
    screenLayout_->addWidget(screen, 1);
    screen->show();
    orderFocus();
    entrance_.jumpTo(0);
    entrance_.animateTo(1, Timing::easeOut(kDetail.enterDuration));
}

void DetailColumn::applyEntrance(double progress) {
    const double p = std::clamp(progress, 0.0, 1.0);
    // Under reduce motion the screen only fades in.
    const qreal offset = ReduceMotion::enabled() ? 0 : (1 - p) * kDetail.enterOffset;
    screenLayout_->setContentsMargins(0, static_cast<int>(std::lround(offset)), 0, 0);
    cover_->setGeometry(screenSlot_->geometry());
    cover_->raise();
    static_cast<EntranceCover*>(cover_)->setOpacity(1 - p);
}

void DetailColumn::resizeEvent(QResizeEvent* event) {
    AmbientBackdrop::resizeEvent(event);
    if (banner_) applyBanner(bannerMotion_.value());
    cover_->setGeometry(screenSlot_->geometry());
}

void DetailColumn::setTitle(const QString& title) { title_->setText(title); }

void DetailColumn::setToolbar(const QList<QAction*>& actions) {
    while (QLayoutItem* item = toolbar_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (QAction* action : actions) {
        // An item that draws itself (a prominent button) gives its own widget.
        if (auto* item = qobject_cast<QWidgetAction*>(action)) {
            if (QWidget* widget = item->requestWidget(toolbarArea_)) {
                toolbar_->addWidget(widget);
                widget->setVisible(action->isVisible());
                connect(action, &QAction::changed, widget,
                        [widget, action] { widget->setVisible(action->isVisible()); });
                continue;
            }
        }
        auto* button = new ToolButton;
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // A screen's action goes with the screen; so does its button. A hidden action's button is
        // hidden too.
        connect(action, &QObject::destroyed, button, &QObject::deleteLater);
        toolbar_->addWidget(button);
        button->setVisible(action->isVisible());
        connect(action, &QAction::changed, button,
                [button, action] { button->setVisible(action->isVisible()); });
    }
    orderFocus();
}

void DetailColumn::orderFocus() {
    // The toolbar, the banner and the screen each come at a moment of their own, and whatever
    // comes last would otherwise be last in the focus chain: the chain is made to read as the
    // column does, from the header down, each part's controls keeping their own order.
    const auto part = [this](const QWidget* widget) {
        if (toolbarArea_->isAncestorOf(widget)) return 0;
        if (banner_ && banner_->isAncestorOf(widget)) return 1;
        if (screen_ && screen_->isAncestorOf(widget)) return 2;
        return -1;
    };
    std::vector<std::pair<int, QWidget*>> stops;
    for (QWidget* widget = nextInFocusChain(); widget && widget != this;
         widget = widget->nextInFocusChain()) {
        const int at = part(widget);
        if (at >= 0 && (widget->focusPolicy() & Qt::TabFocus)) stops.emplace_back(at, widget);
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
    }
}

}  // namespace sorvane::ui
