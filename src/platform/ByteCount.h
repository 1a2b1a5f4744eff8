#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sorvane {

// The units of the system byte-count text, smallest first.
enum class ByteUnit { bytes, kilobytes, megabytes, gigabytes, terabytes, petabytes, exabytes };

// The system byte-count text in its file style: decimal units, "Zero KB", "1 byte", "N bytes",
// KB without decimals, MB with one, GB and above with two, trailing zeros dropped, half up.
std::string formatByteCount(int64_t bytes);

// The language the byte-count texts are written in from now on, by its language tag: "fr" writes
// "1,5 Mo" and "12 octets", "ru" "1,5 МБ"; a language without texts of its own (and "") writes
// the English above. The window sets it once at start, before any other thread formats; the
// command line never does.
void setByteCountLanguage(std::string_view languageTag);

// The same text in the memory style: binary units (a KB is 1024 bytes, an MB 1024 KB, …) with
// the file style's names and decimals, limited to the units from `smallest` to `largest`: a
// count below one `smallest` is a fraction of it ("0.5 MB"), one beyond `largest` a larger
// number of it ("2048 GB"). Zero is "Zero KB" whatever the units.
std::string formatMemoryByteCount(int64_t bytes, ByteUnit smallest = ByteUnit::bytes,
                                  ByteUnit largest = ByteUnit::exabytes);

}  // namespace sorvane
