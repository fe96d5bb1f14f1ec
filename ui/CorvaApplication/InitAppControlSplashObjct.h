#pragma once

#include <QPointer>
#include <QSplashScreen>

class QDialog;

namespace Corvane {

// Base of the start-up objects that may ask the user something while the
// splash is up: the splash steps aside (and the wait cursor with it) while
// their dialog runs, and comes back afterwards. Without a splash both do
// nothing, the cursor included.
class CInitAppControlSplashObjct
{
public:
    // Not owned; forgotten by itself when the splash goes.
    void SetSplashScreen(QSplashScreen* splash) { m_pSplashScreen = splash; }
    QSplashScreen* GetSplashScreen() const { return m_pSplashScreen; }

    void PauseSplash();
    void RestoreSplash();
    // Runs the dialog modally with the splash set aside; its result.
    int ExecWithoutSplash(QDialog& dialog);
    // ExecWithoutSplash for a server's port dialog: true when the user chose
    // a port; otherwise the conflict notice is shown at the screen's corner.
    bool ExecPortDialog(QDialog& dialog, const QString& conflictNotice);

private:
    QPointer<QSplashScreen> m_pSplashScreen;
};

}  // namespace Corvane
