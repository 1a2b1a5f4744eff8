// A right-to-left window mirrors its rows and controls, and draws a path left to right.
//
// The mirroring: a page built in a right-to-left layout (its texts still English, so that every
// text run keeps its width) carries its ink where the left-to-right page carries it, mirrored.
// Compared column band by column band, so that the glyphs of a text, which are not mirrored, only
// move within their band.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ScreenGallery.h"
#include "ui/design/AnimationClock.h"
#include "ui/design/DisclosureButton.h"
#include "ui/design/LineBreaks.h"
#include "ui/design/LinearProgressBar.h"
#include "ui/design/Mirroring.h"
#include "ui/design/PopUpPicker.h"
#include "ui/design/ReduceMotion.h"
#include "ui/design/StatusChip.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/explorer/StorageEntryDelegate.h"
#include "ui/kit/DetailSizes.h"
#include "ui/performance/ResourceMeter.h"
#include "ui/settings/AboutSettingsTab.h"
#include "ui/settings/SettingsForm.h"
#include "ui/shell/SidebarFooter.h"
#include "ui/shell/SidebarRow.h"

namespace {

using sorvane::ui::gallery::GalleryScope;
using sorvane::ui::gallery::ScreenPage;
using sorvane::ui::gallery::ScreenPages;

QImage picture(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Widgets painted through render() take their direction from this painter, as on screen.
    painter.setLayoutDirection(widget.layoutDirection());
    widget.render(&painter, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

QImage pagePicture(const QString& name, Qt::LayoutDirection direction) {
    QApplication::setLayoutDirection(direction);
    sorvane::ui::AnimationClock::shared().setManual(true);
    sorvane::ui::ReduceMotion::setOverride(true);
    for (const ScreenPage& page : ScreenPages::all()) {
        if (page.name != name) continue;
        GalleryScope scope;
        QWidget* widget = page.build(scope);
        widget->resize(page.sizes.empty() ? sorvane::ui::kDetailDefaultSize : page.sizes.front());
        widget->show();
        for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
        sorvane::ui::AnimationClock::shared().advance(1.0);
        QCoreApplication::processEvents();
        QImage image = picture(*widget);
        delete widget;
        QApplication::setLayoutDirection(Qt::LeftToRight);
        return image;
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
    return {};
}

// How much ink (pixels unlike the top-left corner's) each band of `band` columns holds.
std::vector<double> inkByBand(const QImage& image, int band) {
    std::vector<double> ink((image.width() + band - 1) / band, 0);
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int difference = std::abs(qRed(pixel) - qRed(background)) +
                                   std::abs(qGreen(pixel) - qGreen(background)) +
                                   std::abs(qBlue(pixel) - qBlue(background));
            ink[static_cast<size_t>(x / band)] += difference / (3.0 * 255);
        }
    }
    return ink;
}

// The share of the ink that lies elsewhere in `b` than in `a`, band by band of `band` columns: 0
// for the same ink.
double inkDistance(const QImage& a, const QImage& b, int band) {
    const std::vector<double> first = inkByBand(a, band);
    const std::vector<double> second = inkByBand(b, band);
    double total = 0;
    double misplaced = 0;
    for (size_t i = 0; i < std::min(first.size(), second.size()); ++i) {
        total += first[i] + second[i];
        misplaced += std::abs(first[i] - second[i]);
    }
    return total > 0 ? misplaced / total : 0;
}

// How far `rtl` is from the mirror image of `ltr`.
double misplacedInk(const QImage& ltr, const QImage& rtl) {
    return inkDistance(ltr.mirrored(true, false), rtl, 16);
}

TEST(RightToLeftPages, RowsAndControlsMirror) {
    // Pages with rows that were seen unmirrored or half mirrored: the explorer's entry rows, the
    // duplicate rows, the applications table, the access demo window, the dashboard's cards and
    // disk legend. What is left misplaced is
    // the English text of the labels, which a right-to-left label draws from the left (Arabic
    // text it draws from the right); each limit lies between what the mirrored page leaves and
    // what the page left before its rows mirrored (0.098, 0.073, 0.112, 0.017, 0.136).
    const struct {
        const char* page;
        double limit;
    } pages[] = {
        {"explorer-complete", 0.06},
        {"duplicates-results", 0.06},
        {"uninstaller-apps-files-found", 0.09},
        {"onboarding-permission-missing", 0.012},
        {"dashboard-idle", 0.1},
    };
    for (const auto& [page, limit] : pages) {
        const QImage ltr = pagePicture(QString::fromLatin1(page), Qt::LeftToRight);
        const QImage rtl = pagePicture(QString::fromLatin1(page), Qt::RightToLeft);
        ASSERT_FALSE(ltr.isNull()) << page;
        EXPECT_LT(misplacedInk(ltr, rtl), limit) << page;
    }
}

// `widget` drawn in `direction`, at `size`.
QImage controlPicture(QWidget& widget, Qt::LayoutDirection direction, QSize size) {
    QApplication::setLayoutDirection(direction);
    widget.setLayoutDirection(direction);
    widget.resize(size);
    QImage image = picture(widget);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    return image;
}

TEST(RightToLeftPages, SwitchesChoicesAndDisclosuresMirror) {
    // Their titles are English in both, so only the glyphs themselves stay unmirrored (about
    // 0.04; 0.57 while the switch and the mark stayed on their left-to-right sides, 0.30 while
    // the disclosure's chevron and symbol did).
    sorvane::ui::ToggleSwitch toggle(QStringLiteral("Open at login"));
    toggle.setChecked(true);
    sorvane::ui::ChoiceButton choice(QStringLiteral("Strict"));
    choice.setChecked(true);
    sorvane::ui::DisclosureButton disclosure;
    disclosure.setText(QStringLiteral("Some information could not be read (2)"));
    disclosure.setSymbol(sorvane::ui::Symbol("exclamationmark.triangle.fill"));
    for (QWidget* control : std::initializer_list<QWidget*>{&toggle, &choice, &disclosure}) {
        const QSize size(320, 28);
        const double misplaced =
            inkDistance(controlPicture(*control, Qt::LeftToRight, size).mirrored(true, false),
                        controlPicture(*control, Qt::RightToLeft, size), 8);
        EXPECT_LT(misplaced, 0.15) << control->metaObject()->className();
    }
}

// The middle column of the pixels of `image` that are clearly more green than red and blue.
double greenCentre(const QImage& image) {
    double sum = 0;
    double count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qGreen(pixel) - std::max(qRed(pixel), qBlue(pixel)) > 40) {
                sum += x;
                ++count;
            }
        }
    }
    return count > 0 ? sum / count : -1;
}

