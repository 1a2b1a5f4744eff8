/*
 * Checks the space explorer's presenter functions, which turn storage entries, scan progress, scan
 * results and screen state into texts, symbol names, tints and flags without any view model. Each
 * test builds plain values, mostly in case tables, and compares whole presented values. The state
 * helper keeps the result as a non-owning pointer, so cases pass the address of a local result
 * that outlives every check.
 */
#include "viewmodel/explorer/SpaceExplorerPresenter.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using Kind = StorageEntry::Kind;
using Phase = SpaceExplorerPhase;

// The result pointer is not owned by the state; callers pass a result that must stay alive while
// the state is presented.
SpaceExplorerState state(Phase phase, std::optional<std::string> folder = std::nullopt,
                         const StorageScanResult* result = nullptr, QString message = {}) {
    SpaceExplorerState s;
    s.phase = phase;
    s.currentFolder = std::move(folder);
    s.result = result;
    s.failureMessage = std::move(message);
    return s;
}

// The entry is always /data/item at 4096 bytes. The parameters come in (files, folders, skipped,
// inaccessible) order, but StorageEntry's initializer takes inaccessible before skipped, so the
// helper swaps them.
StorageEntry entry(Kind kind, int64_t files, int64_t folders, int64_t skipped = 0,
                   int64_t inaccessible = 0) {
    return StorageEntry{"/data/item", kind, 4096, files, folders, inaccessible, skipped};
}

