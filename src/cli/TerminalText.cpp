/*
 * Produces JSON string literals with nlohmann::json, replacing malformed UTF-8 instead of
 * throwing.
 */
#include "cli/TerminalText.h"

#include <nlohmann/json.hpp>

namespace sorvane {

std::string jsonQuoted(std::string_view text) {
    return nlohmann::json(std::string(text))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace sorvane
