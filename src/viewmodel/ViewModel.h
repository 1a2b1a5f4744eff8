#pragma once

// How every screen of the window is built. Screens copy this; read it before writing one.
//
// THE PIECES
// - A presenter: pure functions from plain structs to plain structs (texts as QString, bar
//   values, enabled flags, chips), no QObject, no engine, no widget. Every text table, rounding
//   and threshold of a screen lives here and is tested as a table
//   (viewmodel/performance/LiveResourcesPresenter.h is the example).
// - A view model: a small QObject on the main thread that holds the screen's state, runs its
//   state machine and publishes the presenter's output. It takes exactly the services it uses
//   (the state container, the desktop services, the timers, narrower interfaces the area
//   declares beside it with their engine adapters, ...), which its screen's factory picks from
//   the WindowServices composition; it never takes the whole composition and never touches a
//   widget. Tests drive it without widgets (viewmodel/performance/LiveResourcesViewModel.h).
// - A widget: thin, in src/ui/<area>/; it reads the view model, paints with the design system's
//   components and forwards input. It holds no rule of its own.
//
// PUBLISHING (the way AppState does it; FieldPublisher below does it for you)
// - Assign, then signal: every assignment of a published field, also of an equal value, emits
//   the field's change signal and then changed(), after the change.
// - A change of several fields goes inside a FieldPublisher::Batch: the signals wait for the
//   end of the outermost batch and come once per field, in declaration order, then one
//   changed(). Observers never see half a change.
// - A list that can be long is a QAbstractListModel owned by the view model, updated with the
//   narrowest signals (dataChanged of the rows that changed, rows inserted or removed); never a
//   reset per progress report.
//
// WORK OFF THE MAIN THREAD
// - A blocking engine operation runs through runEngineJob / runEngineJobWithProgress
//   (state/EngineJob.h): pool in, main thread out, progress coalesced to one report per turn,
//   the view model held through a QPointer (a view model destroyed mid-run is never touched).
// - A run takes a generation token (a plain counter) when it starts; every progress report and
//   every result compares it on the main thread and drops stale ones. Cancelling bumps the token
//   and calls the job's cancel().
// - An engine that publishes on the main thread (SystemMonitor, ApplicationUpdater, AppleSignIn)
//   is observed through a ChangeSignal (state/ChangeSignal.h).
// - Work that must finish even when the user leaves the screen (a leftover removal, a Homebrew
//   check or upgrade, a snapshot deletion, a refresh) is handed to
//   WindowServices::outlivingWork(), never owned by the view model alone.
//
// LIFETIME
// - A screen, its widget and its view model are built afresh on every visit and destroyed when
//   another destination is chosen. What must survive a visit lives in AppState or in the
//   composition.
// - Observers started on show are stopped on hide, and again on destruction when the screen goes
//   while shown.

#include "state/ChangeSignal.h"
#include "state/EngineJob.h"
#include "state/FieldPublisher.h"
#include "viewmodel/DesktopServices.h"
#include "viewmodel/OutlivingWork.h"
