#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "CorvaGUIToolkit/UiSingleton.h"

namespace Corvane {

// Page opening: the one place through which the client asks for a page by
// its key (frame ID, plug-in PID). It checks the user's right to open pages,
// shows a dialog page as a dialog on the main window, and hands any other
// page to the window that holds its tab, or to the main window, or to a new
// window of its own. It also remembers the main window. GUI thread.
class CMainWindowManager : public CorvaGUIToolkit::CUiSingleton<CMainWindowManager>
{
public:
    virtual ~CMainWindowManager() = default;

    void SetMainWindow(QWidget* window) { m_pMainWindow = window; }
    // Null before the main window exists and once it is gone.
    QWidget* GetMainWidow() const { return m_pMainWindow.data(); }

    // The tab exists (and is current) when the call returns.
    void ShowFrame(const QString& frameID, const QString& pluginPID);
    // Moves an open page into a new window: no right is asked again.
    void ShowAuxiliaryFrame(const QString& frameID, const QString& pluginPID, bool centre);
    // Opens the page a plug-in offers for a window of its own, after the
    // same right check as opening a page in a tab.
    void ShowAuxiliaryAdditionalFrame(const QString& pluginPID, bool centre);

private:
    void OpenInNewWindow(const QString& frameID, const QString& pluginPID, bool auxiliaryPage, bool centre);

    QPointer<QWidget> m_pMainWindow;
};

}  // namespace Corvane
