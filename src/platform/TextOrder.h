#pragma once

#include <cstddef>

namespace sorvane {

// How a text keeps its reading order inside a line of the other direction.
enum class TextOrder {
    // The line's direction lays it out (the program's own texts).
    natural,
    // Left to right in any line, its parts in the order written: a path (whose folders keep
    // their order, whatever script their names are in), a version, a count with its noun.
    leftToRight,
    // Its own direction, from its first letter: a name; a byte count, which reads left to right
    // where its unit does and, in a language whose units run right to left, keeps its number
    // first in reading order.
    firstStrong,
};

// A value inserted into a sentence (a size, a count, a path, a name): where it lies in the text
// it was inserted into, in that text's code units, and the order it is read in. A sentence with
// such values reads in the direction of its own words, each value whole in its place; only the
// drawing changes, never the text.
struct InsertedValue {
    std::size_t start = 0;
    std::size_t length = 0;
    TextOrder order = TextOrder::firstStrong;

    friend bool operator==(const InsertedValue&, const InsertedValue&) = default;
};

}  // namespace sorvane