TEST(RightToLeftPages, AMeterFillsFromTheLeadingEdge) {
    // As the explorer's usage bars do: right to left, a third filled lies at the right end.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QApplication::setLayoutDirection(direction);
        sorvane::ui::LinearProgressBar bar(QColor(0, 200, 0));
        bar.setFill(0.3);
        bar.resize(300, bar.sizeHint().height());
        const QImage image = picture(bar);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        const double expected = direction == Qt::LeftToRight ? 45 : 300 - 1 - 45;
        EXPECT_NEAR(greenCentre(image), expected, 3)
            << (direction == Qt::LeftToRight ? "left to right" : "right to left");
    }
}

TEST(RightToLeftPages, TheSidebarFooterMirrors) {
    // Made in each direction, as the window makes them in its language's. The access card's dot
    // and the room it keeps lead from the right (its labels align their texts by the texts' own
    // direction, so English texts are left out of the comparison); the appearance button's
    // symbol leads from the right and its mode ends the line on the left.
    struct Drawn {
        QImage image;
        QRect title;
    };
    const auto draw = [](Qt::LayoutDirection direction, bool card) {
        QApplication::setLayoutDirection(direction);
        std::unique_ptr<QWidget> control;
        if (card) {
            control = std::make_unique<sorvane::ui::AccessStatusCard>([] {});
        } else {
            control =
                std::make_unique<sorvane::ui::AppearanceMenuButton>([](sorvane::AppearanceMode) {});
        }
        control->resize(260, card ? 64 : 28);
        control->show();
        QCoreApplication::processEvents();
        const QWidget* title = control->findChild<QWidget*>(QStringLiteral("sidebar.access.title"));
        Drawn drawn{picture(*control), title ? title->geometry() : QRect()};
        QApplication::setLayoutDirection(Qt::LeftToRight);
        return drawn;
    };
    const Drawn ltrCard = draw(Qt::LeftToRight, true);
    const Drawn rtlCard = draw(Qt::RightToLeft, true);
    const int width = ltrCard.image.width();
    ASSERT_GT(greenCentre(ltrCard.image), 0);
    EXPECT_NEAR(greenCentre(rtlCard.image), width - 1 - greenCentre(ltrCard.image), 1);
    EXPECT_EQ(rtlCard.title.left(), width - 1 - ltrCard.title.right());
    EXPECT_EQ(rtlCard.title.width(), ltrCard.title.width());

    const double misplaced = inkDistance(draw(Qt::LeftToRight, false).image.mirrored(true, false),
                                         draw(Qt::RightToLeft, false).image, 8);
    EXPECT_LT(misplaced, 0.15) << "appearance button";
}

