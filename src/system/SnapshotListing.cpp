/*
 * Splits the snapshot tool's listing into lines and turns each remaining line into a
 * PerformanceSnapshot. The snapshot's kind comes from the identifier's prefix. Its date comes from
 * the text between the Time Machine prefix and the ".local" suffix, when both are present. The
 * list is then ordered. verifiedSnapshotTimestamp uses the same prefix and suffix split, and adds
 * a strict character check before the date parse.
 */
#include "system/SnapshotListing.h"

#include <algorithm>

#include "platform/CivilTime.h"
#include "platform/UnicodeText.h"

namespace sorvane {
namespace {

constexpr std::string_view kTimeMachinePrefix = "com.apple.TimeMachine.";
constexpr std::string_view kSystemUpdatePrefix = "com.apple.os.update-";
constexpr std::string_view kLocalSuffix = ".local";
constexpr std::string_view kHeading = "Snapshots for disk";

// The length of the line break that starts at `i`, or 0: LF, VT, FF, CR (CR LF counts as one),
// NEL, LINE SEPARATOR, PARAGRAPH SEPARATOR.
size_t lineBreakAt(std::string_view text, size_t i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\r') return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
    // LF, VT and FF are the consecutive codes 10 to 12, so one range test covers all three.
    if (c >= '\n' && c <= '\f') return 1;
    // substr clamps at the end of the text, so a multi-byte break that is cut off by the end
    // compares unequal and gives 0.
    if (text.substr(i, 2) == "\xC2\x85") return 2;
    if (text.substr(i, 3) == "\xE2\x80\xA8" || text.substr(i, 3) == "\xE2\x80\xA9") return 3;
    return 0;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size();) {
        // A segment is pushed only when it is non-empty, so adjacent breaks make no empty lines:
        // "a\r\n\nb" gives just "a" and "b".
        if (size_t length = lineBreakAt(text, i)) {
            if (i > start) lines.push_back(text.substr(start, i - start));
            i += length;
            start = i;
        } else {
            ++i;
        }
    }
    // Picks up a last line that has no break after it.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The text between the Time Machine prefix and the ".local" suffix, when the identifier has both
// without overlap.
std::optional<std::string_view> timestampPart(std::string_view identifier) {
    // The size test rejects an identifier where prefix and suffix share a dot. For example, the
    // prefix followed directly by "local" is 27 bytes, which is under the 28 that the two need
    // together.
    if (!identifier.starts_with(kTimeMachinePrefix) || !identifier.ends_with(kLocalSuffix) ||
        identifier.size() < kTimeMachinePrefix.size() + kLocalSuffix.size())
        return std::nullopt;
    return identifier.substr(kTimeMachinePrefix.size(),
                             identifier.size() - kTimeMachinePrefix.size() - kLocalSuffix.size());
}

PerformanceSnapshot::Kind kindOf(std::string_view identifier) {
    // The Time Machine prefix is tested first; an identifier with neither prefix counts as local.
    if (identifier.starts_with(kTimeMachinePrefix)) return PerformanceSnapshot::Kind::timeMachine;
    if (identifier.starts_with(kSystemUpdatePrefix)) return PerformanceSnapshot::Kind::systemUpdate;
    return PerformanceSnapshot::Kind::local;
}

}  // namespace

std::optional<Date> parseSnapshotTimestamp(std::string_view text) {
    std::optional<CivilTime> time = parseCivilTime(text, "YYYY-MM-DD-hhmmss");
    if (!time || time->year < 1) return std::nullopt;
    return dateFromExistingLocalTime(*time);
}

std::vector<PerformanceSnapshot> parseSnapshots(std::string_view output) {
    std::vector<PerformanceSnapshot> snapshots;
    for (std::string_view line : splitLines(output)) {
        std::string identifier = trimmingWhitespaceAndNewlines(line);
        // The heading is matched after trimming, so leading white space before it still causes it
        // to be skipped.
        if (identifier.empty() || identifier.starts_with(kHeading)) continue;
        PerformanceSnapshot snapshot;
        snapshot.kind = kindOf(identifier);
        // Without both prefix and suffix, or with text that does not parse, the date stays none,
        // and the snapshot sorts among the undated ones.
        if (auto timestamp = timestampPart(identifier))
            snapshot.date = parseSnapshotTimestamp(*timestamp);
        snapshot.identifier = std::move(identifier);
        snapshots.push_back(std::move(snapshot));
    }
    // When exactly one of the two has a date, the comparator returns whether `a` is the dated one,
    // so dated snapshots come first, newest first. Two undated snapshots compare by identifier
    // bytes. The stable sort keeps ties in output order.
    std::stable_sort(snapshots.begin(), snapshots.end(),
                     [](const PerformanceSnapshot& a, const PerformanceSnapshot& b) {
                         if (a.date && b.date) return *a.date > *b.date;
                         if (a.date || b.date) return a.date.has_value();
                         return a.identifier < b.identifier;
                     });
    return snapshots;
}

std::optional<std::string> verifiedSnapshotTimestamp(const PerformanceSnapshot& snapshot) {
    if (snapshot.kind != PerformanceSnapshot::Kind::timeMachine) return std::nullopt;
    std::optional<std::string_view> text = timestampPart(snapshot.identifier);
    // 17 is the length of "YYYY-MM-DD-hhmmss": 4 + 1 + 2 + 1 + 2 + 1 + 6.
    if (!text || text->size() != 17) return std::nullopt;
    for (size_t i = 0; i < text->size(); ++i) {
        const char c = (*text)[i];
        const bool dash = i == 4 || i == 7 || i == 10;
        // Checks every character itself, so only text of the exact digit-and-dash shape reaches
        // the date parse, and only that text is ever handed on.
        if (dash ? c != '-' : (c < '0' || c > '9')) return std::nullopt;
    }
    // The shape alone would still let through dates like month 13 or a skipped local time; the
    // parse rejects those.
    if (!parseSnapshotTimestamp(*text)) return std::nullopt;
    return std::string(*text);
}

}  // namespace sorvane
