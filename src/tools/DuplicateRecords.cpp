/*
 * Turns the skip reasons and scan phases to and from their case-name text through two fixed tables
 * searched in order, and derives ids and totals from the records. Lookup in either direction is
 * linear over a handful of pairs. A value missing from its table gives empty text, and unknown
 * text gives no value.
 */
#include "tools/DuplicateRecords.h"

#include <array>
#include <utility>

namespace sorvane {
namespace {

// Each case must appear once. A case missing from this table would get an empty raw value, and its
// id would then start with ':'.
constexpr std::array<std::pair<DuplicateSkipReason, std::string_view>, 7> kReasonNames = {{
    {DuplicateSkipReason::symbolicLink, "symbolicLink"},
    {DuplicateSkipReason::package, "package"},
    {DuplicateSkipReason::cloudPlaceholder, "cloudPlaceholder"},
    {DuplicateSkipReason::hardLink, "hardLink"},
    {DuplicateSkipReason::inaccessible, "inaccessible"},
    {DuplicateSkipReason::changedDuringScan, "changedDuringScan"},
    {DuplicateSkipReason::unreadable, "unreadable"},
}};

constexpr std::array<std::pair<DuplicateScanProgress::Phase, std::string_view>, 2> kPhaseNames = {{
    {DuplicateScanProgress::Phase::discovering, "discovering"},
    {DuplicateScanProgress::Phase::hashing, "hashing"},
}};

// Returns the first matching name, or an empty view when the value is not in the table.
template <typename Table, typename Value>
std::string_view nameIn(const Table& table, Value value) {
    for (const auto& [candidate, name] : table)
        if (candidate == value) return name;
    return {};
}

// The exact, case-sensitive reverse of nameIn: "Hashing" or "" gives no value.
template <typename Value, typename Table>
std::optional<Value> valueIn(const Table& table, std::string_view text) {
    for (const auto& [value, name] : table)
        if (name == text) return value;
    return std::nullopt;
}

}  // namespace

std::string_view rawValue(DuplicateSkipReason reason) { return nameIn(kReasonNames, reason); }

std::optional<DuplicateSkipReason> duplicateSkipReasonFromRawValue(std::string_view text) {
    return valueIn<DuplicateSkipReason>(kReasonNames, text);
}

std::string_view rawValue(DuplicateScanProgress::Phase phase) { return nameIn(kPhaseNames, phase); }

std::optional<DuplicateScanProgress::Phase> duplicateScanPhaseFromRawValue(std::string_view text) {
    return valueIn<DuplicateScanProgress::Phase>(kPhaseNames, text);
}

// For a reason of `hardLink` and the path /a/b, the id is "hardLink:/a/b".
std::string DuplicateSkippedFile::id() const {
    std::string text(rawValue(reason));
    text += ':';
    text += url;
    return text;
}

int64_t DuplicateScanResult::duplicateFileCount() const {
    int64_t count = 0;
    for (const DuplicateGroup& group : groups) count += static_cast<int64_t>(group.files.size());
    return count;
}

// Every file of a group is taken to have the keeper's length. Three files of 100 bytes add (3 - 1)
// x 100 = 200. An empty group adds nothing, which also avoids the unsigned `size() - 1` wrapping
// around.
int64_t DuplicateScanResult::reclaimableBytes() const {
    int64_t total = 0;
    for (const DuplicateGroup& group : groups) {
        if (group.files.empty()) continue;
        total += static_cast<int64_t>(group.files.size() - 1) * group.files[0].size;
    }
    return total;
}

}  // namespace sorvane
