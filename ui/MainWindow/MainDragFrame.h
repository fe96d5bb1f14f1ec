#pragma once

#include "ui/MainWindow/BaseDragFrame.h"

namespace Corvane {

class CMainWindowTitle;

// The main window's body, with the main title. Its last tab stays: closing
// it asks the main window to close instead, and it cannot be dragged away.
// It is window 0 of the window-layout restore, which sends it every page
// that no window holds yet. GUI thread.
class CMainDragFrame : public CBaseDragFrame
{
    Q_OBJECT

public:
    CMainDragFrame(QWidget* parent, Qt::WindowFlags flags);

    // Closes the page's tab without asking, even the last one; the frame stays.
    void CloseTabByFrameID(const QString& frameID, const QString& pluginPID);

    bool CanCloseTab(unsigned int index) const override;
    void CloseTab(unsigned int index) override;
    void UpdateTabDragEnable() override;

    CMainWindowTitle* GetMainTitle() const { return m_pMainTitle; }

private:
    CMainWindowTitle* m_pMainTitle;
};

}  // namespace Corvane
