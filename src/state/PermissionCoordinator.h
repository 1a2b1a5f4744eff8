#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/LogSink.h"
#include "platform/Scheduling.h"
#include "state/CompletionFeedback.h"
#include "state/FullDiskAccessProbe.h"

namespace sorvane {

// The one Full Disk Access request of the application: remembers why access is asked and for
// which items, keeps the permission sheet open (isRequesting) while it waits, and runs the
// operation that waited for access once access is there.
//
// A request that finds access already present runs its callback at once, inside the call, and
// opens nothing; otherwise the request stays open with its callback kept. A new request drops
// every earlier callback.
//
// Publishing: every assignment of a field emits its change signal after the change.
// Thread affinity: the main thread only. The services must outlive the coordinator.
class PermissionCoordinator final : public QObject {
    Q_OBJECT

public:
    // Why access is asked.
    class PromptContext {
    public:
        struct General {
            friend bool operator==(const General&, const General&) = default;
        };
        struct Cleanup {
            int64_t failedCount = 0;
            friend bool operator==(const Cleanup&, const Cleanup&) = default;
        };
        struct Uninstall {
            std::string appName;
            int64_t failedCount = 0;
            friend bool operator==(const Uninstall&, const Uninstall&) = default;
        };
        using Value = std::variant<General, Cleanup, Uninstall>;

        // The access banner's request and the reset value.
        static PromptContext general() { return PromptContext(General{}); }
        // Cleanup survivors waiting for access.
        static PromptContext cleanup(int64_t failedCount) {
            return PromptContext(Cleanup{failedCount});
        }
        // An application's related files waiting for access.
        static PromptContext uninstall(std::string appName, int64_t failedCount) {
            return PromptContext(Uninstall{std::move(appName), failedCount});
        }

        PromptContext() = default;
        const Value& value() const { return value_; }
        friend bool operator==(const PromptContext&, const PromptContext&) = default;

    private:
        explicit PromptContext(Value value) : value_(std::move(value)) {}
        Value value_;
    };

    // Probes once, on the calling thread, for the start value of hasFullDiskAccess.
    PermissionCoordinator(const FullDiskAccessProbe& probe, Executor& mainQueue,
                          Executor& background, TimerService& timers, CompletionFeedback& feedback,
                          LogSink& log, QObject* parent = nullptr);

    // ---- Published fields, in declaration order ----
    bool isRequesting() const { return isRequesting_; }
    bool hasFullDiskAccess() const { return hasFullDiskAccess_; }
    const std::vector<std::string>& failedItemPaths() const { return failedItemPaths_; }
    const PromptContext& context() const { return context_; }

    // Asks for access on behalf of `onGrant`, which replaces (and drops) any earlier callback.
    // With access already present the callback runs now, inside this call, and no sheet is shown;
    // otherwise the request stays open.
    void requestAccess(PromptContext context, std::vector<std::string> failedItemPaths,
                       std::function<void()> onGrant);

signals:
    void isRequestingChanged();
    void hasFullDiskAccessChanged();
    void failedItemPathsChanged();
    void contextChanged();

private:
    const FullDiskAccessProbe& probe_;
    bool isRequesting_ = false;
    bool hasFullDiskAccess_ = false;
    std::vector<std::string> failedItemPaths_;
    PromptContext context_;
    std::function<void()> onGrantCallback_;
};

}  // namespace sorvane
