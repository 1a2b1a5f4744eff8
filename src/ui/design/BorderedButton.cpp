#include "ui/design/BorderedButton.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cmath>

#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {
namespace {

qreal fontSizeOf(ControlSize size) {
    return size == ControlSize::small ? kBorderedButton.smallFontSize
                                      : kBorderedButton.regularFontSize;
}

}  // namespace

BorderedButton::BorderedButton(const QString& text, ControlSize size, QWidget* parent)
    : QPushButton(text, parent), size_(size) {
    setFont(systemFont(fontSizeOf(size)));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    applyLook();
}

void BorderedButton::setSymbol(std::optional<Symbol> symbol) {
    symbol_ = symbol;
    applyLook();
}

void BorderedButton::setDestructive(bool destructive) {
    destructive_ = destructive;
    applyLook();
}

void BorderedButton::setBusy(bool busy) {
    busy_ = busy;
    if (busy && !indicator_) indicator_ = new ActivityIndicator(ControlSize::small, {}, this);
    if (indicator_) {
        indicator_->setVisible(busy);
        indicator_->move(rect().center() - indicator_->rect().center());
    }
    update();
}

void BorderedButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !applying_) applyLook();
}

void BorderedButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    if (indicator_) indicator_->move(rect().center() - indicator_->rect().center());
}

void BorderedButton::paintEvent(QPaintEvent* event) {
    if (!busy_) {
        QPushButton::paintEvent(event);
        return;
    }
    // The bezel alone: the indicator stands where the label was.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
}

void BorderedButton::applyLook() {
    applying_ = true;
    QPalette colors = palette();
    if (destructive_) {
        colors.setColor(QPalette::Active, QPalette::ButtonText, Palette::red());
        colors.setColor(QPalette::Inactive, QPalette::ButtonText, Palette::red());
        setPalette(colors);
    }
    const qreal symbolSize = fontSizeOf(size_) * kBorderedButton.symbolScale;
    if (symbol_) {
        setIcon(symbolIcon(*symbol_, symbolSize,
                           colors.color(QPalette::Active, QPalette::ButtonText), QFont::Medium));
        const int side = static_cast<int>(std::lround(symbolSize));
        setIconSize({side, side});
    } else {
        setIcon(QIcon());
    }
    applying_ = false;
}

}  // namespace sorvane::ui
