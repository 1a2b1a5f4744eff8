#pragma once

#include <bitset>
#include <cstddef>

namespace sorvane {

// The batching rule every observable object of the window publishes by: outside a batch a
// change is told at once; inside one it waits for the end of the outermost batch and is then told
// once per changed field, in field order, followed by one change of the whole. The pending set is
// taken before telling, so an observer may change the owner again while it is told (that change
// is told on its own). Main thread only, like its owner.
template <size_t N>
class PendingChanges {
public:
    void open() { ++depth_; }
    // Ends one batch; true when it was the outermost, and the held changes are then due.
    bool close() { return --depth_ == 0; }

    // Tells a field's change now (`onField(i)` then `onChange()`), or holds it inside a batch.
    template <class OnField, class OnChange>
    void field(size_t index, OnField&& onField, OnChange&& onChange) {
        if (depth_ > 0) {
            fields_.set(index);
            change_ = true;
            return;
        }
        onField(index);
        onChange();
    }
    // The same for a change that has no field of its own.
    template <class OnChange>
    void change(OnChange&& onChange) {
        if (depth_ > 0) {
            change_ = true;
            return;
        }
        onChange();
    }
    // Tells what a closed batch held.
    template <class OnField, class OnChange>
    void flush(OnField&& onField, OnChange&& onChange) {
        const std::bitset<N> fields = fields_;
        const bool change = change_;
        fields_.reset();
        change_ = false;
        for (size_t i = 0; i < N; ++i) {
            if (fields.test(i)) onField(i);
        }
        if (change) onChange();
    }

private:
    int depth_ = 0;
    std::bitset<N> fields_;
    bool change_ = false;
};

}  // namespace sorvane
