/*
 * Builds the sidebar footer's two controls. AccessStatusCard puts its title and the Set up button
 * on one line with the subtitle below. Both texts are indented past a status dot that the card
 * paints itself, and all its state comes through present(). AppearanceMenuButton keeps the mode
 * only for display: picking a menu item calls the choose callback and leaves mode_ unchanged, so
 * the owner must answer with showMode(). The menu is rebuilt on each palette change so that its
 * item symbols are redrawn in the new label colour.
 */
#include "ui/shell/SidebarFooter.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "ui/design/BorderedButton.h"
#include "ui/design/Mirroring.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/shell/ShellStyle.h"
#include "viewmodel/shell/ShellTexts.h"

namespace sorvane::ui {
namespace {

// Falls back to the half-filled circle when the mode's symbol name is not found, so neither the
// button nor a menu item is left without a symbol.
Symbol modeSymbol(AppearanceMode mode) {
    return Symbol::find(appearanceSymbol(mode)).value_or(Symbol("circle.lefthalf.filled"));
}

}  // namespace

// ---- AccessStatusCard ----

AccessStatusCard::AccessStatusCard(std::function<void()> setUp, QWidget* parent)
    : QWidget(parent),
      title_(new QLabel),
      subtitle_(new ToneLabel(LabelTone::secondary)),
      setUp_(new BorderedButton(ShellTexts::setUp(), ControlSize::small)) {
    setObjectName(QStringLiteral("sidebar.access"));
    title_->setObjectName(QStringLiteral("sidebar.access.title"));
    subtitle_->setObjectName(QStringLiteral("sidebar.access.subtitle"));
    setUp_->setObjectName(QStringLiteral("sidebar.access.setUp"));
    setUp_->setTint(Palette::orange());
    title_->setFont(systemFont(kSidebar.cardTitleSize, QFont::DemiBold));
    // A longer language's title takes a second line beside "Set up".
    title_->setWordWrap(true);
    subtitle_->setFont(systemFont(kSidebar.cardSubtitleSize));
    // The callback is moved into the lambda and checked on each click, so an empty std::function
    // leaves the button inert instead of throwing std::bad_function_call.
    connect(setUp_, &QPushButton::clicked, this, [setUp = std::move(setUp)] {
        if (setUp) setUp();
    });

    // The title shares its line with "Set up"; the line below has the card's whole width.
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(8);
    // Stretch 1 gives the title all spare width; the button keeps its size hint and stays
    // vertically centred beside a title that wraps to two lines.
    top->addWidget(title_, 1);
    top->addWidget(setUp_, 0, Qt::AlignVCenter);
    // The leading inset is the panel padding plus the dot and an 8-pixel gap, which leaves the
    // column where paintEvent draws the dot.
    auto* layout = new QVBoxLayout(this);
    // The dot leads the texts.
    layout->setContentsMargins(
        leadingMargins(kSidebar.panelPaddingHorizontal + static_cast<int>(kSidebar.dotSize) + 8,
                       kSidebar.panelPaddingVertical, kSidebar.panelPaddingHorizontal,
                       kSidebar.panelPaddingVertical));
    layout->setSpacing(1);
    layout->addLayout(top);
    layout->addWidget(subtitle_);
    // Fills the labels, the dot colour and the button's visibility before the owner's first
    // present() call.
    present(presentAccessCard(true));
}

// granted_ only picks the dot colour in paintEvent, and because the dot is painted rather than
// being a child widget, update() is needed for it to change.
void AccessStatusCard::present(const AccessCardPresentation& card) {
    granted_ = card.granted;
    title_->setText(card.title);
    subtitle_->setText(card.subtitle);
    setUp_->setVisible(card.offersSetUp);
    update();
}

void AccessStatusCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedRect(rect(), kSidebar.panelCorner),
                     tinted(SystemColors::label(palette()), FillRole::faint, palette()));
    // Installed after the background, which is symmetric; from here on x counts from the leading
    // edge, so the dot sits at the panel padding on the leading side.
    const MirroredPainting mirrored(painter, *this);
    // The dot's centre follows the title label's geometry, so with a wrapped two-line title it
    // sits at the middle of the title block rather than of the card.
    const QRectF dot(kSidebar.panelPaddingHorizontal,
                     title_->geometry().center().y() - kSidebar.dotSize / 2, kSidebar.dotSize,
                     kSidebar.dotSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(granted_ ? Palette::green() : Palette::orange());
    painter.drawEllipse(dot);
}

// ---- AppearanceMenuButton ----

