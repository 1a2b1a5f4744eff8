/*
 * Turns the similar-photo scan's progress, results and end states into display texts and chips for
 * the photos screen. Progress maps its phase and counters onto a title, a subtitle naming the
 * current file, and counter chips. A finished result becomes a summary card plus one row per
 * group, each holding tiles built from its photos. Every function builds its value from the photo
 * area's texts without shared state, except decodeThumbnail, which decodes image bytes after
 * checking their size.
 */
#include "viewmodel/photos/SimilarPhotosPresenter.h"

#include <QBuffer>
#include <QImageReader>
#include <cmath>

#include "platform/ByteCount.h"
#include "platform/Paths.h"
#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

// Byte amounts use the shared file-size formatting; counts are plain digits without grouping.
QString bytes(int64_t count) { return QString::fromStdString(formatByteCount(count)); }
QString count(int64_t value) { return QString::number(value); }

}  // namespace

std::vector<PhotoChip> explainerChips() {
    return {{areaText("Photos", "Review only"), "eye", "green"},
            {areaText("Photos", "500 photo limit"), "photo.stack", "pink"},
            {areaText("Photos", "Local files"), "lock.shield", "blue"}};
}

namespace {

QString progressTitle(const std::optional<SimilarPhotoScanProgress>& progress) {
    if (progress) {
        switch (progress->phase) {
            // Discovering falls through to the same title as having no progress yet.
            case SimilarPhotoScanProgress::Phase::discovering:
                break;
            case SimilarPhotoScanProgress::Phase::analyzing:
                return areaText("Photos", "Building visual signatures");
            case SimilarPhotoScanProgress::Phase::comparing:
                return areaText("Photos", "Grouping similar shots");
        }
    }
    return areaText("Photos", "Finding local photos");
}

QString progressSubtitle(const std::optional<SimilarPhotoScanProgress>& progress) {
    // Before any report, or when a report names no current item, a generic subtitle stands in for
    // the file name.
    if (!progress || !progress->currentURL)
        return areaText("Photos", "Preparing visual comparison");
    return displayText(lastPathComponent(*progress->currentURL));
}

std::vector<PhotoChip> progressChips(const std::optional<SimilarPhotoScanProgress>& progress) {
    // Missing progress reads as default counters, so the items and photos chips are present from
    // the start.
    const SimilarPhotoScanProgress value = progress.value_or(SimilarPhotoScanProgress{});
    std::vector<PhotoChip> chips{
        {count(value.entriesVisited) + QStringLiteral(" items"), "doc.on.doc", "pink"},
        {count(value.candidatesFound) + QStringLiteral(" photos"), "photo", "pink"}};
    // The compared chip appears only once at least one photo has been analysed.
    if (progress && progress->photosAnalyzed > 0) {
        chips.push_back(
            {count(progress->photosAnalyzed) + QStringLiteral(" compared"), "viewfinder", "blue"});
    }
    return chips;
}

QString groupNoun(size_t groups) {
    // Exactly one group takes the singular noun; zero, or two and more, take the plural lookup,
    // which also receives the count.
    return groups == 1 ? areaText("Photos", "similar group")
                       : areaText("Photos", "similar groups", nullptr, groups);
}

std::vector<PhotoChip> summaryFirstRow(const SimilarPhotoScanResult& result) {
    return {
        {count(result.photosAnalyzed) + QStringLiteral(" analyzed"), "viewfinder", "pink"},
        {count(result.groupedPhotoCount()) + QStringLiteral(" matched"), "photo.stack", "blue"}};
}

std::vector<PhotoChip> summarySecondRow(const SimilarPhotoScanResult& result) {
    std::vector<PhotoChip> chips{{bytes(result.groupedBytes()), "internaldrive", "purple"}};
    // The skipped chip is added only for a positive count, so a scan that skipped nothing shows
    // the byte chip alone.
    if (result.skippedItems > 0) {
        chips.push_back(
            {count(result.skippedItems) + QStringLiteral(" skipped"), "forward", "orange"});
    }
    return chips;
}

PhotoChip summaryStatus(const SimilarPhotoScanResult& result) {
    // Hitting either the photo limit or the entry limit shows the orange warning chip instead of
    // "Scan complete".
    if (result.photoLimitReached || result.entryLimitReached) {
        return {areaText("Photos", "Sample limit reached"), "exclamationmark.triangle", "orange"};
    }
    return {areaText("Photos", "Scan complete"), "checkmark.circle", "green"};
}

PhotoTileRow presentTile(const SimilarPhoto& photo) {
    PhotoTileRow tile;
    tile.name = displayText(lastPathComponent(photo.url));
    tile.pathToolTip = displayText(photo.url);
    // Width × height, then the file size, joined by a middle dot with two spaces on each side.
    tile.info =
        areaText("Photos", "%1 \u00D7 %2").arg(count(photo.pixelWidth), count(photo.pixelHeight)) +
        QStringLiteral("  \u00B7  ") + bytes(photo.size);
    // The accessibility label reuses the escaped file name.
    tile.revealLabel = areaText("Photos", "Show %1 in Finder").arg(tile.name);
    tile.path = photo.url;
    // The thumbnail bytes are copied as they came; decoding waits until the tile is painted.
    tile.thumbnail = QByteArray(reinterpret_cast<const char*>(photo.thumbnailData.data()),
                                static_cast<qsizetype>(photo.thumbnailData.size()));
    return tile;
}

}  // namespace

