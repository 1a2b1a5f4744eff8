#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "ui/design/CardSurface.h"
#include "ui/design/Symbol.h"
#include "viewmodel/performance/PerformanceViewModel.h"

class QVBoxLayout;

namespace sorvane::ui {

class BorderedButton;
class DisclosureButton;
class IconButton;
class StatusChip;
class ToneLabel;

// One launchd item: its tile, label with chips, program and property-list path, and a button that
// reveals the property list. The row is tinted and its button fully shown while the pointer is
// over it. Object names: "performance.startup.row" with ".label", ".program", ".path",
// ".reveal"; its chips are StatusChips.
class StartupItemRow : public QWidget {
    Q_OBJECT

public:
    StartupItemRow(const StartupItemRowPresentation& row, std::function<void()> onReveal,
                   QWidget* parent = nullptr);
    bool isHovering() const { return hovering_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setHovering(bool hovering);

    bool hovering_ = false;
    IconButton* reveal_;
};

// One local snapshot: its tile, kind and date, identifier, "Size unavailable" and, for a verified
// Time Machine snapshot, a Delete button that spins while this snapshot is deleted and is
// disabled while any is. Object names: "performance.snapshot.row" with ".kind", ".date",
// ".identifier", ".size", ".delete".
class SnapshotRow : public QWidget {
    Q_OBJECT

public:
    SnapshotRow(const SnapshotRowPresentation& row, std::function<void()> onDelete,
                QWidget* parent = nullptr);
    void setRow(const SnapshotRowPresentation& row);

private:
    BorderedButton* delete_;
};

// The problems met while inspecting, in a group that starts collapsed. Object names:
// "performance.issues" (the card), ".toggle" (the group's label), ".list".
class IssuesCard : public CardSurface {
    Q_OBJECT

public:
    explicit IssuesCard(QWidget* parent = nullptr);
    // New issues collapse the group again; the same ones leave it as it is.
    void setIssues(const QString& label, const std::vector<IssuePresentation>& issues);

private:
    DisclosureButton* toggle_;
    QWidget* list_;
    QVBoxLayout* listLayout_;
    std::vector<IssuePresentation> issues_;
};

// The startup items card and the local snapshots card: a header with a tile, title, count chip
// and a settings button, a rule, then the rows (or the empty row) and, for snapshots, the size
// footnote. Rows are kept while the list keeps its identities and shown anew in place.
// Object names: "performance.startup" / "performance.snapshots" with ".count", ".settings",
// ".empty" and, for snapshots, ".footnote".
class InspectionListCard : public CardSurface {
    Q_OBJECT

public:
    enum class Kind { startupItems, snapshots };

    InspectionListCard(Kind kind, PerformanceViewModel& viewModel, QWidget* parent = nullptr);
    void setInspection(const InspectionPresentation& inspection);

private:
    Kind kind_;
    PerformanceViewModel& viewModel_;
    StatusChip* count_;
    QWidget* empty_;
    QWidget* footnote_;
    QWidget* rowsBox_;
    QVBoxLayout* rowsLayout_;
    std::vector<std::string> ids_;
    std::vector<SnapshotRow*> snapshotRows_;
    std::vector<StartupItemRowPresentation> startupRows_;
};

}  // namespace sorvane::ui