TEST(RightToLeftPages, AnEntryRowReadsFromTheRight) {
    // Where a click lands: the tile leads from the right, the reveal symbol ends the row on the
    // left, the chevron after the size.
    const sorvane::ui::StorageEntryRowGeometry g =
        sorvane::ui::storageEntryRowGeometry(QRectF(0, 0, 600, 80), true, Qt::RightToLeft);
    EXPECT_GT(g.tile.left(), g.text.right());
    EXPECT_GT(g.text.left(), g.size.right());
    EXPECT_GT(g.size.left(), g.chevron.right());
    EXPECT_GT(g.chevron.left(), g.reveal.right());
}

// Which way a chevron in `box` of `image` points along the line: +1 right, -1 left. Its tip lies
// on the middle row, further that way than its arms at the top and the bottom.
int chevronDirection(const QImage& image, const QRect& box) {
    const auto inkCentre = [&image, &box](int y) {
        double sum = 0;
        double weight = 0;
        for (int x = box.left(); x <= box.right(); ++x) {
            const double ink = 1 - qGray(image.pixel(x, y)) / 255.0;
            sum += x * ink;
            weight += ink;
        }
        return weight > 0 ? sum / weight : box.center().x();
    };
    int top = box.top();
    int bottom = box.bottom();
    const auto inked = [&](int y) {
        for (int x = box.left(); x <= box.right(); ++x)
            if (qGray(image.pixel(x, y)) < 200) return true;
        return false;
    };
    while (top < bottom && !inked(top)) ++top;
    while (bottom > top && !inked(bottom)) --bottom;
    const double middle = inkCentre((top + bottom) / 2);
    const double arms = (inkCentre(top) + inkCentre(bottom)) / 2;
    return middle > arms ? 1 : -1;
}

TEST(RightToLeftPages, AClosedGroupsChevronPointsAlongTheLine) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QApplication::setLayoutDirection(direction);
        sorvane::ui::SidebarGroupHeader header(
            {"trash", std::nullopt, QStringLiteral("Cleanup")}, [](bool) {}, [](int) {});
        header.resize(240, 36);
        const QImage image = picture(header);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        // The chevron sits at the trailing end: its outer 36 points.
        const QRect trailing =
            direction == Qt::LeftToRight ? QRect(204, 0, 36, 36) : QRect(0, 0, 36, 36);
        EXPECT_EQ(chevronDirection(image, trailing), direction == Qt::LeftToRight ? 1 : -1)
            << (direction == Qt::LeftToRight ? "left to right" : "right to left");
    }
}

// The horizontal extent of the ink of `image`: where its first and last inked columns are.
std::pair<int, int> inkedColumns(const QImage& image) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// The inked part of `rtl` is that of `ltr`, column for column, wherever each stands (the glyphs
// may sit a fraction of a pixel apart).
void expectSameInk(const QImage& ltr, const QImage& rtl) {
    const auto [ltrFirst, ltrLast] = inkedColumns(ltr);
    const auto [rtlFirst, rtlLast] = inkedColumns(rtl);
    ASSERT_GE(ltrFirst, 0);
    ASSERT_EQ(ltrLast - ltrFirst, rtlLast - rtlFirst);
    const QImage ltrInk = ltr.copy(ltrFirst, 0, ltrLast - ltrFirst + 1, ltr.height());
    const QImage rtlInk = rtl.copy(rtlFirst, 0, rtlLast - rtlFirst + 1, rtl.height());
    EXPECT_LT(inkDistance(ltrInk, rtlInk, 2), 0.05);
}

