#include "ui/AlarmEvent/AlarmEvent.h"

#include "ui/MainWindow/MainWindowManager.h"

namespace Corvane {

namespace {

const char kAlarmEventFrameID[] = "AlarmEvent";
// The strip's height with the list folded, and the panel's with it unfolded.
constexpr int kFoldedHeight = 35;
constexpr int kRaisedHeight = 215;

}  // namespace

CAlarmEvent::CAlarmEvent(QWidget* parent)
    : QFrame(parent), CEmptyPage({kAlarmEventFrameID, "CAlarmEvent", QT_TRANSLATE_NOOP("CAlarmEvent", "Alarm Event"),
                                  QT_TRANSLATE_NOOP("CAlarmEvent", "Display the alarm event."),
                                  ":/Corvane/ControlPanel/Images/ControlPanel/AlarmEvent.png",
                                  ":/Corvane/Navigate/Images/Public/Component/Navigate/AlarmEvent.png", nullptr},
                                 this)
{
}

bool CAlarmEvent::ShowView()
{
    m_bRaised = false;
    // In a tab the panel fills the page stack, whatever height the strip had.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    emit SignalShowMaxSize();
    return true;
}

void CAlarmEvent::HideView()
{
    SetRaise(false);
    emit SignalCloseAlarmFromTab();
}

void CAlarmEvent::SetRaise(bool bRaised)
{
    m_bRaised = bRaised;
    setFixedHeight(bRaised ? kRaisedHeight : kFoldedHeight);
    emit SignalRaise(bRaised);
}

void CAlarmEvent::ShowFrameInTab()
{
    CMainWindowManager::Instance()->ShowFrame(GetFrameID(), QString());
}

}  // namespace Corvane
