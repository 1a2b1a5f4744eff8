#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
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

// The progress card's title, subtitle and chips (no progress yet: the start values).
QString progressTitle(const std::optional<SimilarPhotoScanProgress>& progress);
QString progressSubtitle(const std::optional<SimilarPhotoScanProgress>& progress);
std::vector<PhotoChip> progressChips(const std::optional<SimilarPhotoScanProgress>& progress);

// The summary card: "similar group" or "similar groups", its two rows of chips and its status.
QString groupNoun(size_t groups);
std::vector<PhotoChip> summaryFirstRow(const SimilarPhotoScanResult& result);
std::vector<PhotoChip> summarySecondRow(const SimilarPhotoScanResult& result);
PhotoChip summaryStatus(const SimilarPhotoScanResult& result);

// A group card's title ("Group 1"), subtitle ("2 photos · 2 MB") and score chip label
// ("100% visual score": similarity × 100 rounded half away from zero).
QString groupTitle(int index);
QString groupSubtitle(const SimilarPhotoGroup& group);
QString visualScore(double similarity);

// A tile's lines: "4032 × 3024", the file size, and the reveal button's accessible name.
QString pixelSizeText(const SimilarPhoto& photo);
QString revealLabel(const SimilarPhoto& photo);

// The finder's thumbnail decoded, or a null image when the data is not a JPEG of at most
// kMaxThumbnailSide pixels a side (the finder makes 256 at most; anything larger is refused
// before it is decoded).
inline constexpr int kMaxThumbnailSide = 512;
QImage decodeThumbnail(const std::vector<uint8_t>& jpeg);

}  // namespace sorvane
