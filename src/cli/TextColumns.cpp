/*
 * Fits text to a column by counting grapheme clusters with the collation helpers.
 */
#include "cli/TextColumns.h"

#include "platform/Collation.h"

namespace sorvane {

std::string paddedOrCut(std::string_view text, size_t width) {
    std::string_view kept = characterPrefix(text, width);
    // A prefix shorter than the text means more than width clusters, so it is returned cut and
    // unpadded.
    if (kept.size() < text.size()) return std::string(kept);
    std::string result(text);
    result.append(width - graphemeClusterCount(text), ' ');
    return result;
}

}  // namespace sorvane
