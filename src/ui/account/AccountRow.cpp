/*
 * Paints the sidebar's account row from the view model's row presentation and opens the account
 * sheet when the row is clicked, pressed from the keyboard or pressed through accessibility. The
 * constructor shows the row once and then reruns showRow on every rowChanged, which renews the
 * accessible description and schedules a repaint. paintEvent reads the presentation afresh each
 * time instead of keeping a copy. presentSheet keeps at most one sheet: sheet_ is a QPointer, so
 * it turns null once the sheet, deleted on close, is gone, and the next press builds a new one.
 */
#include "ui/account/AccountRow.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "ui/account/AccountSheet.h"
#include "ui/account/AccountStyle.h"
#include "ui/design/FocusRing.h"
#include "ui/design/Mirroring.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {
namespace {

QFont titleFont() { return systemFont(kAccount.rowTitleSize, QFont::DemiBold); }
QFont subtitleFont() { return systemFont(kAccount.rowSubtitleSize); }

}  // namespace

AccountRow::AccountRow(AccountViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("account.row"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Run before the connection so the description is set even if the view model never signals.
    showRow();
    connect(&viewModel_, &AccountViewModel::rowChanged, this, &AccountRow::showRow);
}

QSize AccountRow::sizeHint() const {
    const qreal lines = QFontMetricsF(titleFont()).height() + kAccount.rowLineSpacing +
                        QFontMetricsF(subtitleFont()).height();
    // Two text lines plus their spacing, or the symbol if taller, rounded up, plus the inset above
    // and below; e.g. lines of 14.3 and 12 with spacing 1 give 27.3, so 28 + 2 × 8 = 44. The width
    // of 200 is only a preference, since the horizontal policy is Expanding.
    return {200, static_cast<int>(std::ceil(std::max(lines, kAccount.rowSymbolSize))) +
                     2 * kAccount.rowInsetVertical};
}

// A width of 0 lets the sidebar squeeze the row, whose texts are then elided; the height stays at
// the hint, as the Fixed vertical policy expects.
QSize AccountRow::minimumSizeHint() const { return {0, sizeHint().height()}; }

void AccountRow::showRow() {
    const AccountRowPresentation& row = viewModel_.row();
    setAccessibleDescription(row.title + QStringLiteral(", ") + row.subtitle);
    update();
}

void AccountRow::presentSheet() {
    // A press while a sheet is open brings that one forward instead of stacking a second.
    if (sheet_) {
        sheet_->raise();
        return;
    }
    sheet_ = new AccountSheet(viewModel_, window());
    // The sheet frees itself on close, and the QPointer in sheet_ then reads null.
    sheet_->setAttribute(Qt::WA_DeleteOnClose);
    sheet_->open();
}

void AccountRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(rect());
    painter.fillPath(roundedRect(area, kAccount.rowCorner),
                     tinted(SystemColors::label(palette()), FillRole::faint, palette()));
    // Laid out from the left; in a right-to-left window the symbol leads from the right.
    const MirroredPainting mirrored(painter, *this);
    const AccountRowPresentation& row = viewModel_.row();
    const QRectF content = area.adjusted(kAccount.rowInsetHorizontal, kAccount.rowInsetVertical,
                                         -kAccount.rowInsetHorizontal, -kAccount.rowInsetVertical);
    // An unknown symbol name falls back to the person symbol; it takes the highlight colour only
    // while signed in.
    paintSymbol(painter, Symbol::find(row.symbol).value_or(Symbol("person.crop.circle")),
                QPointF(content.left() + kAccount.rowSymbolSize / 2, content.center().y()),
                kAccount.rowSymbolSize,
                row.signedIn ? palette().color(QPalette::Highlight)
                             : SystemColors::secondaryLabel(palette()));

    const qreal left = content.left() + kAccount.rowSymbolSize + kAccount.rowSpacing;
    // Clamped at 0 so a very narrow row gives an empty text rect, not a negative one.
    const qreal width = std::max(0.0, content.right() - left);
    const QFontMetricsF titleMetrics(titleFont());
    const QFontMetricsF subtitleMetrics(subtitleFont());
    const qreal linesHeight =
        titleMetrics.height() + kAccount.rowLineSpacing + subtitleMetrics.height();
    // The two lines are centred as one block on the content's middle.
    const qreal top = content.center().y() - linesHeight / 2;
    painter.setFont(titleFont());
    painter.setPen(SystemColors::label(palette()));
    // A name or an address keeps its own direction.
    drawReadableText(painter, QRectF(left, top, width, titleMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     drawnInOrder(titleMetrics.elidedText(row.title, Qt::ElideRight, width),
                                  TextOrder::firstStrong));
    painter.setFont(subtitleFont());
    painter.setPen(SystemColors::secondaryLabel(palette()));
    drawReadableText(painter,
                     QRectF(left, top + titleMetrics.height() + kAccount.rowLineSpacing, width,
                            subtitleMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     drawnInOrder(subtitleMetrics.elidedText(row.subtitle, Qt::ElideRight, width),
                                  TextOrder::firstStrong));
    // Stroked last so the ring lies over the panel, the symbol and the texts.
    if (showsKeyboardFocus(*this)) strokeFocusRing(painter, area, kAccount.rowCorner);
}

void AccountRow::mouseReleaseEvent(QMouseEvent* event) {
    // A release counts only inside the row, so pressing and dragging off it opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        presentSheet();
}

void AccountRow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return) {
        presentSheet();
        return;
    }
    // Other keys go on to QWidget's own handling.
    QWidget::keyPressEvent(event);
}

}  // namespace sorvane::ui
