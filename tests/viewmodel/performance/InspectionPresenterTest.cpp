/*
 * Checks the pure presenter functions that turn startup items, snapshots and read issues into
 * display rows, counts and alert text. Each test builds plain input values, calls
 * `presentStartupItem`, `presentInspection`, `deletionConfirmationMessage` or
 * `snapshotDeletionConfirmation`, and compares the returned fields. The cases cover the daemon and
 * agent chips, the cap on trigger chips, and escaping of text read from files. They also cover
 * which snapshot rows offer Delete, how one running deletion disables every row, and where the
 * snapshot name sits inside the confirmation sentence.
 */
#include "viewmodel/performance/InspectionPresenter.h"

#include <gtest/gtest.h>

#include "platform/DateText.h"

namespace sorvane {
namespace {

// Builds a startup item whose label and plist path are fixed, so only the domain, disabled flag,
// program and triggers vary between cases; the loop below compares every row's path against this
// fixed plist path.
PerformanceStartupItem item(PerformanceStartupDomain domain, bool disabled,
                            std::optional<std::string> program,
                            std::vector<std::string> triggers = {}) {
    return {"com.example.job", std::move(program), {}, "/Library/LaunchDaemons/job.plist", domain,
            disabled,          std::move(triggers)};
}

TEST(InspectionPresenterTest, StartupRows) {
    // Each case gives the expected daemon flag, status chip, trigger chips and program text;
    // `isDisabled` and `declaresProgram` are not listed because the loop checks them against the
    // input item itself.
    const struct {
        PerformanceStartupItem item;
        bool isDaemon;
        const char* chip;
        QStringList triggers;
        const char* program;
    } cases[] = {
        {item(PerformanceStartupDomain::userAgent, false, "/usr/bin/agent", {"At login"}),
         false,
         "User agent",
         {"At login"},
         "/usr/bin/agent"},
        {item(PerformanceStartupDomain::systemAgent, false, std::nullopt),
         false,
         "System-wide agent",
         {},
         "Program not declared in this plist"},
        // A disabled daemon keeps its tile but shows "Disabled" in place of its domain.
        {item(PerformanceStartupDomain::systemDaemon, true, "/opt/d"),
         true,
         "Disabled",
         {},
         "/opt/d"},
        // Only the first two triggers.
        {item(PerformanceStartupDomain::systemDaemon, false, "/opt/d",
              {"At login", "Keep alive", "Every 60 seconds", "Scheduled", "Network state"}),
         true,
         "System daemon",
         {"At login", "Keep alive"},
         "/opt/d"},
    };
    for (const auto& c : cases) {
        // One call per case builds the whole row from the item alone; no other state is involved.
        const StartupItemRowPresentation row = presentStartupItem(c.item);
        EXPECT_EQ(row.isDaemon, c.isDaemon);
        EXPECT_EQ(row.isDisabled, c.item.isDisabled);
        EXPECT_EQ(row.statusChip, QString::fromUtf8(c.chip));
        EXPECT_EQ(row.triggerChips, c.triggers);
        EXPECT_EQ(row.program, QString::fromUtf8(c.program));
        // A missing program still fills the row's program text with a placeholder sentence, so
        // `declaresProgram` is the only field that tells the view whether a real path was read.
        EXPECT_EQ(row.declaresProgram, c.item.program.has_value());
        EXPECT_EQ(row.path, QStringLiteral("/Library/LaunchDaemons/job.plist"));
    }
    // A label or path from a file is shown escaped, never acted on.
    PerformanceStartupItem forged = item(PerformanceStartupDomain::userAgent, false, "/bin/x\n");
    // The label carries a raw escape byte, which the presenter must render as the visible
    // characters `\x1b`.
    forged.label = "job\x1b[2J";
    const StartupItemRowPresentation row = presentStartupItem(forged);
    EXPECT_EQ(row.label, QStringLiteral("job\\x1b[2J"));
    EXPECT_EQ(row.program, QStringLiteral("/bin/x\\n"));
}

TEST(InspectionPresenterTest, OnlyAVerifiedTimeMachineSnapshotOffersDelete) {
    // `.value()` throws if the conversion fails, so the test stops here rather than comparing
    // against a missing date.
    const Date date = dateFromUnixSeconds(1'700'000'000).value();
    const PerformanceSnapshot verified{"com.apple.TimeMachine.2024-03-04-090500.local",
                                       PerformanceSnapshot::Kind::timeMachine, date};
    // This stamp cannot be read as a valid date, so no date is attached; the row is still labelled
    // Time Machine but does not offer Delete, because the offer depends on a parsed date.
    const PerformanceSnapshot malformed{"com.apple.TimeMachine.2024-13-04-090500.local",
                                        PerformanceSnapshot::Kind::timeMachine, std::nullopt};
    const PerformanceSnapshot update{"com.apple.os.update-ABC",
                                     PerformanceSnapshot::Kind::systemUpdate, std::nullopt};
    const PerformanceSnapshot local{"other", PerformanceSnapshot::Kind::local, std::nullopt};

    // The inspection is {startup items, snapshots, issues}; the second argument is the identifier
    // of the snapshot being deleted, and `nullopt` means no deletion is running.
    const InspectionPresentation p =
        presentInspection({{}, {verified, malformed, update, local}, {}}, std::nullopt);
    ASSERT_EQ(p.snapshots.size(), 4u);
    EXPECT_EQ(p.snapshotCount, QStringLiteral("4 found"));
    const struct {
        const char* kind;
        bool offersDelete;
    } expected[] = {{"Time Machine", true},
                    {"Time Machine", false},
                    {"System update", false},
                    {"Local snapshot", false}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(p.snapshots[i].kindLabel, QString::fromUtf8(expected[i].kind)) << i;
        EXPECT_EQ(p.snapshots[i].offersDelete, expected[i].offersDelete) << i;
        // With no deletion running, `deleteEnabled` is true on every row, even rows that never
        // show a Delete button; `offersDelete` and `deleteEnabled` are separate flags.
        EXPECT_TRUE(p.snapshots[i].deleteEnabled);
    }
    EXPECT_EQ(p.snapshots[0].date, QString::fromStdString(*formatAbbreviatedDateTime(date)));
    // A snapshot without a date keeps `nullopt` here instead of an empty string, so the view can
    // leave the date out.
    EXPECT_EQ(p.snapshots[1].date, std::nullopt);

    // While one deletion runs, its row spins and every Delete is disabled.
    const InspectionPresentation deleting =
        presentInspection({{}, {verified, malformed}, {}}, verified.identifier);
    EXPECT_TRUE(deleting.snapshots[0].isDeleting);
    EXPECT_FALSE(deleting.snapshots[1].isDeleting);
    EXPECT_FALSE(deleting.snapshots[0].deleteEnabled || deleting.snapshots[1].deleteEnabled);
}

TEST(InspectionPresenterTest, CountsIssuesAndTheConfirmation) {
    // A default-constructed inspection gives "0 found" for both counts and no issues.
    const InspectionPresentation empty = presentInspection({}, std::nullopt);
    EXPECT_EQ(empty.startupCount, QStringLiteral("0 found"));
    EXPECT_EQ(empty.snapshotCount, QStringLiteral("0 found"));
    EXPECT_TRUE(empty.issues.empty());

    const InspectionPresentation withIssues = presentInspection(
        {{},
         {},
         {{"Could not read /Library/LaunchAgents", "Permission denied"},
          {"Time Machine snapshots are unavailable", "tmutil is not available on this Mac."}}},
        std::nullopt);
    // The label carries the issue count in parentheses, 2 here.
    EXPECT_EQ(withIssues.issuesLabel, QStringLiteral("Some information could not be read (2)"));
    ASSERT_EQ(withIssues.issues.size(), 2u);
    EXPECT_EQ(withIssues.issues[1].detail, QStringLiteral("tmutil is not available on this Mac."));

    // With no snapshot given, the sentence names none and uses a generic phrase.
    EXPECT_EQ(deletionConfirmationMessage(std::nullopt).text,
              QStringLiteral("This permanently removes the selected Time Machine snapshot."));
    // The snapshot's name is the sentence's value.
    const AlertRequest confirmation = snapshotDeletionConfirmation(
        PerformanceSnapshot{"com.apple.TimeMachine.2024-03-04-090500.local",
                            PerformanceSnapshot::Kind::timeMachine, std::nullopt});
    EXPECT_EQ(confirmation.message,
              QStringLiteral("This permanently removes com.apple.TimeMachine.2024-03-04-090500."
                             "local. Its size is unknown, and the action cannot be undone."));
    // The inserted value {25, 45} starts after "This permanently removes ", which is 25
    // characters, and spans the 45-character identifier. This lets the view style exactly the
    // name.
    EXPECT_EQ(confirmation.messageValues, (std::vector<InsertedValue>{{25, 45}}));
}

}  // namespace
}  // namespace sorvane
