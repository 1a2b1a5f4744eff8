// What the review screen of a category of 50 000 items costs: filtering and re-sorting the list
// (the view model applies the filter and replaces the rows), a change of one item's selection
// (the counts walk every item, every row's check state is read again), and scrolling the painted
// list through from top to bottom, one screenful at a time, in the detail column's default size.
//
//   review_bench [--benchmark_filter=...]     (runs on Qt's offscreen platform)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <chrono>
#include <memory>

#include "support/WindowTestKit.h"
#include "ui/design/Theme.h"
#include "ui/kit/DetailSizes.h"
#include "ui/review/CleanupItemList.h"
#include "viewmodel/review/CategoryReviewViewModel.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
constexpr int kItems = 50'000;
constexpr auto kCategory = CleaningCategory::largeFiles;

// A category of 50 000 items stored in the state container, and the screen's view model on it.
struct Category {
    Category() {
        const std::string home = kit.state.system.home();
        const Date now = kit.state.system.clock.now();
        std::vector<CleanableItem> items;
        items.reserve(kItems);
        for (int i = 0; i < kItems; ++i) {
            const std::string name = (i % 3 == 0   ? "Report "
                                      : i % 3 == 1 ? "cache-"
                                                   : "Film ") +
                                     std::to_string((i * 7919) % 20'000) + ".dat";
            std::optional<Date> modified;
            if (i % 5 != 0) modified = now - 24h * ((i * 31) % 900);
            items.push_back(CleanableItem::make(
                name, home + "/Library/Caches/app" + std::to_string(i % 50) + "/" + name,
                int64_t{1000} * ((int64_t{i} * 104'729) % 3'000'000), kCategory, i % 7 != 0,
                modified));
        }
        AppState& state = kit.services().appState();
        state.rescanCategory(kCategory);
        kit.settle();
        kit.state.scanner.finishScan(kit.state.scanner.scans.last(), std::move(items));
        kit.settle();
        viewModel = std::make_unique<CategoryReviewViewModel>(
            kCategory, state, kit.services().context(), kit.services().desktop());
    }

    test::WindowTestKit kit;
    std::unique_ptr<CategoryReviewViewModel> viewModel;
};

Category& category() {
    static Category shared;
    return shared;
}

void BM_ReSort(benchmark::State& state) {
    CategoryReviewViewModel& review = *category().viewModel;
    review.clearFilters();
    const CleanupSortOrder orders[] = {CleanupSortOrder::name, CleanupSortOrder::largest,
                                       CleanupSortOrder::oldest, CleanupSortOrder::smallest};
    size_t next = 0;
    for (auto _ : state) review.setOrder(orders[next++ % 4]);
    state.SetItemsProcessed(state.iterations() * kItems);
    state.counters["rows"] = review.items().rowCount();
}
BENCHMARK(BM_ReSort)->Unit(benchmark::kMillisecond);

// A query typed letter by letter, then taken back: each keystroke filters and sorts again.
void BM_TypeQuery(benchmark::State& state) {
    CategoryReviewViewModel& review = *category().viewModel;
    review.clearFilters();
    const QString queries[] = {QStringLiteral("c"),       QStringLiteral("ca"),
                               QStringLiteral("cac"),     QStringLiteral("cach"),
                               QStringLiteral("cache-1"), QStringLiteral("")};
    size_t next = 0;
    for (auto _ : state) review.setQuery(queries[next++ % 6]);
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_TypeQuery)->Unit(benchmark::kMillisecond);

void BM_AgeAndSizeFilter(benchmark::State& state) {
    CategoryReviewViewModel& review = *category().viewModel;
    review.clearFilters();
    bool on = false;
    for (auto _ : state) {
        on = !on;
        review.setAgeFilter(on ? CleanupAgeFilter::sixMonths : CleanupAgeFilter::any);
        review.setSizeFilter(on ? CleanupSizeFilter::megabytes100 : CleanupSizeFilter::any);
    }
    state.SetItemsProcessed(state.iterations() * 2 * kItems);
}
BENCHMARK(BM_AgeAndSizeFilter)->Unit(benchmark::kMillisecond);

// One click on a row's check box, with every item visible.
void BM_ToggleOneRow(benchmark::State& state) {
    CategoryReviewViewModel& review = *category().viewModel;
    review.clearFilters();
    CleanupItemListModel& rows = review.items();
    for (auto _ : state) {
        rows.setData(rows.index(0), rows.isSelected(0) ? Qt::Unchecked : Qt::Checked,
                     Qt::CheckStateRole);
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ToggleOneRow)->Unit(benchmark::kMillisecond);

// The whole list scrolled through, one screenful at a time, each screenful painted as the window
// would paint it. Every pass starts from a fresh order, so no row's text is made in advance.
void BM_ScrollThrough(benchmark::State& state) {
    CategoryReviewViewModel& review = *category().viewModel;
    review.clearFilters();
    QWidget window;
    window.resize(ui::kDetailDefaultSize);
    auto* list = new ui::CleanupItemList(review.items(), &window);
    list->setGeometry(0, 180, ui::kDetailDefaultSize.width(), 420);
    window.show();
    QCoreApplication::processEvents();
    QImage frame(list->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    int64_t pages = 0;
    bool byName = false;
    for (auto _ : state) {
        byName = !byName;
        review.setOrder(byName ? CleanupSortOrder::name : CleanupSortOrder::largest);
        // The view lays the new rows out in its next turn.
        QCoreApplication::processEvents();
        QScrollBar* bar = list->verticalScrollBar();
        for (int at = 0;; at += bar->pageStep()) {
            bar->setValue(at);
            list->viewport()->render(&frame);
            ++pages;
            if (at >= bar->maximum()) break;
        }
    }
    state.counters["pages"] = benchmark::Counter(static_cast<double>(pages));
    state.counters["per_page"] = benchmark::Counter(
        static_cast<double>(pages), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ScrollThrough)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace sorvane

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
    sorvane::ui::installDesignSystem(app);
    sorvane::ui::applyAppearance(app, sorvane::ui::ColorScheme::light);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
