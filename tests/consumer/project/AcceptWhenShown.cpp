// Linked into the test's copy of the host only: once the dialog is up, press
// Return on it as a user would, so the host runs headless to its end. The host
// itself knows nothing of this.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

void AcceptTheDialogOnceShown()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waited = 0]() mutable {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(dialog, &press);
            timer->stop();
        } else if (++waited > 1500) { // 30 s
            std::fprintf(stderr, "no dialog came up\n");
            std::_Exit(3);
        }
    });
    timer->start(20);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(AcceptTheDialogOnceShown)
