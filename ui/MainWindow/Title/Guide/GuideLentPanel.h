#pragma once

class QStackedWidget;

namespace Corvane {

class CResourceMgr;

// The main window's device-management panel lent to a guide's inner page
// stack: on its device tab, without its tab header and add-device-type node,
// while the main window shows a screenshot in its tab. Given back, on the
// tab it had, by Return() or at the latest by the destructor; a guide calls
// it before its own children are deleted, so the panel survives the dialog.
class CGuideLentPanel
{
public:
    explicit CGuideLentPanel(QStackedWidget* into);
    ~CGuideLentPanel();
    CGuideLentPanel(const CGuideLentPanel&) = delete;
    CGuideLentPanel& operator=(const CGuideLentPanel&) = delete;

    // Null when the registry had no panel to lend.
    CResourceMgr* Get() const { return m_pPanel; }
    void SetTab(int tab);
    void Return();

private:
    QStackedWidget* m_pStack;
    CResourceMgr* m_pPanel = nullptr;  // not owned
    int m_iOldTabIndex = 0;
    bool m_bReturned = false;
};

}  // namespace Corvane
