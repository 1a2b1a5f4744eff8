#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/SimilarPhotoScan.h"

namespace sorvane {

// The similar-photos screen's texts and chips, as pure functions. Counts are plain digits, byte
// amounts in the file style.

// A chip: its label, symbol name and tint name (the palette's "pink", "blue", …).
struct PhotoChip {
    QString label;
    const char* symbol = "";
    const char* tint = "";
    friend bool operator==(const PhotoChip& a, const PhotoChip& b) {
        return a.label == b.label && QByteArray(a.symbol) == b.symbol &&
               QByteArray(a.tint) == b.tint;
    }
};

// The explainer's three fixed chips.
std::vector<PhotoChip> explainerChips();

// The progress card: its title, subtitle (the current item's name) and chips; without progress
// yet, the start values.
struct PhotoProgressPresentation {
    QString title;
    QString subtitle;
    std::vector<PhotoChip> chips;
    friend bool operator==(const PhotoProgressPresentation&,
                           const PhotoProgressPresentation&) = default;
};
PhotoProgressPresentation presentPhotoProgress(
    const std::optional<SimilarPhotoScanProgress>& progress);

// One photo of a group card. Texts taken from the path are escaped for display.
struct PhotoTileRow {
    QString name;         // the file name
    QString pathToolTip;  // the whole path
    QString info;         // "4032 × 3024  ·  2.4 MB"
    QString revealLabel;  // what assistive technology calls its button: "Show a.jpg in Finder"
    std::string path;     // what Show in Finder reveals
    // The finder's JPEG thumbnail, as it came (decodeThumbnail when first painted).
    QByteArray thumbnail;
    friend bool operator==(const PhotoTileRow&, const PhotoTileRow&) = default;
};

// One suggested group: "Group 1", "2 photos · 2 MB", "100% visual score" (similarity × 100
// rounded half away from zero) and its photos in the finder's order.
struct PhotoGroupRow {
    QString title;
    QString subtitle;
    QString score;
    std::vector<PhotoTileRow> tiles;
    friend bool operator==(const PhotoGroupRow&, const PhotoGroupRow&) = default;
};
// `index` counts from 1.
PhotoGroupRow presentPhotoGroup(int index, const SimilarPhotoGroup& group);

// The results: the summary card (the number of groups over "similar group" or "similar groups",
// two rows of chips and the status chip) and the group cards (none: "No similar groups found").
struct PhotoResultsPresentation {
    QString groupCount;
    QString groupNoun;
    std::vector<PhotoChip> firstRow;
    std::vector<PhotoChip> secondRow;
    PhotoChip status;
    std::vector<PhotoGroupRow> groups;
    friend bool operator==(const PhotoResultsPresentation&,
                           const PhotoResultsPresentation&) = default;
};
PhotoResultsPresentation presentPhotoResults(const SimilarPhotoScanResult& result);

// The card of a scan that stopped or failed (`failure` is the failed scan's message).
struct PhotoMessage {
    QString title;
    QString text;
    friend bool operator==(const PhotoMessage&, const PhotoMessage&) = default;
};
PhotoMessage stoppedScanMessage();
PhotoMessage failedScanMessage(const QString& failure);

// The score chip's label of a group of this similarity.
QString visualScore(double similarity);

// The screen's fixed texts.
namespace PhotosTexts {
QString title();
QString tagline();
QString showInFinder();
QString rescan();
QString stop();
QString scanAgain();
QString explainerTitle();
QString explainerText();
QString explainerFootnote();
QString reviewNoteTitle();
QString reviewNoteText();
QString suggestedGroups();
QString noGroupsTitle();
QString noGroupsText();
}  // namespace PhotosTexts

// The finder's thumbnail decoded, or a null image when the data is not a JPEG of at most
// kMaxThumbnailSide pixels a side (the finder makes 256 at most; anything larger is refused
// before it is decoded).
inline constexpr int kMaxThumbnailSide = 512;
QImage decodeThumbnail(const QByteArray& jpeg);

}  // namespace sorvane
