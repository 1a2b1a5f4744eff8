#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextOrder.h"

namespace sorvane {

// Fills a user text whose placeholders are "%@" (a text) and "%lld" (a number) with the given
// texts, in order; a placeholder without an argument stays as it is. The texts are looked up by
// their English form with these placeholders, so translated formats keep them too. With
// `inserted`, where each argument was put (in bytes of the result, in the arguments' order) is
// appended there.
inline std::string fillPlaceholders(std::string_view format,
                                    std::span<const std::string_view> arguments,
                                    std::vector<InsertedValue>* inserted = nullptr) {
    std::string out;
    auto next = arguments.begin();
    size_t i = 0;
    while (i < format.size()) {
        const std::string_view rest = format.substr(i);
        const size_t length = rest.starts_with("%@") ? 2 : rest.starts_with("%lld") ? 4 : 0;
        if (length > 0 && next != arguments.end()) {
            if (inserted) inserted->push_back({out.size(), next->size()});
            out += *next++;
            i += length;
        } else {
            out += format[i++];
        }
    }
    return out;
}

inline std::string fillPlaceholders(std::string_view format,
                                    std::initializer_list<std::string_view> arguments) {
    return fillPlaceholders(format, std::span(arguments.begin(), arguments.size()));
}

}  // namespace sorvane
