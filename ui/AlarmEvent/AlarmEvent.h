#pragma once

#include <QFrame>

#include "ui/MainWindow/EmptyPage.h"

namespace Corvane {

// The alarm panel, a page that is its own view: the main window shows it as
// the alarm strip at its bottom, floating above it while the alarm list is
// unfolded (raised), or in a tab. Until the alarm panel joins the client the
// list is empty and only the page's name shows. GUI thread.
class CAlarmEvent : public QFrame, public CEmptyPage
{
    Q_OBJECT

public:
    explicit CAlarmEvent(QWidget* parent = nullptr);

    // The panel goes into a tab: it is shown at full size there.
    bool ShowView() override;
    // The tab is closed: the list folds and the panel goes back to the strip.
    void HideView() override;

    // True while the alarm list is unfolded.
    bool IsRaise() const { return m_bRaised; }
    // Unfolds or folds the alarm list.
    void SetRaise(bool bRaised);
    // Opens the panel's own page as a tab.
    void ShowFrameInTab();

signals:
    void SignalRaise(bool bRaised);
    void SignalShowMaxSize();
    void SignalCloseAlarmFromTab();
    void SignalShowActiveStatus();
    // Re-emitted for the panel's parts: the main frame was minimised, the main window shown.
    void SignalShowMinSize();
    void SignalMainWindowShow();

private:
    bool m_bRaised = false;
};

}  // namespace Corvane