TEST(RightToLeftPages, APathInARightToLeftLineReadsLeftToRight) {
    // The label as the explorer's location bar and the photo folder bar use it. Drawn left to
    // right, its ink in a right-to-left window is that of the left-to-right one, moved to the
    // line's leading (right) edge; drawn in the line's direction, the slashes would move to the
    // other end ("Users/ana/Library/").
    const QString path = QStringLiteral("/Users/ana/Library");
    const auto draw = [&path](Qt::LayoutDirection direction) {
        QApplication::setLayoutDirection(direction);
        sorvane::ui::ToneLabel label(sorvane::ui::LabelTone::primary, path);
        label.setElideMode(Qt::ElideMiddle);
        label.setTextOrder(sorvane::TextOrder::leftToRight);
        label.resize(400, 24);
        QImage image = picture(label);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        return image;
    };
    const QImage ltr = draw(Qt::LeftToRight);
    const QImage rtl = draw(Qt::RightToLeft);
    EXPECT_GT(inkedColumns(rtl).first, ltr.width() / 2)
        << "a right-to-left line starts on the right";
    expectSameInk(ltr, rtl);
}

TEST(RightToLeftPages, EachParagraphOfAnAlertReadsInTheDirectionOfItsFirstLetter) {
    // An alert's label, as AlertDialog makes it: wrapped, breaking names after their separators,
    // each paragraph in its own direction.
    const auto draw = [](const QString& text, Qt::LayoutDirection direction, int width,
                         sorvane::TextOrder order) {
        QApplication::setLayoutDirection(direction);
        sorvane::ui::ToneLabel label(sorvane::ui::LabelTone::primary, text);
        label.setWrapping(true);
        label.setBreaksAfter(sorvane::ui::kNameSeparators.toString());
        label.setTextOrder(order);
        label.resize(width, label.heightForWidth(width));
        QImage image = picture(label);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        return image;
    };
    // A text kept as it stands, in English, keeps its full stop at its end in a right-to-left
    // window (drawn in the line's direction it moved to the start: ".And 3 more").
    const QString more = QStringLiteral("Removed.\nAnd 3 more.");
    const QImage own = draw(more, Qt::RightToLeft, 300, sorvane::TextOrder::firstStrong);
    const QImage english = draw(more, Qt::RightToLeft, 300, sorvane::TextOrder::leftToRight);
    const QImage line = draw(more, Qt::RightToLeft, 300, sorvane::TextOrder::natural);
    EXPECT_GT(inkedColumns(own).first, own.width() / 2)
        << "a right-to-left line starts on the right";
    EXPECT_LT(inkDistance(own, english, 2), 0.05);
    EXPECT_GT(inkDistance(own, line, 2), 0.05) << "the line's direction moves the full stops";

    // An Arabic paragraph whose second line begins with a Latin name is still read right to left
    // there, as the paragraph is: the line's own first letter would turn it around.
    const QString arabic = QStringLiteral("لم يعثر على أي ملفات Velvoro في هذا المجلد");
    const QFont font = sorvane::ui::ToneLabel(sorvane::ui::LabelTone::primary, arabic).font();
    int width = 0;
    for (int candidate = 40; candidate < 400 && width == 0; ++candidate) {
        const QStringList lines = sorvane::ui::breakLines(arabic, font, candidate);
        if (lines.size() >= 2 && lines[1].startsWith(QLatin1String("Velvoro"))) width = candidate;
    }
    ASSERT_GT(width, 0) << "no width puts the name at the start of a line";
    const QImage arabicOwn = draw(arabic, Qt::RightToLeft, width, sorvane::TextOrder::firstStrong);
    const QImage arabicLine = draw(arabic, Qt::RightToLeft, width, sorvane::TextOrder::natural);
    EXPECT_LT(inkDistance(arabicOwn, arabicLine, 2), 0.05);
}

