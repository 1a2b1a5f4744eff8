#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "state/PendingChanges.h"

namespace sorvane {

// How an observable object on the main thread publishes its fields: every assignment, also of an
// equal value, emits the field's change signal and then the owner's changed(), after the change,
// batched by the rule of PendingChanges.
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
            publisher_.pending_.open();
        }
        ~Batch() {
            if (publisher_.pending_.close()) {
                publisher_.pending_.flush(publisher_.emitField(), publisher_.emitChanged());
            }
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
        pending_.field(static_cast<size_t>(field), emitField(), emitChanged());
    }

    // Emits changed() alone, for a change that has no field of its own.
    void notifyChanged() { pending_.change(emitChanged()); }

private:
    auto emitField() {
        return [this](size_t index) { (owner_.*fieldSignals_[index])(); };
    }
    auto emitChanged() {
        return [this] { (owner_.*changed_)(); };
    }

    Owner& owner_;
    std::array<Signal, N> fieldSignals_;
    Signal changed_;
    PendingChanges<N> pending_;
};

}  // namespace sorvane
