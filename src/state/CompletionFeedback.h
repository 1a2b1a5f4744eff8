#pragma once

#include <string_view>

namespace sorvane {

// The feedback that marks a finished piece of work: a haptic pulse and a named system sound.
// Either may do nothing where the desktop has no such thing. Main thread only.
class CompletionFeedback {
public:
    virtual ~CompletionFeedback() = default;
    // The "level change" pattern, performed now.
    virtual void performHapticFeedback() = 0;
    // Plays the named system sound; nothing when no sound of that name exists.
    virtual void playSound(std::string_view name) = 0;
};

}  // namespace sorvane