PhotoProgressPresentation presentPhotoProgress(
    const std::optional<SimilarPhotoScanProgress>& progress) {
    return {progressTitle(progress), progressSubtitle(progress), progressChips(progress)};
}

PhotoGroupRow presentPhotoGroup(int index, const SimilarPhotoGroup& group) {
    PhotoGroupRow row;
    // The index counts from 1, so the first card is "Group 1".
    row.title = areaText("Photos", "Group %1").arg(index);
    int64_t total = 0;
    // The subtitle's size is the sum over all photos in the group, not the space that removing
    // duplicates would free.
    for (const SimilarPhoto& photo : group.photos) total += photo.size;
    row.subtitle = areaText("Photos", "%1 photos \u00B7 %2")
                       .arg(count(static_cast<int64_t>(group.photos.size())), bytes(total));
    row.score = visualScore(group.similarity);
    row.tiles.reserve(group.photos.size());
    for (const SimilarPhoto& photo : group.photos) row.tiles.push_back(presentTile(photo));
    return row;
}

PhotoResultsPresentation presentPhotoResults(const SimilarPhotoScanResult& result) {
    PhotoResultsPresentation shown;
    shown.groupCount = count(static_cast<int64_t>(result.groups.size()));
    shown.groupNoun = groupNoun(result.groups.size());
    shown.firstRow = summaryFirstRow(result);
    shown.secondRow = summarySecondRow(result);
    shown.status = summaryStatus(result);
    shown.groups.reserve(result.groups.size());
    // The pre-increment numbers the groups 1, 2, 3… in the result's order.
    int index = 0;
    for (const SimilarPhotoGroup& group : result.groups) {
        shown.groups.push_back(presentPhotoGroup(++index, group));
    }
    return shown;
}

PhotoMessage stoppedScanMessage() {
    return {
        areaText("Photos", "Scan stopped"),
        areaText("Photos", "No photos were changed. You can scan the folder again at any time.")};
}

PhotoMessage failedScanMessage(const QString& failure) {
    return {areaText("Photos", "Photos could not be compared"), failure};
}

QString visualScore(double similarity) {
    // std::round rounds halves away from zero; the small nudge keeps 0.865 (stored as
    // 0.86499…) on the side a person expects.
    const double score = std::round(similarity * 100.0 + (similarity >= 0 ? 1e-9 : -1e-9));
    // The rounded value is cast to an integer so the label has no decimal point; a similarity of
    // 0.92 reads "92% visual score".
    return areaText("Photos", "%1% visual score").arg(static_cast<long long>(score));
}

namespace PhotosTexts {
QString title() { return areaText("Photos", "Similar Photos"); }
QString tagline() {
    return areaText("Photos",
                    "Find visually related shots in a folder and review them side by side.");
}
QString showInFinder() { return areaText("Photos", "Show in Finder"); }
QString rescan() { return areaText("Photos", "Rescan"); }
QString stop() { return areaText("Photos", "Stop"); }
QString scanAgain() { return areaText("Photos", "Scan Again"); }
QString explainerTitle() { return areaText("Photos", "Choose a folder of photos"); }
QString explainerText() {
    return areaText("Photos",
                    "Velvoro builds small local thumbnails, compares their "
                    "visual structure and color, then groups likely matches "
                    "for review.");
}
QString explainerFootnote() {
    return areaText("Photos",
                    "Symbolic links, app packages, hidden files and "
                    "cloud-only placeholders are skipped. Photos are never "
                    "uploaded or deleted.");
}
QString reviewNoteTitle() { return areaText("Photos", "Review the groups before acting"); }
QString reviewNoteText() {
    return areaText("Photos",
                    "Similarity is a visual estimate, not proof that two "
                    "files are identical. Use Show in Finder to compare "
                    "originals at full quality.");
}
QString suggestedGroups() { return areaText("Photos", "Suggested groups"); }
QString noGroupsTitle() { return areaText("Photos", "No similar groups found"); }
QString noGroupsText() {
    return areaText("Photos",
                    "The analyzed photos did not meet Velvoro's visual similarity threshold.");
}
}  // namespace PhotosTexts

QImage decodeThumbnail(const QByteArray& jpeg) {
    // Empty data gives a null image without building a reader.
    if (jpeg.isEmpty()) return {};
    // QBuffer needs a non-const QByteArray to point at; the copy gives it one, and Qt's implicit
    // sharing avoids copying the bytes.
    QByteArray data = jpeg;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    // size() reads only the image header, so an oversized image is refused before its pixels are
    // decoded; a 600 by 400 image exceeds the 512-pixel limit and returns null.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxThumbnailSide || size.height() > kMaxThumbnailSide) {
        return {};
    }
    QImage image;
    // A failed decode, such as from truncated data, also gives a null image.
    if (!reader.read(&image)) return {};
    return image;
}

}  // namespace sorvane
