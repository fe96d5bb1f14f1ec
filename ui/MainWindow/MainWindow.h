#pragma once

#include <QWidget>

#include "ui/CorvaApplication/CORVAString.h"

class QLabel;
class QTabWidget;

namespace Corvane {

// The client's top-level main window, titled with the application's name.
// After the first show it opens its start-up page, the control panel's home
// page; closing it (with the right to close the software and the operator's
// consent) ends the event loop, and the shutdown runs after that. The drag
// frames, title bars, alarm strip and the saved window layout come with the
// rest of the main window's subsystem. GUI thread.
class CMainWindow : public QWidget, public CCORVAString
{
    Q_OBJECT

public:
    static constexpr int kDefaultWidth = 1024;
    static constexpr int kDefaultHeight = 768;

    explicit CMainWindow(QWidget* parent = nullptr);
    ~CMainWindow() override;

    // Once, right after the first show().
    void InitTabOnceAfterShow();
    QTabWidget* GetTabWidget() const { return m_pTabWidget; }

public slots:
    // Hides the window, ends the event loop after the current event and logs
    // the user out.
    void OnCloseWindowImmediately();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* MakeControlPanelPage();
    void MoveToScreenCentre();

    QTabWidget* m_pTabWidget = nullptr;
    bool m_bTabsInitialised = false;
};

}  // namespace Corvane
