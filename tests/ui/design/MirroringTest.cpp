#include <gtest/gtest.h>

#include <QAccessible>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextLayout>
#include <algorithm>

#include "support/QtPrinting.h"
#include "ui/design/Mirroring.h"
#include "ui/design/ToneLabel.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using test::WidgetTest;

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

// Where each of `parts` (pieces of `drawn`, each found once in it) begins from the left when
// `drawn` is laid out as a line in `direction`: each is drawn in a colour of its own and found by
// its first column of ink.
std::vector<int> leftEdges(const QString& drawn, Qt::LayoutDirection direction,
                           const QStringList& parts) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoAntialias);
    QTextLayout layout(drawn, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    QList<QTextLayout::FormatRange> colours;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QTextCharFormat format;
        format.setForeground(QColor::fromHsv(static_cast<int>(i) * 300 / parts.size(), 255, 255));
        const qsizetype at = drawn.indexOf(parts[i]);
        EXPECT_GE(at, 0) << parts[i].toStdString();
        colours.append({static_cast<int>(at), static_cast<int>(parts[i].size()), format});
    }
    layout.setFormats(colours);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(2000);
    layout.endLayout();
    QImage image(2000, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        layout.draw(&painter, QPointF(0, 10));
    }
    std::vector<int> edges;
    for (const QTextLayout::FormatRange& colour : std::as_const(colours)) {
        const QRgb ink = colour.format.foreground().color().rgb();
        int edge = -1;
        for (int x = 0; x < image.width() && edge < 0; ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixel(x, y) == ink) {
                    edge = x;
                    break;
                }
            }
        }
        edges.push_back(edge);
    }
    return edges;
}

TEST(MirroringTest, ASentenceReadsInItsOwnDirectionWithEachValueWholeInItsPlace) {
    const QString number = QStringLiteral("4.7");
    const QString unit = QStringLiteral("\u0645.\u0628");  // "MB" in Arabic
    const QString documents = QStringLiteral("\u0645\u0633\u062A\u0646\u062F\u0627\u062A");
    const QString reports = QStringLiteral("\u062A\u0642\u0627\u0631\u064A\u0631");
    const QString couldNot = QStringLiteral("\u062A\u0639\u0630\u0631");
    const QString path = QStringLiteral("/Users/ana/") + documents + QLatin1Char('/') + reports;
    const struct {
        const char* label;
        QString text;
        std::vector<InsertedValue> values;
        Qt::LayoutDirection direction;
        QStringList fromTheLeft;  // in a window of either direction
    } cases[] = {
        // A size in a right-to-left unit keeps its number first, read from the right, and no
        // longer turns the sentence around ("4.7 MB selected. … It cannot be .undone").
        {"an English template with an Arabic unit",
         number + QLatin1Char(' ') + unit + QStringLiteral(" selected. It cannot be undone."),
         {{0, 7, TextOrder::firstStrong}},
         Qt::LeftToRight,
         {unit, number, QStringLiteral("selected"), QStringLiteral("undone.")}},
        // The path reads left to right in the Arabic sentence, whose full stop ends it at the left.
        {"an Arabic template with an English path",
         couldNot + QStringLiteral(" /Users/ana/Library."),
         {{5, 18, TextOrder::leftToRight}},
         Qt::RightToLeft,
         {QStringLiteral("."), QStringLiteral("Users"), QStringLiteral("Library"), couldNot}},
        // Two folders named in Arabic keep their order: a slash between them would turn them
        // round.
        {"a path of Arabic folder names in an English sentence",
         QStringLiteral("Could not remove ") + path + QLatin1Char('.'),
         {{17, static_cast<size_t>(path.size()), TextOrder::leftToRight}},
         Qt::LeftToRight,
         {QStringLiteral("Could"), QStringLiteral("ana"), documents, reports, QStringLiteral(".")}},
    };
    for (const auto& c : cases) {
        // The window's direction is the other one: the sentence's own words decide.
        const Qt::LayoutDirection direction = ownDirection(
            c.text, c.values, c.direction == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight);
        EXPECT_EQ(direction, c.direction) << c.label;
        const QString drawn = drawnInDirection(drawnWithValues(c.text, c.values), direction);
        for (const Qt::LayoutDirection window : {Qt::LeftToRight, Qt::RightToLeft}) {
            const std::vector<int> edges = leftEdges(drawn, window, c.fromTheLeft);
            EXPECT_TRUE(std::is_sorted(edges.begin(), edges.end()) &&
                        std::adjacent_find(edges.begin(), edges.end()) == edges.end())
                << c.label << " in " << window << ": " << ::testing::PrintToString(edges);
        }
        EXPECT_EQ(withoutDrawingMarks(drawn), c.text) << c.label;
    }
    // A paragraph whose words have no direction of their own (a value alone, a count in
    // brackets) takes the one it is given.
    EXPECT_EQ(ownDirection(QStringLiteral("(3)"), {{1, 1}}, Qt::RightToLeft), Qt::RightToLeft);
    EXPECT_EQ(ownDirection(documents, {{0, 7}}, Qt::LeftToRight), Qt::LeftToRight);
}

TEST(MirroringTest, AValueWrappedOntoTheNextLineKeepsItsOrderThere) {
    const QString rightToLeft(QChar(0x2067));
    const QString leftToRight(QChar(0x2066));
    const QString end(QChar(0x2069));
    const QStringList lines = {
        QStringLiteral("Remove ") + leftToRight + QStringLiteral("/a/"),
        QStringLiteral("b/c") + end + QStringLiteral(" and ") + rightToLeft + QStringLiteral("x"),
        QStringLiteral("y") + end + QStringLiteral(".")};
    EXPECT_EQ(continuedIsolates(lines),
              (QStringList{lines[0], leftToRight + lines[1], rightToLeft + lines[2]}));
}

TEST_F(WidgetTest, ALabelDrawsValuesInTheirOrderButShowsAndReadsItsTextAsItIs) {
    const QString text = QStringLiteral("4.7 \u0645.\u0628 selected.\nAnd 3 more.");
    ToneLabel label(LabelTone::primary);
    label.setText(text, {{0, 7, TextOrder::firstStrong}, {26, 1, TextOrder::firstStrong}});
    label.setWrapping(true);
    label.resize(300, label.heightForWidth(300));
    EXPECT_EQ(label.text(), text);
    EXPECT_EQ(label.shownText(), text);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), text);
    EXPECT_FALSE(label.isCut());
}

}  // namespace
}  // namespace sorvane::ui
