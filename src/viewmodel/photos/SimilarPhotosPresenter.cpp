#include "viewmodel/photos/SimilarPhotosPresenter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <cmath>

#include "platform/ByteCount.h"
#include "viewmodel/UserText.h"
#include "viewmodel/duplicates/DuplicatesPresenter.h"

namespace sorvane {
namespace {

// `count` chooses the plural form of a text that counts something.
QString photosText(const char* text, int count = -1) {
    return QCoreApplication::translate("SimilarPhotos", text, nullptr, count);
}
QString bytes(int64_t count) { return QString::fromStdString(formatByteCount(count)); }
QString count(int64_t value) { return QString::number(value); }

}  // namespace

std::vector<PhotoChip> explainerChips() {
    return {
        {photosText(QT_TRANSLATE_NOOP("SimilarPhotos", "Review only")), "eye", "green"},
        {photosText(QT_TRANSLATE_NOOP("SimilarPhotos", "500 photo limit")), "photo.stack", "pink"},
        {photosText(QT_TRANSLATE_NOOP("SimilarPhotos", "Local files")), "lock.shield", "blue"}};
}

QString progressTitle(const std::optional<SimilarPhotoScanProgress>& progress) {
    if (!progress) return photosText(QT_TRANSLATE_NOOP("SimilarPhotos", "Finding local photos"));
    switch (progress->phase) {
        case SimilarPhotoScanProgress::Phase::discovering:
            return photosText(QT_TRANSLATE_NOOP("SimilarPhotos", "Finding local photos"));
        case SimilarPhotoScanProgress::Phase::analyzing:
            return photosText(QT_TRANSLATE_NOOP("SimilarPhotos", "Building visual signatures"));
        case SimilarPhotoScanProgress::Phase::comparing:
            return photosText(QT_TRANSLATE_NOOP("SimilarPhotos", "Grouping similar shots"));
    }
    return photosText(QT_TRANSLATE_NOOP("SimilarPhotos", "Finding local photos"));
}

QString progressSubtitle(const std::optional<SimilarPhotoScanProgress>& progress) {
    if (!progress || !progress->currentURL)
        return photosText(QT_TRANSLATE_NOOP("SimilarPhotos", "Preparing visual comparison"));
    return displayText(lastPathComponent(*progress->currentURL));
}

std::vector<PhotoChip> progressChips(const std::optional<SimilarPhotoScanProgress>& progress) {
    const SimilarPhotoScanProgress value = progress.value_or(SimilarPhotoScanProgress{});
    std::vector<PhotoChip> chips{
        {count(value.entriesVisited) + QStringLiteral(" items"), "doc.on.doc", "pink"},
        {count(value.candidatesFound) + QStringLiteral(" photos"), "photo", "pink"}};
    if (progress && progress->photosAnalyzed > 0) {
        chips.push_back(
            {count(progress->photosAnalyzed) + QStringLiteral(" compared"), "viewfinder", "blue"});
    }
    return chips;
}

QString groupNoun(size_t groups) {
    return groups == 1 ? photosText(QT_TRANSLATE_NOOP("SimilarPhotos", "similar group"))
                       : photosText(QT_TRANSLATE_N_NOOP("SimilarPhotos", "similar groups"),
                                    static_cast<int>(groups));
}

std::vector<PhotoChip> summaryFirstRow(const SimilarPhotoScanResult& result) {
    return {
        {count(result.photosAnalyzed) + QStringLiteral(" analyzed"), "viewfinder", "pink"},
        {count(result.groupedPhotoCount()) + QStringLiteral(" matched"), "photo.stack", "blue"}};
}

std::vector<PhotoChip> summarySecondRow(const SimilarPhotoScanResult& result) {
    std::vector<PhotoChip> chips{{bytes(result.groupedBytes()), "internaldrive", "purple"}};
    if (result.skippedItems > 0) {
        chips.push_back(
            {count(result.skippedItems) + QStringLiteral(" skipped"), "forward", "orange"});
    }
    return chips;
}

PhotoChip summaryStatus(const SimilarPhotoScanResult& result) {
    if (result.photoLimitReached || result.entryLimitReached) {
        return {photosText(QT_TRANSLATE_NOOP("SimilarPhotos", "Sample limit reached")),
                "exclamationmark.triangle", "orange"};
    }
    return {photosText(QT_TRANSLATE_NOOP("SimilarPhotos", "Scan complete")), "checkmark.circle",
            "green"};
}

QString groupTitle(int index) {
    return photosText(QT_TRANSLATE_NOOP("SimilarPhotos", "Group %1")).arg(index);
}

QString groupSubtitle(const SimilarPhotoGroup& group) {
    int64_t total = 0;
    for (const SimilarPhoto& photo : group.photos) total += photo.size;
    return photosText(QT_TRANSLATE_NOOP("SimilarPhotos", "%1 photos \u00B7 %2"))
        .arg(count(static_cast<int64_t>(group.photos.size())), bytes(total));
}

QString visualScore(double similarity) {
    // std::round rounds halves away from zero; the small nudge keeps 0.865 (stored as
    // 0.86499…) on the side a person expects.
    const double score = std::round(similarity * 100.0 + (similarity >= 0 ? 1e-9 : -1e-9));
    return photosText(QT_TRANSLATE_NOOP("SimilarPhotos", "%1% visual score"))
        .arg(static_cast<long long>(score));
}

QString pixelSizeText(const SimilarPhoto& photo) {
    return photosText(QT_TRANSLATE_NOOP("SimilarPhotos", "%1 \u00D7 %2"))
        .arg(count(photo.pixelWidth), count(photo.pixelHeight));
}

QString revealLabel(const SimilarPhoto& photo) {
    return photosText(QT_TRANSLATE_NOOP("SimilarPhotos", "Show %1 in Finder"))
        .arg(displayText(lastPathComponent(photo.url)));
}

QImage decodeThumbnail(const std::vector<uint8_t>& jpeg) {
    if (jpeg.empty()) return {};
    QByteArray data(reinterpret_cast<const char*>(jpeg.data()),
                    static_cast<qsizetype>(jpeg.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxThumbnailSide || size.height() > kMaxThumbnailSide) {
        return {};
    }
    QImage image;
    if (!reader.read(&image)) return {};
    return image;
}

}  // namespace sorvane
