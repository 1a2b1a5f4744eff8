/*
 * Checks the symbol table, its drawings and the tinted pixmaps made from them. Each table entry
 * must have a unique name that Symbol::find resolves, and its drawing must load as valid SVG, as
 * must its optional mark. Category icon names, which arrive at run time, must resolve too.
 * symbolPixmap must paint in one solid colour at the device pixel ratio, and must return the same
 * cached pixmap for an equal size, colour and ratio. Filled symbols must keep their cut-out mark
 * open, and the half-filled circle must be filled on its left.
 */
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <set>

#include "core/CleaningCategory.h"
#include "ui/design/Symbol.h"
#include "ui/design/SymbolImages.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using test::WidgetTest;

// A repeated name makes insert return false in second, so duplicates fail here even when both
// entries would load.
TEST_F(WidgetTest, EverySymbolOfTheTableIsAValidDrawingInTheResource) {
    std::set<std::string_view> names;
    for (const SymbolEntry& entry : kSymbolTable) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        const std::optional<Symbol> symbol = Symbol::find(entry.name);
        ASSERT_TRUE(symbol) << entry.name;
        QSvgRenderer renderer(symbolResourcePath(*symbol));
        EXPECT_TRUE(renderer.isValid()) << entry.name << " -> " << entry.file;
        // The mark is checked only when a mark path exists, and only then must its markScale be
        // positive.
        if (const std::optional<QString> mark = symbolMarkResourcePath(*symbol)) {
            EXPECT_TRUE(QSvgRenderer(*mark).isValid()) << entry.name << " -> " << entry.mark;
            EXPECT_GT(entry.markScale, 0) << entry.name;
        }
    }
    EXPECT_FALSE(Symbol::find("no.such.symbol"));
}

TEST(SymbolTest, EveryCategorySymbolIsInTheTable) {
    // Category symbols arrive as text at run time, so the compile-time check cannot see them.
    for (CleaningCategory category : allCleaningCategories()) {
        EXPECT_TRUE(Symbol::find(categoryIcon(category))) << categoryIcon(category);
    }
}

TEST_F(WidgetTest, SymbolsAreTintedAndReusedPerSizeColourAndRatio) {
    const QPixmap red = symbolPixmap("trash.fill", 20, Qt::red, 2);
    // Twenty logical pixels at ratio 2 give 40 by 40 device pixels, while the device-independent
    // size stays 20.
    EXPECT_EQ(red.size(), QSize(40, 40));
    EXPECT_EQ(red.deviceIndependentSize(), QSizeF(20, 20));
    const QImage image = red.toImage();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Only fully opaque pixels are compared, so partly transparent edge pixels are
            // skipped; more than 100 of them shows the drawing is not nearly empty.
            if (pixel.alpha() == 255) {
                ++inked;
                EXPECT_EQ(pixel.rgb(), QColor(Qt::red).rgb());
            }
        }
    }
    EXPECT_GT(inked, 100);
    // An equal cacheKey means the cached pixmap came back; changing only the colour or only the
    // ratio must give another.
    EXPECT_EQ(symbolPixmap("trash.fill", 20, Qt::red, 2).cacheKey(), red.cacheKey());
    EXPECT_NE(symbolPixmap("trash.fill", 20, Qt::blue, 2).cacheKey(), red.cacheKey());
    EXPECT_NE(symbolPixmap("trash.fill", 20, Qt::red, 1).cacheKey(), red.cacheKey());
}

// The share of the symbol's middle (a square half its side) left clear: where a cut-out mark shows.
double clearMiddle(const QImage& image) {
    const int side = image.width();
    int clear = 0;
    int all = 0;
    // For side 20 both loops run from 5 to 14, so 100 pixels are counted; alpha below 64 counts as
    // clear.
    for (int y = side / 4; y < side * 3 / 4; ++y) {
        for (int x = side / 4; x < side * 3 / 4; ++x) {
            ++all;
            if (image.pixelColor(x, y).alpha() < 64) ++clear;
        }
    }
    return static_cast<double>(clear) / all;
}

TEST_F(WidgetTest, AMarkInsideAFilledSymbolStaysOpenWhenSmallAndHeavy) {
    for (Symbol symbol : {Symbol("checkmark.circle.fill"), Symbol("exclamationmark.circle.fill"),
                          Symbol("questionmark.circle.fill"), Symbol("checkmark.seal.fill"),
                          Symbol("checkmark.shield.fill")}) {
        for (qreal ratio : {1.0, 2.0}) {
            const QImage image =
                symbolPixmap(symbol, 20, Qt::black, ratio, QFont::DemiBold).toImage();
            // The symbols are drawn small (20) and DemiBold at both ratios, and more than 12% of
            // the middle must stay clear.
            EXPECT_GT(clearMiddle(image), 0.12) << symbol.name() << " at " << ratio;
        }
    }
}

TEST_F(WidgetTest, TheHalfFilledCircleIsFilledOnTheLeftAsItsNameSays) {
    const QImage image = symbolPixmap("circle.lefthalf.filled", 32, Qt::black, 1).toImage();
    // At 32 pixels the centre column is 16: x 10 lies left of it and must be opaque, x 22 lies
    // right and must not be.
    EXPECT_EQ(image.pixelColor(10, 16).alpha(), 255);
    EXPECT_LT(image.pixelColor(22, 16).alpha(), 255);
}

}  // namespace
}  // namespace sorvane::ui