TEST(SpaceExplorerPresenterTest, EntrySummary) {
    // The shown folder count is folders − 1, floored at 0, so 3 reads "2 folders" and 0 reads "0
    // folders"; a word is singular only at exactly 1.
    const struct {
        StorageEntry entry;
        const char* summary;
    } cases[] = {
        // A folder counts itself: 1 is no subfolder, both words stay plural at 0.
        {entry(Kind::directory, 0, 1), "0 files \u00B7 0 folders"},
        {entry(Kind::directory, 0, 2), "0 files \u00B7 1 folder"},
        {entry(Kind::directory, 1, 3), "1 file \u00B7 2 folders"},
        // Never a negative count.
        {entry(Kind::directory, 5, 0), "5 files \u00B7 0 folders"},
        // Folders inside a package are not mentioned.
        {entry(Kind::package, 1, 7), "Package \u00B7 1 file"},
        {entry(Kind::package, 12, 3), "Package \u00B7 12 files"},
        {entry(Kind::file, 1, 0), "File"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(storageEntrySummary(c.entry), QString::fromUtf8(c.summary)) << c.summary;
    }
}

// usageFraction is value / total clamped to [0, 1], and 0 whenever the total is not positive; for
// example 5 / 1000 = 0.005.
TEST(SpaceExplorerPresenterTest, UsageShare) {
    const struct {
        int64_t value, total;
        double fraction;
    } cases[] = {
        // clang-format off
        {50, 100, 0.5},
        {0, 0, 0},      // no total: an empty bar
        {10, -5, 0},    // a negative total too
        {-10, 100, 0},  // a negative quotient is clamped
        {300, 100, 1},  // larger than the total: a full bar
        {5, 1000, 0.005},
        // clang-format on
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(usageFraction(c.value, c.total), c.fraction) << c.value << "/" << c.total;
    }
}

// Symbol, hint and folder flag follow the kind alone. The name is the path's last component, and
// 1,500,000 bytes read "1.5 MB". The share is 1,500,000 / 3,000,000 = 0.5.
TEST(SpaceExplorerPresenterTest, EntryRowByKind) {
    const struct {
        Kind kind;
        const char* symbol;
        const char* hint;
        bool isFolder;
    } cases[] = {
        {Kind::directory, "folder.fill", "Open folder", true},
        {Kind::package, "app.fill", "Package", false},
        {Kind::file, "doc.fill", "File", false},
    };
    for (const auto& c : cases) {
        const StorageEntryRowPresentation row =
            presentStorageEntry({"/data/Movies", c.kind, 1500000, 3, 1}, 3000000);
        EXPECT_EQ(row.symbol, c.symbol);
        EXPECT_EQ(row.accessibleHint, QString::fromUtf8(c.hint));
        EXPECT_EQ(row.isFolder, c.isFolder);
        EXPECT_EQ(row.name, QStringLiteral("Movies"));
        EXPECT_EQ(row.size, QStringLiteral("1.5 MB"));
        EXPECT_EQ(row.accessibleLabel, QStringLiteral("Movies, 1.5 MB"));
        EXPECT_EQ(row.revealLabel, QStringLiteral("Show Movies in Finder"));
        EXPECT_DOUBLE_EQ(row.share, 0.5);
    }
}

// The warning flag is set when either count is above 0, and each text exists only when its own
// count is nonzero.
TEST(SpaceExplorerPresenterTest, EntryRowWarnings) {
    const struct {
        int64_t skipped, inaccessible;
        bool warning;
        std::optional<QString> skippedText, inaccessibleText;
    } cases[] = {
        {0, 0, false, std::nullopt, std::nullopt},
        {1, 0, true, QStringLiteral("1 skipped"), std::nullopt},
        {0, 3, true, std::nullopt, QStringLiteral("3 inaccessible")},
        {2, 4, true, QStringLiteral("2 skipped"), QStringLiteral("4 inaccessible")},
    };
    for (const auto& c : cases) {
        const StorageEntryRowPresentation row =
            presentStorageEntry(entry(Kind::directory, 1, 1, c.skipped, c.inaccessible), 0);
        EXPECT_EQ(row.warning, c.warning);
        EXPECT_EQ(row.skipped, c.skippedText);
        EXPECT_EQ(row.inaccessible, c.inaccessibleText);
    }
}

// Control characters become backslash escapes both in an entry's name and in the location path.
TEST(SpaceExplorerPresenterTest, NamesAndPathsAreEscapedForDisplay) {
    const StorageEntryRowPresentation row =
        presentStorageEntry({"/data/evil\nname", Kind::file, 0, 1, 0, 0, 0}, 0);
    EXPECT_EQ(row.name, QStringLiteral("evil\\nname"));

    const std::string folder = "/data/line\rbreak";
    const SpaceExplorerPresentation p = presentSpaceExplorer(state(Phase::loaded, folder));
    ASSERT_TRUE(p.location);
    EXPECT_EQ(p.location->path, QStringLiteral("/data/line\\rbreak"));
}

// A null progress means no report yet; zero bytes read "Zero KB", not "0 KB".
TEST(SpaceExplorerPresenterTest, ProgressCard) {
    // Before the first report: the literal placeholder and zero figures.
    const ExplorerProgressCard none = presentProgress(nullptr);
    EXPECT_EQ(none.currentItem, QStringLiteral("Preparing scan"));
    EXPECT_EQ(none.chips, (std::vector<ExplorerChip>{
                              {QStringLiteral("0 items"), "doc.on.doc", ExplorerTint::brand},
                              {QStringLiteral("Zero KB"), "internaldrive", ExplorerTint::brand}}));

    // The zero report a measurement starts with shows the folder's own name.
    const StorageScanProgress start{"/data/Photos", "/data/Photos", 0, 0, 0, 0};
    EXPECT_EQ(presentProgress(&start).currentItem, QStringLiteral("Photos"));

    // Skipped and inaccessible chips appear from 1, in orange; " items" never changes.
    const StorageScanProgress busy{"/data", "/data/a/b.txt", 12000, 1, 1, 1};
    const ExplorerProgressCard card = presentProgress(&busy);
    EXPECT_EQ(card.currentItem, QStringLiteral("b.txt"));
    EXPECT_EQ(card.chips, (std::vector<ExplorerChip>{
                              {QStringLiteral("1 items"), "doc.on.doc", ExplorerTint::brand},
                              {QStringLiteral("12 KB"), "internaldrive", ExplorerTint::brand},
                              {QStringLiteral("1 skipped"), "forward", ExplorerTint::orange},
                              {QStringLiteral("1 inaccessible"), "lock", ExplorerTint::orange}}));
}

// Total 4096 bytes reads "4 KB". All four count chips are always present, and skipped and
// inaccessible are green at 0. A skipped count of 1 turns its chip orange and completeness to
// "Partial result", and empty follows the entry list.
TEST(SpaceExplorerPresenterTest, ResultHeader) {
    StorageScanResult clean{"/data", {{"/data/a", Kind::file, 4096, 1, 0, 0, 0}}, 4096, 1, 1, 0, 0};
    const ExplorerResultHeader header = presentResultHeader(clean);
    EXPECT_EQ(header.total, QStringLiteral("4 KB"));
    // Zero counts shown in green; one file still reads " files".
    EXPECT_EQ(header.counts, (std::vector<ExplorerChip>{
                                 {QStringLiteral("1 files"), "doc", ExplorerTint::brand},
                                 {QStringLiteral("1 folders"), "folder", ExplorerTint::brand},
                                 {QStringLiteral("0 skipped"), "forward", ExplorerTint::green},
                                 {QStringLiteral("0 inaccessible"), "lock", ExplorerTint::green}}));
    EXPECT_EQ(header.completeness,
              (ExplorerChip{QStringLiteral("Complete"), "checkmark.circle", ExplorerTint::green}));
    EXPECT_FALSE(header.empty);

    StorageScanResult partial = clean;
    partial.skippedCount = 1;
    partial.entries.clear();
    const ExplorerResultHeader p = presentResultHeader(partial);
    EXPECT_EQ(p.counts[2].tint, ExplorerTint::orange);
    EXPECT_EQ(p.counts[3].tint, ExplorerTint::green);
    EXPECT_EQ(p.completeness, (ExplorerChip{QStringLiteral("Partial result"),
                                            "exclamationmark.triangle", ExplorerTint::orange}));
    EXPECT_TRUE(p.empty);
}

// Content depends on the phase and on whether a result is attached: loaded without a result falls
// back to idle content. The button text changes once a folder is set and is disabled only while
// scanning. The location shows whenever there is a folder, with rescan disabled while scanning.
TEST(SpaceExplorerPresenterTest, ScreenByPhase) {
    const StorageScanResult result{"/data", {}, 0, 0, 0, 0, 0};
    const std::string folder = "/data";
    const struct {
        SpaceExplorerState state;
        ExplorerContent content;
        const char* button;
        bool buttonEnabled;
        bool location;
        bool rescan;
    } cases[] = {
        {state(Phase::idle), ExplorerContent::idle, "Choose Folder", true, false, false},
        // Already during the first measurement the button names another folder.
        {state(Phase::scanning, folder), ExplorerContent::progress, "Choose Another Folder", false,
         true, false},
        {state(Phase::loaded, folder, &result), ExplorerContent::result, "Choose Another Folder",
         true, true, true},
        {state(Phase::loaded, folder), ExplorerContent::idle, "Choose Another Folder", true, true,
         true},
        {state(Phase::cancelled, folder), ExplorerContent::status, "Choose Another Folder", true,
         true, true},
        {state(Phase::failed, folder), ExplorerContent::status, "Choose Another Folder", true, true,
         true},
    };
    for (const auto& c : cases) {
        const SpaceExplorerPresentation p = presentSpaceExplorer(c.state);
        // The phase is traced as its integer value so a failing case names its row.
        SCOPED_TRACE(static_cast<int>(c.state.phase));
        EXPECT_EQ(p.content, c.content);
        EXPECT_EQ(p.folderButton, QString::fromUtf8(c.button));
        EXPECT_EQ(p.folderButtonEnabled, c.buttonEnabled);
        EXPECT_EQ(p.location.has_value(), c.location);
        if (p.location) {
            EXPECT_EQ(p.location->rescanEnabled, c.rescan);
        }
    }

    // Cancelled and failed phases both use the status card. The failed card's body is the state's
    // failureMessage passed through unchanged.
    const SpaceExplorerPresentation stopped = presentSpaceExplorer(state(Phase::cancelled, folder));
    EXPECT_EQ(
        stopped.status,
        (ExplorerStatusCard{"stop.circle", ExplorerTint::secondary, QStringLiteral("Scan stopped"),
                            QStringLiteral("No files were changed. Rescan this folder "
                                           "when you are ready.")}));
    const SpaceExplorerPresentation failed =
        presentSpaceExplorer(state(Phase::failed, folder, nullptr,
                                   QStringLiteral("The selected item is not a folder: /data")));
    EXPECT_EQ(failed.status, (ExplorerStatusCard{"exclamationmark.folder", ExplorerTint::orange,
                                                 QStringLiteral("Folder could not be inspected"),
                                                 QStringLiteral("The selected item is not a "
                                                                "folder: /data")}));
}

}  // namespace
}  // namespace sorvane