AppearanceMenuButton::AppearanceMenuButton(std::function<void(AppearanceMode)> choose,
                                           QWidget* parent)
    : ToolButton(kAppearanceButton, parent), choose_(std::move(choose)) {
    setObjectName(QStringLiteral("sidebar.appearance"));
    setAccessibleName(ShellTexts::appearance());
    setPopupMode(QToolButton::InstantPopup);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(systemFont(kSidebar.appearanceTextSize));
    buildMenu();
    showMode(AppearanceMode::system);
}

void AppearanceMenuButton::buildMenu() {
    // Deleting the old menu first keeps a single menu per button when changeEvent rebuilds it.
    delete menu();
    auto* menu = new QMenu(this);
    for (AppearanceMode mode : allAppearanceModes) {
        QAction* item = menu->addAction(appearanceTitle(mode));
        item->setObjectName(
            QStringLiteral("sidebar.appearance.") +
            QString::fromLatin1(rawValue(mode).data(), static_cast<int>(rawValue(mode).size())));
        // The ratio is read at build time, so the icon pixmaps are rendered sharp for the screen
        // the button is on then.
        const qreal ratio = devicePixelRatioF();
        item->setIcon(
            QIcon(symbolPixmap(modeSymbol(mode), 14, SystemColors::label(palette()), ratio)));
        connect(item, &QAction::triggered, this, [this, mode] {
            if (choose_) choose_(mode);
        });
    }
    setMenu(menu);
}

void AppearanceMenuButton::showMode(AppearanceMode mode) {
    // Records the mode and repaints without touching the menu; the owner calls this after choose_
    // runs so that the button shows the picked mode.
    mode_ = mode;
    setAccessibleDescription(appearanceTitle(mode));
    update();
}

QSize AppearanceMenuButton::sizeHint() const {
    const QFontMetricsF metrics(font());
    // Width is the ideal sidebar width less both footer margins. Height is the line height rounded
    // up plus 6, unless the minimum is larger; for example, a 15.2-pixel line gives 16 + 6 = 22.
    return {kSidebar.idealWidth - 2 * kSidebar.footerMargin,
            std::max(kSidebar.appearanceMinimumHeight,
                     static_cast<int>(std::ceil(metrics.height())) + 6)};
}

// A zero width lets the layout shrink the button while its height stays fixed; paintContent then
// elides the Appearance label to fit.
QSize AppearanceMenuButton::minimumSizeHint() const { return {0, sizeHint().height()}; }

void AppearanceMenuButton::paintContent(QPainter& painter) {
    const QRectF area(rect());
    // Laid out from the left; in a right-to-left window the symbol leads from the right and the
    // mode ends the line on the left.
    const MirroredPainting mirrored(painter, *this);
    const qreal pad = 6;
    const qreal symbol = kSidebar.appearanceSymbolSize;
    paintSymbol(painter, modeSymbol(mode_),
                QPointF(area.left() + pad + symbol / 2, area.center().y()), symbol,
                SystemColors::label(palette()));
    const QPointF chevron(area.right() - pad - symbol / 2, area.center().y());
    paintSymbol(painter, Symbol("chevron.up.chevron.down"), chevron, symbol - 2,
                SystemColors::tertiaryLabel(palette()));

    const QFontMetricsF metrics(font());
    const QString modeTitle = appearanceTitle(mode_);
    const qreal modeWidth = metrics.horizontalAdvance(modeTitle);
    // The mode title is right-aligned so that it ends 6 pixels before the chevron's left edge, and
    // it is never elided.
    const QRectF modeRect(chevron.x() - symbol / 2 - 6 - modeWidth, area.top(), modeWidth,
                          area.height());
    painter.setFont(font());
    painter.setPen(SystemColors::secondaryLabel(palette()));
    drawReadableText(painter, modeRect, Qt::AlignVCenter | Qt::AlignRight, modeTitle);
    const qreal textLeft = area.left() + pad + symbol + 8;
    // The Appearance label gets whatever width remains, clamped at zero, so a narrow button elides
    // it away before the mode title loses anything.
    const QRectF textRect(textLeft, area.top(), std::max(0.0, modeRect.left() - 6 - textLeft),
                          area.height());
    painter.setPen(SystemColors::label(palette()));
    drawReadableText(
        painter, textRect, Qt::AlignVCenter | Qt::AlignLeft,
        metrics.elidedText(ShellTexts::appearance(), Qt::ElideRight, textRect.width()));
}

void AppearanceMenuButton::changeEvent(QEvent* event) {
    ToolButton::changeEvent(event);
    // The items' symbols follow the appearance.
    if (event->type() == QEvent::PaletteChange) buildMenu();
}

}  // namespace sorvane::ui
