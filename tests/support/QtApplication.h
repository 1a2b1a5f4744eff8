#pragma once

#include <QCoreApplication>

namespace sorvane::test {

// The process's one QCoreApplication, created on first use and kept until the process ends, for
// tests that need the Qt event loop.
inline QCoreApplication& coreApplication() {
    static int argc = 1;
    static char name[] = "state_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* application = QCoreApplication::instance()
                                               ? QCoreApplication::instance()
                                               : new QCoreApplication(argc, argv);
    return *application;
}

}  // namespace sorvane::test
