#pragma once

#include <QPointer>
#include <QWidget>

#include "CorvaGUIToolkit/UiSingleton.h"

namespace Corvane {

// Page opening's memory of the main window: the rest of the client finds the
// main window here once it has registered itself. GUI thread.
class CMainWindowManager : public CorvaGUIToolkit::CUiSingleton<CMainWindowManager>
{
public:
    virtual ~CMainWindowManager() = default;

    void SetMainWindow(QWidget* window) { m_pMainWindow = window; }
    // Null before the main window exists and once it is gone.
    QWidget* GetMainWidow() const { return m_pMainWindow.data(); }

private:
    QPointer<QWidget> m_pMainWindow;
};

}  // namespace Corvane
