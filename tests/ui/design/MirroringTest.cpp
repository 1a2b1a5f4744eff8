#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "ui/design/Mirroring.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

constexpr QSize kCanvas(120, 40);

QImage blank() {
    QImage image(kCanvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Draws a block at the left end and a text beside it, laid out from the left, in `direction`.
QImage drawRow(Qt::LayoutDirection direction) {
    QImage image = blank();
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    const MirroredPainting mirrored(painter, direction, QRectF(QPointF(), QSizeF(kCanvas)));
    painter.fillRect(QRectF(0, 0, 20, 40), Qt::black);
    drawReadableText(painter, QRectF(30, 0, 60, 40), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Fg"));
    return image;
}

// The same text drawn without any flip, where the mirrored row puts it.
QImage expectedText() {
    QImage image = blank();
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    painter.fillRect(QRectF(100, 0, 20, 40), Qt::black);
    painter.drawText(QRectF(30, 0, 60, 40), Qt::AlignRight | Qt::AlignVCenter | Qt::AlignAbsolute,
                     QStringLiteral("Fg"));
    return image;
}

TEST(MirroringTest, RightToLeftMovesShapesAndTextsButNeverTurnsGlyphs) {
    const QImage ltr = drawRow(Qt::LeftToRight);
    EXPECT_EQ(ltr.pixelColor(5, 20), QColor(Qt::black));
    EXPECT_EQ(ltr.pixelColor(115, 20), QColor(Qt::white));

    const QImage rtl = drawRow(Qt::RightToLeft);
    // The block is at the right end, and the text reads as drawn without any flip.
    EXPECT_EQ(rtl.pixelColor(115, 20), QColor(Qt::black));
    EXPECT_EQ(rtl.pixelColor(5, 20), QColor(Qt::white));
    EXPECT_EQ(rtl, expectedText());
    EXPECT_NE(rtl, ltr.mirrored(true, false));
}

TEST(MirroringTest, RectanglesAndMarginsFollowTheReadingDirection) {
    EXPECT_EQ(mirroredRect(QRectF(10, 0, 100, 20), QRectF(10, 5, 20, 10)), QRectF(90, 5, 20, 10));
    EXPECT_EQ(mirroredRect(QRectF(0, 0, 100, 20), QRectF(40, 0, 20, 20)), QRectF(40, 0, 20, 20));
    EXPECT_EQ(leadingMargins(8, 1, 0, 2), QMargins(8, 1, 0, 2));
    EXPECT_EQ(leadingAlignment(Qt::LeftToRight), Qt::AlignLeft | Qt::AlignAbsolute);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(leadingMargins(8, 1, 0, 2), QMargins(0, 1, 8, 2));
    EXPECT_EQ(leadingAlignment(Qt::RightToLeft), Qt::AlignRight | Qt::AlignAbsolute);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace
}  // namespace sorvane::ui
