// Dialogs that open through the event loop and run their own modal loop, driven from a test.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

namespace tovrin::testing {

// Runs `open`, which opens a modal dialog of type Dialog through the event loop, then `whileOpen`
// inside the dialog's modal loop, which should close it. Returns whether it opened and
// `whileOpen` closed it; a dialog left open is closed here, so that a fault fails the test
// rather than holding it.
template <typename Dialog>
bool whileModal(const std::function<void()>& open, const std::function<void(Dialog&)>& whileOpen) {
    bool opened = false, closed = false;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        watch.stop();
        // Active, with the focus in it, before a key is typed; qWaitForWindowActive() returns
        // early inside a second modal loop.
        opened = QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }, 5000);
        whileOpen(*dialog);
        closed = !dialog->isVisible();
        if (!closed) {
            dialog->done(QDialog::Rejected);
        }
    });
    watch.start();
    open();
    static_cast<void>(QTest::qWaitFor([&] { return !watch.isActive(); }, 10000));
    QTest::qWait(0); // the modal loop's end
    return opened && closed;
}

} // namespace tovrin::testing
