#pragma once

#include <functional>

namespace sorvane {

// A two-way Boolean value for a checkbox: `read` gives the value to show, `write` applies the
// user's change. Both run on the main thread.
struct BoolBinding {
    std::function<bool()> read;
    std::function<void(bool)> write;
};

}  // namespace sorvane
