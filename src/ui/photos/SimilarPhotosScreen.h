#pragma once

#include <memory>

#include "ui/kit/Screen.h"
#include "ui/kit/ScreenContext.h"
#include "viewmodel/photos/SimilarPhotosViewModel.h"

class QVBoxLayout;

namespace sorvane::ui {

class LinkButton;
class ProminentButton;
class ToneLabel;

// The similar-photos screen: a header with the folder choice, the folder bar once a folder was
// chosen, and the block of the phase (the explainer, the progress card, the results with their
// group cards, or the stopped and failed cards). It reads and removes nothing itself.
class SimilarPhotosScreen final : public Screen {
    Q_OBJECT

public:
    SimilarPhotosScreen(ScreenHost& host, std::unique_ptr<SimilarPhotosViewModel> viewModel,
                        QWidget* parent = nullptr);

    SimilarPhotosViewModel& viewModel() { return *viewModel_; }

protected:
    void disappeared() override;

private:
    void refresh();
    void refreshProgress();
    // The block of the phase, built afresh on each change of phase.
    QWidget* buildBlock();
    QWidget* buildExplainer();
    QWidget* buildProgress();
    // The card of a stopped or failed scan.
    QWidget* buildMessage(bool stopped);
    QWidget* buildResults(const PhotoResultsPresentation& shown);
    QWidget* buildSummary(const PhotoResultsPresentation& results);
    QWidget* buildReviewNote();
    // The suggested groups' cards, or the card saying there are none.
    void addGroups(QVBoxLayout* column, const std::vector<PhotoGroupRow>& groups);

    std::unique_ptr<SimilarPhotosViewModel> viewModel_;
    ProminentButton* choose_ = nullptr;
    QWidget* folderBar_ = nullptr;
    ToneLabel* folderPath_ = nullptr;
    LinkButton* rescan_ = nullptr;
    QVBoxLayout* blockSlot_ = nullptr;
    QWidget* block_ = nullptr;
    // Of the progress card, while it is shown.
    ToneLabel* progressTitle_ = nullptr;
    ToneLabel* progressSubtitle_ = nullptr;
    QWidget* progressChips_ = nullptr;
};

// The screen of the "Similar Photos" destination over the composition's similar-photo finder.
Screen* makeSimilarPhotosScreen(const ScreenContext& context);

}  // namespace sorvane::ui
