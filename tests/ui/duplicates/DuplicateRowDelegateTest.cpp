#include "ui/duplicates/DuplicateRowDelegate.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QStandardItemModel>

#include "support/FakeDuplicateFinder.h"
#include "support/WindowTestKit.h"
#include "ui/design/Theme.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

constexpr int kRowWidth = 640;

// A scanned folder with one open group of three files and two skipped items, both shown.
class DuplicateRowDelegateTest : public test::WidgetTest {
protected:
    DuplicateRowDelegateTest() {
        QPixmap icon(32, 32);
        icon.fill(Qt::magenta);
        kit.desktop.fileIcons.answer = QIcon(icon);
        DuplicateScanResult result;
        result.folder = "/f";
        DuplicateGroup group{"d", {}};
        for (int i = 0; i < 3; ++i) {
            DuplicateFile file;
            file.url = "/f/copy-" + std::to_string(i);
            file.size = 1000;
            group.files.push_back(file);
        }
        result.groups = {group};
        result.skippedFiles = {{"/f/link", DuplicateSkipReason::symbolicLink, std::nullopt},
                               {"/f/gone", DuplicateSkipReason::unreadable, std::nullopt}};
        viewModel.startScan("/f");
        finder->scans.finish(0, result);
        viewModel.toggleSkippedExpansion();
    }

    // The row as the delegate paints it from `model`.
    QImage paint(const QModelIndex& index,
                 const QPalette& palette = QGuiApplication::palette()) const {
        QStyleOptionViewItem option;
        option.palette = palette;
        option.state = QStyle::State_Enabled;
        option.rect = QRect(0, 0, kRowWidth, 0);
        option.rect.setHeight(delegate.sizeHint(option, index).height());
        QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        delegate.paint(&painter, option, index);
        return image;
    }

    // A plain model that holds only the given roles of every row of the view model's rows.
    std::unique_ptr<QStandardItemModel> copyOfRoles(std::initializer_list<int> roles) const {
        auto copy = std::make_unique<QStandardItemModel>(rows().rowCount(), 1);
        for (int row = 0; row < rows().rowCount(); ++row) {
            for (int role : roles) {
                copy->setData(copy->index(row, 0), rows().index(row).data(role), role);
            }
        }
        return copy;
    }

    DuplicateRowsModel& rows() const { return viewModel.rows(); }

    ::sorvane::test::WindowTestKit kit;
    std::shared_ptr<::sorvane::test::FakeDuplicateFinder> finder =
        std::make_shared<::sorvane::test::FakeDuplicateFinder>();
    mutable DuplicateFinderViewModel viewModel{kit.desktop.services(), finder};
    DuplicateRowDelegate delegate;
};

// Every kind of row comes out pixel for pixel the same from a model that holds nothing but the
// rows model's roles: the delegate reads no view model and no engine record.
TEST_F(DuplicateRowDelegateTest, EveryKindOfRowIsPaintedFromTheModelsRolesAlone) {
    ASSERT_EQ(rows().rowCount(), 1 + 3 + 1 + 2);
    const auto copy =
        copyOfRoles({DuplicateRowsModel::presentationRole, Qt::DecorationRole, Qt::CheckStateRole});
    for (int row = 0; row < rows().rowCount(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(paint(copy->index(row, 0)), paint(rows().index(row)));
    }

    // The copy's file icon is the decoration role's, and a selected copy paints its check.
    const auto withoutIcons = copyOfRoles({DuplicateRowsModel::presentationRole});
    EXPECT_NE(paint(withoutIcons->index(2, 0)), paint(rows().index(2)));
    const QImage unselected = paint(rows().index(2));
    viewModel.setFileSelected(0, 1, true);
    EXPECT_NE(paint(rows().index(2)), unselected);
}

// A group's "Select copies" is the design's bordered button: in dark its fill stands a step
// lighter than the card it sits on, as every bordered button's does (it was the card's colour).
TEST_F(DuplicateRowDelegateTest, TheGroupsButtonStandsOffTheCardInDark) {
    const QImage row = paint(rows().index(0), designPalette(ColorScheme::dark));
    QStyleOptionViewItem option;
    option.rect = row.rect();
    const QRectF button = delegate.parts(option.rect, rows().index(0), option.direction).button;
    const QPoint inside(static_cast<int>(button.left()) + 4, static_cast<int>(button.top()) + 4);
    const QPoint card(inside.x(), static_cast<int>(button.bottom()) + 3);
    EXPECT_GE(qGray(row.pixel(inside)) - qGray(row.pixel(card)), 10);
}

// A click on a copy sets its check state on the model; a click on a reveal arrow or a header's
// controls is told as that part.
TEST_F(DuplicateRowDelegateTest, ClicksGoToTheModelsCheckStateOrOutAsTheClickedPart) {
    auto copy = copyOfRoles({DuplicateRowsModel::presentationRole});
    QSignalSpy parts(&delegate, &DuplicateRowDelegate::partClicked);
    const auto click = [&](int row, auto pick) {
        const QModelIndex index = copy->index(row, 0);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, kRowWidth, delegate.sizeHint(option, index).height());
        const QPointF at = pick(delegate.parts(option.rect, index, option.direction));
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        EXPECT_TRUE(delegate.editorEvent(&release, copy.get(), option, index));
    };
    using Parts = DuplicateRowDelegate::Parts;

    click(2, [](const Parts& at) { return at.checkbox.center(); });
    EXPECT_EQ(copy->index(2, 0).data(Qt::CheckStateRole), QVariant(Qt::Checked));
    EXPECT_EQ(parts.count(), 0);
    click(1, [](const Parts& at) { return at.card.center(); });  // the kept copy: nothing
    EXPECT_FALSE(copy->index(1, 0).data(Qt::CheckStateRole).isValid());

    click(2, [](const Parts& at) { return at.reveal.center(); });
    click(0, [](const Parts& at) { return at.button.center(); });
    click(0, [](const Parts& at) { return at.chevron.center(); });
    click(6, [](const Parts& at) { return at.reveal.center(); });
    ASSERT_EQ(parts.count(), 4);
    const std::vector<std::pair<int, DuplicateRowDelegate::Part>> told{
        {2, DuplicateRowDelegate::revealPart},
        {0, DuplicateRowDelegate::selectCopiesPart},
        {0, DuplicateRowDelegate::disclosurePart},
        {6, DuplicateRowDelegate::revealPart}};
    for (size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(parts[static_cast<int>(i)][0].value<QModelIndex>().row(), told[i].first);
        EXPECT_EQ(parts[static_cast<int>(i)][1].value<DuplicateRowDelegate::Part>(),
                  told[i].second);
    }
}

}  // namespace
}  // namespace sorvane::ui
