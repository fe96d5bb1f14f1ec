#include <QApplication>
#include <gtest/gtest.h>

#include "CorvaGUIToolkit/InformationDlg.h"
#include "Dataloom/InformationMgr.h"

// Every test binary runs with a QApplication, so widget tests and Qt event
// loops work; the offscreen platform keeps it headless.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Notices stay until a test closes them: one that closed itself after a
    // few seconds would be gone before a test slowed by the machine's load
    // looks for it.
    Dataloom::CInformationMgr notices;
    notices.SetDisplayTime(0);
    notices.SetFailureDisplayTime(0);
    CorvaGUIToolkit::CInformationDlg::SetShownTime(0);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // What a test left on screen goes now, as the notices' own timers would
    // have taken it, so that the leak check at exit sees none of it.
    notices.CloseAllNotices();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<CorvaGUIToolkit::CInformationDlg*>(widget))
            widget->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
