#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <utility>

namespace sorvane {

// How an observable object on the main thread publishes its fields: every assignment, also of an
// equal value, emits the field's change signal and then the owner's changed(), after the change.
// Inside a Batch the signals wait for the end of the outermost batch and are then emitted once
// per assigned field, in the order of Field, followed by one changed(): observers never see a
// half-done change of several fields. The pending set is taken before emitting, so an observer
// may assign again while it is told (that change is published on its own).
//
// `Field` is an enumeration 0..N-1 in declaration order; the owner passes its change signals in
// that order and its changed() signal. Main thread only, like its owner.
template <class Owner, class Field, size_t N>
class FieldPublisher {
public:
    using Signal = void (Owner::*)();

    FieldPublisher(Owner& owner, std::array<Signal, N> fieldSignals, Signal changed)
        : owner_(owner), fieldSignals_(fieldSignals), changed_(changed) {}
    FieldPublisher(const FieldPublisher&) = delete;
    FieldPublisher& operator=(const FieldPublisher&) = delete;

    // Holds back the owner's signals until the outermost batch ends.
    class Batch {
    public:
        explicit Batch(FieldPublisher& publisher) : publisher_(publisher) {
            ++publisher_.batchDepth_;
        }
        ~Batch() {
            if (--publisher_.batchDepth_ == 0) publisher_.flush();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        FieldPublisher& publisher_;
    };

    // Assigns a published field and publishes the change.
    template <class T, class V>
    void assign(T& member, V&& value, Field field) {
        member = std::forward<V>(value);
        published(field);
    }

    // Publishes a change made to a field in place.
    void published(Field field) {
        if (batchDepth_ > 0) {
            pendingFields_.set(static_cast<size_t>(field));
            pendingChange_ = true;
            return;
        }
        (owner_.*fieldSignals_[static_cast<size_t>(field)])();
        (owner_.*changed_)();
    }

    // Emits changed() alone, for a change that has no field of its own.
    void notifyChanged() {
        if (batchDepth_ > 0) {
            pendingChange_ = true;
            return;
        }
        (owner_.*changed_)();
    }

private:
    void flush() {
        const std::bitset<N> fields = pendingFields_;
        const bool change = pendingChange_;
        pendingFields_.reset();
        pendingChange_ = false;
        for (size_t i = 0; i < N; ++i) {
            if (fields.test(i)) (owner_.*fieldSignals_[i])();
        }
        if (change) (owner_.*changed_)();
    }

    Owner& owner_;
    std::array<Signal, N> fieldSignals_;
    Signal changed_;
    int batchDepth_ = 0;
    std::bitset<N> pendingFields_;
    bool pendingChange_ = false;
};

}  // namespace sorvane
