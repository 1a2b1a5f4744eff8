#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/Scheduling.h"
#include "state/CompletionFeedback.h"
#include "state/FullDiskAccessProbe.h"

namespace sorvane {

// The one Full Disk Access request of the application: remembers why access is asked and for
// which items, keeps the permission sheet open (isRequesting) while it waits, notices the grant
// by probing once a second, and then runs the operation that waited for access exactly once.
//
// States: idle (nothing open), waiting (sheet open, the 1.0 s poll runs, the grant callback is
// held) and granted (sheet still open for 1.0 s, the finishing step holds the callback). A new
// request drops every earlier callback; a dismissal closes the sheet at once.
//
// Publishing: every assignment of a field emits its change signal after the change.
// Thread affinity: the main thread only. Probes run on the main thread, except the one of
// refreshAccessState(). The services must outlive the coordinator; timers and posted work hold it
// weakly and do nothing once it is gone.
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

    // How often a waiting request probes, and how long the sheet stays open after a grant.
    static constexpr std::chrono::milliseconds kPollInterval{1000};
    static constexpr std::chrono::milliseconds kGrantDelay{1000};

    // Hands an address to the desktop to open (StateServices::openAddress).
    using AddressOpener = std::function<void(const std::string& address)>;

    // Probes once, on the calling thread, for the start value of hasFullDiskAccess.
    PermissionCoordinator(const FullDiskAccessProbe& probe, Executor& mainQueue,
                          Executor& background, TimerService& timers, CompletionFeedback& feedback,
                          AddressOpener openAddress, QObject* parent = nullptr);
    ~PermissionCoordinator() override;

    // ---- Published fields, in declaration order ----
    // A request is open; the main window shows the permission sheet while it is true.
    bool isRequesting() const { return isRequesting_; }
    // The latest knowledge of the access state.
    bool hasFullDiskAccess() const { return hasFullDiskAccess_; }
    // The items waiting for access, for the sheet to list.
    const std::vector<std::string>& failedItemPaths() const { return failedItemPaths_; }
    const PromptContext& context() const { return context_; }

    // Asks for access on behalf of `onGrant`, which replaces (and drops) any earlier callback.
    // With access already present the callback runs now, inside this call, no sheet is shown and
    // an older open request is closed; otherwise the sheet opens and polling starts.
    void requestAccess(PromptContext context, std::vector<std::string> failedItemPaths,
                       std::function<void()> onGrant);
    // Starts (or restarts) the 1.0 s probe and makes one check in the next main-thread turn.
    void startPolling();
    // Probes off the main thread, publishes the answer and finishes an open request that it sees
    // granted; `onDone` runs afterwards on the main thread (not once the coordinator is gone).
    void refreshAccessState(std::function<void()> onDone = {});
    // Finishes a request after a grant: stops polling, gives the haptic at once, and 1.0 s later
    // closes the sheet and runs the callback.
    void handleAccessGranted();
    // Closes the request at once. With `runCallback` the waiting operation runs, once, whether
    // access is present or not (also when a grant's finishing step held it); without, it is
    // dropped.
    void dismissPrompt(bool runCallback);
    // The sheet's title for the current context.
    std::string promptHeadline() const;
    // Opens the system's Full Disk Access settings: hands kFullDiskAccessSettingsLink to the
    // desktop, which opens its own equivalent where it has one.
    void openFullDiskAccessSettings();

    // The link that opens the Full Disk Access list where a settings pane exists.
    static constexpr std::string_view kFullDiskAccessSettingsLink =
        "x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles";

signals:
    void isRequestingChanged();
    void hasFullDiskAccessChanged();
    void failedItemPathsChanged();
    void contextChanged();

private:
    void setIsRequesting(bool value);
    void setHasFullDiskAccess(bool value);
    void setFailedItemPaths(std::vector<std::string> value);
    void setContext(PromptContext value);
    // The delayed end of a grant.
    void finishGrant();
    // Work that resumes later belongs to the request that was open when it started.
    bool isCurrentRequest(uint64_t request) const { return request == request_; }

    const FullDiskAccessProbe& probe_;
    Executor& mainQueue_;
    Executor& background_;
    TimerService& timers_;
    CompletionFeedback& feedback_;
    AddressOpener openAddress_;

    bool isRequesting_ = false;
    bool hasFullDiskAccess_ = false;
    std::vector<std::string> failedItemPaths_;
    PromptContext context_;

    std::unique_ptr<TimerHandle> pollTimer_;
    std::function<void()> onGrantCallback_;
    // The delayed finishing step of a grant and the callback it holds.
    std::unique_ptr<TimerHandle> pendingGrantWork_;
    std::function<void()> grantedCallback_;
    // Counts requests and dismissals: ticks and checks of an earlier one do nothing.
    uint64_t request_ = 0;
};

}  // namespace sorvane
