#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "viewmodel/ViewModel.h"
#include "viewmodel/photos/SimilarPhotoFinderService.h"
#include "viewmodel/photos/SimilarPhotosPresenter.h"

namespace sorvane {

// The similar-photos screen: one scan of the finder at a time for a chosen folder, its progress,
// and a run that ends loaded, stopped or failed. Every run takes a generation; answers of an
// older run are dropped, and so are those of a stopped run (a result after Stop leaves the screen
// "stopped"). The folder chooser is the window's; its answer reaches the view model only while
// it exists. The screen stops a running scan when it disappears.
//
// Built and published the way viewmodel/ViewModel.h describes. Thread affinity: the main thread;
// the desktop services and the service must outlive the view model.
class SimilarPhotosViewModel final : public QObject {
    Q_OBJECT

public:
    enum class Field { phase, progress };
    enum class Phase { idle, scanning, loaded, cancelled, failed };
    // What the phase block shows.
    enum class Block { explainer, progress, results, stopped, failed };

    SimilarPhotosViewModel(DesktopServices desktop,
                           std::shared_ptr<SimilarPhotoFinderService> finder,
                           QObject* parent = nullptr);
    ~SimilarPhotosViewModel() override;

    Phase phase() const { return phase_; }
    const QString& failureMessage() const { return failureMessage_; }
    const std::optional<std::string>& folder() const { return folder_; }
    const std::optional<SimilarPhotoScanResult>& result() const { return result_; }
    const std::optional<SimilarPhotoScanProgress>& progress() const { return progress_; }

    Block block() const;
    // "Choose Folder" before a folder was chosen, then "Choose Another Folder".
    QString headerButtonText() const;
    // What the screen shows: the chosen folder (empty without one), the progress card's texts
    // and chips, the results (with the result, made once when it arrives) and the card of a
    // stopped or failed scan.
    QString folderText() const;
    PhotoProgressPresentation progressPresentation() const;
    const std::optional<PhotoResultsPresentation>& resultsPresentation() const {
        return resultsPresentation_;
    }
    PhotoMessage message() const;
    bool isScanning() const { return phase_ == Phase::scanning; }

    void chooseFolder();
    // By value: Rescan passes the folder this call replaces.
    void scan(std::string folder);
    // "Rescan" and "Scan Again": the model's folder again; nothing without one.
    void rescan();
    void cancelScan();
    void reveal(const std::string& path);

signals:
    void phaseChanged();
    void progressChanged();
    void changed();

private:
    DesktopServices desktop_;
    std::shared_ptr<SimilarPhotoFinderService> finder_;
    FieldPublisher<SimilarPhotosViewModel, Field, 2> publisher_{
        *this,
        {&SimilarPhotosViewModel::phaseChanged, &SimilarPhotosViewModel::progressChanged},
        &SimilarPhotosViewModel::changed};

    Phase phase_ = Phase::idle;
    QString failureMessage_;
    std::optional<std::string> folder_;
    std::optional<SimilarPhotoScanResult> result_;
    std::optional<PhotoResultsPresentation> resultsPresentation_;
    std::optional<SimilarPhotoScanProgress> progress_;
    uint64_t generation_ = 0;
    std::shared_ptr<RunningJob> scanJob_;
    bool scanStopped_ = false;
};

}  // namespace sorvane