TEST(RightToLeftPages, ALatinNameStandsAtTheLeadingEdge) {
    // "Velvoro" over its version and description in Settings' About: a label aligned by its own
    // text's direction stood at the left of a right-to-left page, away from the lines below it.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QApplication::setLayoutDirection(direction);
        sorvane::ui::AboutSettingsTab about;
        about.resize(480, 300);
        about.show();
        QCoreApplication::processEvents();
        auto* name = about.findChild<QWidget*>(QStringLiteral("settings.about.name"));
        ASSERT_NE(name, nullptr);
        const auto [first, last] = inkedColumns(picture(*name));
        QApplication::setLayoutDirection(Qt::LeftToRight);
        if (direction == Qt::LeftToRight) {
            EXPECT_LT(last, name->width() / 2) << "left to right";
        } else {
            EXPECT_GT(first, name->width() / 2) << "right to left";
        }
    }
}

TEST(RightToLeftPages, AnOpenListsEntriesEndBesideTheCheckMark) {
    // Right to left the check mark stands at the right end, and the entries end beside it. Drawn
    // in the list's own direction, as on screen, they stood at the left end, far from it.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    sorvane::ui::PopUpPicker picker;
    picker.addItems({QStringLiteral("System Default"), QStringLiteral("English"),
                     QStringLiteral("Fr"), QStringLiteral("Deutsch")});
    picker.resize(picker.sizeHint());
    picker.show();
    picker.showPopup();
    QCoreApplication::processEvents();
    QAbstractItemView* list = picker.view();
    const QImage image = picture(*list->viewport());
    picker.hidePopup();
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // The entries after the chosen (checked and highlighted) one.
    std::vector<int> ends;
    for (int row = 1; row < picker.count(); ++row) {
        const QRect shown = list->visualRect(list->model()->index(row, 0));
        ends.push_back(inkedColumns(image.copy(shown)).second);
        EXPECT_GT(ends.back(), shown.width() / 2) << row;
    }
    // (A glyph's side bearing moves its ink by a pixel.)
    EXPECT_LE(
        *std::max_element(ends.begin(), ends.end()) - *std::min_element(ends.begin(), ends.end()),
        2);
}

TEST(RightToLeftPages, AMemoryFigureReadsLeftToRightWithEachSizeWhole) {
    // "9 GB of 24 GB" with the units of a right-to-left language: drawn in the direction of its
    // first letter, the "of" would come after the second count. The sentence reads left to
    // right, as its own word does, and each size in its own order (its number first, read right
    // to left), as the same text set so explicitly.
    const QString used = QStringLiteral("9 \u062C.\u0628");
    const QString total = QStringLiteral("23.54 \u062C.\u0628");
    const QString rightToLeft(QChar(0x2067));
    const QString end(QChar(0x2069));
    sorvane::ui::ToneLabel line(
        rightToLeft + used + end + QStringLiteral(" of ") + rightToLeft + total + end,
        sorvane::ui::systemFont(12, QFont::DemiBold));
    line.setTextOrder(sorvane::TextOrder::leftToRight);
    line.resize(line.sizeHint());
    const QImage expected = picture(line);

    QApplication::setLayoutDirection(Qt::RightToLeft);
    sorvane::ui::ResourceMeter meter(QStringLiteral("memory"), Qt::black);
    meter.setMeter({QStringLiteral("Memory pressure use"), 0.4,
                    sorvane::TextWithValues()
                        .appendValue(used)
                        .append(QStringLiteral(" of "))
                        .appendValue(total)});
    meter.resize(480, 60);
    meter.show();
    QCoreApplication::processEvents();
    auto* detail = meter.findChild<sorvane::ui::ToneLabel*>(QStringLiteral("memory.detail"));
    const QImage shown = picture(*detail);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    expectSameInk(expected, shown);
    // What is read and copied is the figure itself.
    EXPECT_EQ(detail->text(), used + QStringLiteral(" of ") + total);
}

TEST(RightToLeftPages, AChipsCountKeepsItsOrderInARightToLeftLine) {
    // A chip's label as given ("6 matched", shown untranslated) reads as it does in a
    // left-to-right window; in the line's direction it would come out "matched 6". The chip is
    // centred and has no symbol, so both directions draw the same picture.
    const auto draw = [](Qt::LayoutDirection direction) {
        QApplication::setLayoutDirection(direction);
        sorvane::ui::StatusChip chip({QStringLiteral("6 matched"), std::nullopt, Qt::black});
        chip.resize(chip.sizeHint());
        QImage image = picture(chip);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        return image;
    };
    EXPECT_LT(inkDistance(draw(Qt::LeftToRight), draw(Qt::RightToLeft), 2), 0.05);
}

}  // namespace
