#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "state/AppState.h"
#include "state/ScanProgressTicker.h"
#include "viewmodel/ViewModel.h"
#include "viewmodel/dashboard/DashboardPresenter.h"

namespace sorvane {

// The dashboard, the window's home screen: a page header with the scan state's subtitle, chip and
// last-activity line over one block per scan state (idle: hero, disk card and tools; scanning;
// completed: summary and result list; cleaning; cleaned: completion). Everything it shows comes
// from the state container; every action goes to the container's operations or, through
// `navigate`, to another destination of the window.
//
// A clean is confirmed first: requestClean() captures the effectively selected items and opens
// the confirmation, whose title and message describe that captured set. Confirming cleans, by
// id, those captured items that are still selected then; an item selected after the dialog
// opened is not added.
//
// It presents anew at each change of the state container (once per batch of changes) and, while
// in view, once a minute for the last-activity line; only the block in view is presented, and a
// field is published only when what it shows changed. The path the scan visits is not part of
// it (ScanPathTickerViewModel).
//
// Built and published the way viewmodel/ViewModel.h describes. Thread affinity: the main thread;
// the composition must outlive the view model.
class DashboardViewModel final : public QObject {
    Q_OBJECT

public:
    enum class Field {
        header,
        lastActivity,
        content,
        diskCard,
        scanning,
        cleanProgress,
        results,
        completion,
        hoveredSegment,
    };
    using Navigate = std::function<void(const AppSection&)>;
    static constexpr std::chrono::seconds kLastActivityInterval{60};

    DashboardViewModel(AppState& state, DesktopAlerts& alerts, const Clock& clock,
                       TimerService& timers, Navigate navigate, QObject* parent = nullptr);
    ~DashboardViewModel() override;

    const HeaderPresentation& header() const { return header_; }
    const QString& lastActivity() const { return lastActivity_; }
    DashboardContent content() const { return content_; }
    const DiskCardPresentation& diskCard() const { return diskCard_; }
    // The blocks: each is current while its content is shown.
    const ScanningPresentation& scanning() const { return scanning_; }
    double cleanProgress() const { return cleanProgress_; }
    const ResultsPresentation& results() const { return results_; }
    const CompletionPresentation& completion() const { return completion_; }
    // The disk slice whose legend row the pointer is over.
    const std::optional<QString>& hoveredSegment() const { return hoveredSegment_; }

    // The state container's path ticker, for the scan-path line.
    const ScanProgressTicker& scanTicker() const { return state_.scanTicker(); }
    // The items the open confirmation would clean; empty while none is open.
    const std::vector<CleanableItem>& pendingCleanItems() const { return pendingCleanItems_; }

    // While in view the last-activity line is redrawn every minute; both are paired.
    void appeared();
    void disappeared();

    // "Scan this Mac" and "Scan again": a fresh scan of the default categories, nothing while
    // a scan or a cleanup runs.
    void startFullScan();
    // "Stop scan".
    void stopScan();
    // The disk card's refresh; each call reads the figures once more.
    void refreshDiskInfo();
    // "Clean <size>": captures the selection and asks to confirm; nothing when nothing is
    // selected or a confirmation is already open.
    void requestClean();
    // "Done": back to the idle content; results and figures stay.
    void dismissCompletion();
    // A row's check box; nothing while a scan or a cleanup runs.
    void setCategorySelected(CleaningCategory category, bool selected);
    // A row's body: the category's review screen.
    void openCategory(CleaningCategory category);
    // A tool card.
    void openTool(const AppSection& destination);
    void setHoveredSegment(std::optional<QString> segment);

signals:
    void headerChanged();
    void lastActivityChanged();
    void contentChanged();
    void diskCardChanged();
    void scanningChanged();
    void cleanProgressChanged();
    void resultsChanged();
    void completionChanged();
    void hoveredSegmentChanged();
    void changed();

private:
    using Publisher = FieldPublisher<DashboardViewModel, Field, 9>;

    // Publishes `value` into `member` when it differs from what is shown.
    template <class T>
    void publish(T& member, T value, Field field) {
        if (member == value) return;
        publisher_.assign(member, std::move(value), field);
    }
    void present();
    void presentLastActivity();
    void confirmClean();
    void cancelClean();
    bool isBusy() const;

    AppState& state_;
    DesktopAlerts& alerts_;
    const Clock& clock_;
    TimerService& timers_;
    Navigate navigate_;
    Publisher publisher_{
        *this,
        {&DashboardViewModel::headerChanged, &DashboardViewModel::lastActivityChanged,
         &DashboardViewModel::contentChanged, &DashboardViewModel::diskCardChanged,
         &DashboardViewModel::scanningChanged, &DashboardViewModel::cleanProgressChanged,
         &DashboardViewModel::resultsChanged, &DashboardViewModel::completionChanged,
         &DashboardViewModel::hoveredSegmentChanged},
        &DashboardViewModel::changed};

    HeaderPresentation header_;
    QString lastActivity_;
    DashboardContent content_ = DashboardContent::idle;
    DiskCardPresentation diskCard_;
    ScanningPresentation scanning_;
    double cleanProgress_ = 0;
    ResultsPresentation results_;
    CompletionPresentation completion_;
    std::optional<QString> hoveredSegment_;

    std::vector<CleanableItem> pendingCleanItems_;
    bool confirming_ = false;
    std::unique_ptr<TimerHandle> lastActivityTimer_;
};

}  // namespace sorvane
