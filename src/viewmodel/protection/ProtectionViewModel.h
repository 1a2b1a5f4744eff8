#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>

#include "viewmodel/ViewModel.h"
#include "viewmodel/protection/AuditService.h"
#include "viewmodel/protection/ProtectionPresenter.h"

namespace sorvane {

// The protection screen: the read-only audit of five safeguards, run when the user asks, and the
// shortcuts to privacy panes and browser guides. Nothing runs by itself.
//
// One audit runs at a time. Hiding the screen stops a running audit and returns to the
// invitation; its result, should it still arrive, is dropped (a generation token). A finished
// audit stays when the screen is hidden.
//
// Built and published the way viewmodel/ViewModel.h describes. Thread affinity: the main thread;
// the desktop services must outlive the view model.
class ProtectionViewModel final : public QObject {
    Q_OBJECT

public:
    enum class Field { content };

    struct Content {
        ProtectionPhase phase = ProtectionPhase::idle;
        AuditButtonPresentation button;
        // The finished audit's rows and summary line.
        std::vector<FindingRowPresentation> findings;
        QString summary;
        friend bool operator==(const Content&, const Content&) = default;
    };

    ProtectionViewModel(DesktopServices desktop, std::unique_ptr<AuditService> audit,
                        QObject* parent = nullptr);
    ~ProtectionViewModel() override;

    const Content& content() const { return content_; }

    // The header button; ignored while an audit runs.
    void startAudit();
    // When the screen is hidden.
    void cancelAudit();
    // Opens a pane or a web address; a text that is no address does nothing.
    void openSettingsURL(const QString& address);

signals:
    void contentChanged();
    void changed();

private:
    void present();

    DesktopServices desktop_;
    std::unique_ptr<AuditService> audit_;
    FieldPublisher<ProtectionViewModel, Field, 1> publisher_{
        *this, {&ProtectionViewModel::contentChanged}, &ProtectionViewModel::changed};
    ProtectionPhase phase_ = ProtectionPhase::idle;
    std::optional<ProtectionSnapshot> snapshot_;
    std::shared_ptr<RunningJob> auditJob_;
    uint64_t generation_ = 0;
    Content content_;
};

}  // namespace sorvane
