#include "CorvaGUIToolkit/Wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace CorvaGUIToolkit {

void qWait(int ms)
{
    if (!QCoreApplication::instance()) {
        QThread::msleep(ms > 0 ? ms : 0);
        return;
    }
    if (ms <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace CorvaGUIToolkit
