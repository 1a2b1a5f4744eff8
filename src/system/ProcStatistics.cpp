/*
 * Parses /proc/stat and /proc/meminfo text into processor tick sums and bytes in use. Both readers
 * walk the text line by line with forEachLine, split fields on spaces and tabs, and parse numbers
 * with parseDecimal, which accepts only whole unsigned decimal strings. The visitor's return value
 * ends the walk once the wanted line or lines are handled.
 */
#include "system/ProcStatistics.h"

#include <charconv>
#include <limits>
#include <vector>

namespace sorvane {
namespace {

std::optional<uint64_t> parseDecimal(std::string_view text) {
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects a sign, trailing characters and values above the 64-bit range, so "12a" and "-1"
    // both give none.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t at = 0;
    while (at < line.size()) {
        // Runs of separators are skipped, so no empty field is produced; characters other than
        // space and tab, such as '\r', stay inside a field.
        size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        size_t end = line.find_first_of(" \t", start);
        if (end == std::string_view::npos) end = line.size();
        fields.push_back(line.substr(start, end - start));
        at = end;
    }
    return fields;
}

// Calls `visit` with each line (without its line break) until it returns true.
template <typename Visit>
void forEachLine(std::string_view text, Visit visit) {
    // A final line break leaves an empty rest, so no empty last line is visited; empty lines in
    // the middle are.
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (visit(line)) return;
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

// "<value> kB" in bytes.
std::optional<int64_t> kilobytes(std::string_view rest) {
    std::vector<std::string_view> fields = fieldsOf(rest);
    if (fields.size() != 2 || fields[1] != "kB") return std::nullopt;
    std::optional<uint64_t> value = parseDecimal(fields[0]);
    // Caps the value so multiplying by 1024 cannot overflow int64; for example, 2048 kB becomes
    // 2,097,152 bytes.
    constexpr uint64_t kLargest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) / 1024;
    if (!value || *value > kLargest) return std::nullopt;
    return static_cast<int64_t>(*value * 1024);
}

}  // namespace

std::optional<ProcessorTicks> parseProcessorTicks(std::string_view procStat) {
    std::optional<ProcessorTicks> ticks;
    forEachLine(procStat, [&](std::string_view line) {
        std::vector<std::string_view> fields = fieldsOf(line);
        // The exact match on "cpu" skips the per-processor "cpu0", "cpu1" lines and every other
        // line.
        if (fields.empty() || fields[0] != "cpu") return false;
        // user nice system idle iowait irq softirq steal guest guest_nice
        constexpr size_t kCounted = 8;
        // Returning true ends the walk with ticks still none, so a later line is never tried after
        // a short or malformed aggregate line.
        if (fields.size() < 5) return true;
        uint64_t value[kCounted] = {};
        for (size_t i = 1; i < fields.size(); ++i) {
            std::optional<uint64_t> number = parseDecimal(fields[i]);
            if (!number) return true;
            // Fields past the eighth (guest, guest_nice) are still checked as numbers but are not
            // summed.
            if (i <= kCounted) value[i - 1] = *number;
        }
        const uint64_t user = value[0], nice = value[1];
        // Example: "cpu 10 2 5 100 3 1 1 0" gives system 5+1+1+0 = 7, idle 100+3 = 103, busy
        // 10+7+2 = 19 and total 122.
        const uint64_t system = value[2] + value[5] + value[6] + value[7];
        const uint64_t idle = value[3] + value[4];
        ProcessorTicks found;
        found.busy = user + system + nice;
        found.total = found.busy + idle;
        ticks = found;
        return true;
    });
    return ticks;
}

std::optional<int64_t> parseMemoryInUse(std::string_view memInfo) {
    std::optional<int64_t> total;
    std::optional<int64_t> available;
    bool malformed = false;
    forEachLine(memInfo, [&](std::string_view line) {
        size_t colon = line.find(':');
        if (colon == std::string_view::npos) return false;
        std::string_view key = line.substr(0, colon);
        std::optional<int64_t>* slot = key == "MemTotal"       ? &total
                                       : key == "MemAvailable" ? &available
                                                               : nullptr;
        // Lines without a colon or with another key are skipped; a repeated key overwrites the
        // earlier value until both figures have been seen.
        if (!slot) return false;
        *slot = kilobytes(line.substr(colon + 1));
        malformed = !*slot;
        // Stops at the first malformed value, or as soon as both figures are in.
        return malformed || (total && available);
    });
    if (malformed || !total || !available) return std::nullopt;
    // Example: MemTotal 2048 kB and MemAvailable 512 kB give 2,097,152 − 524,288 = 1,572,864
    // bytes. The result is negative if MemAvailable exceeds MemTotal.
    return *total - *available;
}

}  // namespace sorvane
