#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "ui/design/SymbolTable.h"

namespace sorvane::ui {

namespace detail {
// Deliberately not constexpr: reaching it while a Symbol is built from a literal makes the
// compiler reject the name, so an unknown symbol never becomes a blank square at run time.
inline void symbolNameIsNotInTheSymbolTable() {}
}  // namespace detail

// A symbol of the window, known to be in kSymbolTable. Built from a literal name at compile time
// (`Symbol("trash.fill")`, or a literal passed where a Symbol is expected); names that arrive at
// run time go through find().
class Symbol {
public:
    consteval Symbol(const char* name) : index_(indexOf(name)) {}  // NOLINT: implicit on purpose

    static constexpr std::optional<Symbol> find(std::string_view name) {
        for (std::size_t i = 0; i < kSymbolTable.size(); ++i) {
            if (kSymbolTable[i].name == name) return Symbol(i);
        }
        return std::nullopt;
    }

    constexpr std::string_view name() const { return kSymbolTable[index_].name; }
    constexpr std::string_view file() const { return kSymbolTable[index_].file; }
    constexpr const SymbolEntry& entry() const { return kSymbolTable[index_]; }
    constexpr std::size_t index() const { return index_; }

    friend constexpr bool operator==(Symbol, Symbol) = default;

private:
    constexpr explicit Symbol(std::size_t index) : index_(index) {}

    static consteval std::size_t indexOf(std::string_view name) {
        for (std::size_t i = 0; i < kSymbolTable.size(); ++i) {
            if (kSymbolTable[i].name == name) return i;
        }
        detail::symbolNameIsNotInTheSymbolTable();
        return 0;
    }

    std::size_t index_;
};

}  // namespace sorvane::ui
