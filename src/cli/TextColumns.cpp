#include "cli/TextColumns.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <memory>

namespace sorvane {
namespace {

// Byte offset after the `width`-th grapheme cluster, and whether the text holds more clusters.
struct CutPoint {
    size_t clusters = 0;  // clusters counted, at most width + 1
    size_t cutOffset = 0;
};

CutPoint findCut(std::string_view text, size_t width) {
    CutPoint result;
    UErrorCode status = U_ZERO_ERROR;
    // The rules do not depend on the locale for grapheme clusters; one iterator per thread.
    thread_local std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_FAILURE(status) || !iterator) {
        utext_close(utext);
        // Without ICU's rules fall back to code points, which still never splits a sequence.
        for (size_t i = 1; i <= text.size(); ++i) {
            if (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
            ++result.clusters;
            if (result.clusters == width) result.cutOffset = i;
            if (result.clusters > width) break;
        }
        return result;
    }
    iterator->setText(utext, status);
    iterator->first();
    for (int32_t boundary = iterator->next(); boundary != icu::BreakIterator::DONE;
         boundary = iterator->next()) {
        ++result.clusters;
        if (result.clusters == width) result.cutOffset = static_cast<size_t>(boundary);
        if (result.clusters > width) break;
    }
    utext_close(utext);
    return result;
}

}  // namespace

std::string paddedOrCut(std::string_view text, size_t width) {
    CutPoint cut = findCut(text, width);
    if (cut.clusters > width) return std::string(text.substr(0, cut.cutOffset));
    std::string result(text);
    result.append(width - cut.clusters, ' ');
    return result;
}

}  // namespace sorvane
