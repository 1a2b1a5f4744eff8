#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <memory>
#include <vector>

struct xcb_connection_t;

namespace sorvane::ui {

// Who owns X selections that desktop services take to announce themselves (the X settings
// manager's "_XSETTINGS_S<screen>", the tray's "_NET_SYSTEM_TRAY_S<screen>"), and one property of
// each owner's window, followed over the toolkit's own X connection: a new owner announces itself
// on the root window (a MANAGER client message), an owner that ends destroys its window, and the
// property is replaced in place. Nothing is polled.
//
// The connection's event masks are shared with the toolkit (a mask belongs to the client, not to
// whoever set it): a mask is only ever added to, never replaced. Main thread only.
class X11Selections final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // None where the application has no X connection (Wayland, the offscreen platform).
    static std::unique_ptr<X11Selections> ofApplication();
    ~X11Selections() override;

    // The name of a selection of the window's screen: `prefix` and the screen's number.
    QByteArray ofScreen(const char* prefix) const;
    // Follows who owns `selection` from now on; with a `property`, also reads that property of the
    // owner's window now and whenever it is replaced (propertyRead).
    void follow(const QByteArray& selection, const QByteArray& property = {});
    bool hasOwner(const QByteArray& selection) const;

signals:
    // The selection got a new owner, or lost its owner.
    void ownerChanged(const QByteArray& selection);
    // The followed property of the selection's owner, as it reads now.
    void propertyRead(const QByteArray& selection, const QByteArray& bytes);

protected:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Followed {
        QByteArray name;
        uint32_t selection = 0;
        uint32_t property = 0;
        uint32_t owner = 0;
        bool ownerQueued = false;
        bool readQueued = false;
    };

    X11Selections(xcb_connection_t* connection, int screen, uint32_t root);
    uint32_t atom(const QByteArray& name) const;
    // Adds `mask` to this client's event mask on `window`; false when the window is gone.
    bool addEventMask(uint32_t window, uint32_t mask) const;
    void takeOwner(Followed& followed);
    void readProperty(Followed& followed);
    // Runs `step` for the selection in a later turn of the event loop (not inside the toolkit's
    // event handling), once however often it is asked for before then.
    void later(size_t index, bool Followed::*queued, void (X11Selections::*step)(Followed&));

    xcb_connection_t* connection_;
    int screen_;
    uint32_t root_;
    uint32_t manager_;
    std::vector<Followed> followed_;
};

}  // namespace sorvane::ui
