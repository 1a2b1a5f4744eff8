#pragma once

#include <memory>
#include <utility>

#include "state/AppStateFields.h"
#include "state/PendingChanges.h"

namespace sorvane {

// Where the state container keeps its published fields, and the one way its units change them:
// assign a field, or edit it in place, and the change is published after it is made (also for an
// equal value), batched by the rule of PendingChanges: observers never see half of a change of
// several fields. Every unit reads all the fields; what
// else a unit keeps stays its own.
//
// Thread affinity: the main thread only, except that a guard may be copied on any thread.
class AppStateStore {
public:
    using Field = AppStateField;
    template <Field F>
    using ValueOf = typename AppStateFieldSlot<F>::Value;

    // Hears the published changes: each field, then the change of the whole.
    class Publisher {
    public:
        virtual void publishField(Field field) = 0;
        virtual void publishChange() = 0;

    protected:
        ~Publisher() = default;
    };

    // Without a publisher the changes are kept and told to nobody. The publisher must outlive
    // the store.
    explicit AppStateStore(Publisher* publisher = nullptr) : publisher_(publisher) {}
    AppStateStore(const AppStateStore&) = delete;
    AppStateStore& operator=(const AppStateStore&) = delete;

    const AppStateFields& fields() const { return fields_; }

    template <Field F>
    void assign(ValueOf<F> value) {
        AppStateFieldSlot<F>::of(fields_) = std::move(value);
        published(F);
    }
    // Calls `edit` with the field to change it in place, then publishes it.
    template <Field F, class Edit>
    void edit(Edit&& edit) {
        std::forward<Edit>(edit)(AppStateFieldSlot<F>::of(fields_));
        published(F);
    }

    // Holds back publishing until the outermost batch ends.
    class Batch {
    public:
        explicit Batch(AppStateStore& store) : store_(store) { store_.pending_.open(); }
        ~Batch() {
            if (store_.pending_.close()) store_.flush();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        AppStateStore& store_;
    };

    // Expires with the store. Work that resumes on the main thread after the container may be
    // gone checks it first and does nothing once it has expired.
    using Guard = std::weak_ptr<const void>;
    Guard guard() const { return alive_; }

private:
    void published(Field field);
    void flush();

    Publisher* publisher_;
    AppStateFields fields_;
    PendingChanges<kAppStateFieldCount> pending_;
    std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

}  // namespace sorvane
