#pragma once

#include <ctime>

#include <QDate>
#include <QFrame>

#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayToolBar.h"

class CLiveViewMenuMgr;
class QMouseEvent;
class QVBoxLayout;

namespace CorvaGUIToolkit {
class CMultiTimeSlider;
}

namespace CorvaPlayWindow {

class CInstantPlaybackController;
class CInstantPlaybackDisplayWnd;
class CPlaybackMenuManager;

// The bar along a video window's bottom edge: a time slider over the tool
// buttons. In live view only the buttons show; in instant playback the
// slider shows above them with the camera's recorded segments, follows the
// played time and moves the playback to a clicked time. The bar tells the
// window the height it needs; the window places it.
class CStreamPlayStateBarSupportTimeSlider : public QFrame
{
    Q_OBJECT

public:
    CStreamPlayStateBarSupportTimeSlider(CLiveViewMenuMgr* pLiveMenu, CPlaybackMenuManager* pPlaybackMenu,
                                         CInstantPlaybackDisplayWnd* pDisplay, QWidget* parent);

    // Ignored once SetExitState was called; emits SignalChangedToolBarHeight.
    void SetPlayState(const CStreamPlayToolBar::State& enumState, bool bReverse);
    CStreamPlayToolBar::State GetPlayState() const { return m_enumState; }
    // Live view: 26 when the client shows play-window tool bars, else 0;
    // playback: 50, else 24.
    int GetChangedHeight() const;
    bool IsMouseEnterExtend() const;
    void ChangeTimeSliderRange(const QDate& dateFrom, const QDate& dateTo);
    void SetExitState();

    void SetToolbarConfig(const corvane::ToolbarStruct& struToolbar);
    void SetMannelRecordBtnVisible(bool bVisible);
    void SetManualThermometryBtnVisible(bool bVisible);
    void SetManualThermometryBtnEnabled(bool bEnabled);
    void SetUnlockDoorBtnVisible(bool bVisible);
    void SetUnlockDoor2BtnVisible(bool bVisible);
    void SetDoorActionBtnVisible(bool bVisible);

    CStreamPlayToolBar* GetToolBar() const { return m_pToolBar; }
    CorvaGUIToolkit::CMultiTimeSlider* GetTimeSlider() const { return m_pTimeSlider; }

signals:
    void SignalChangedToolBarHeight(int iChangedHeight);
    void SignalToolButtonPressed();
    void SignalToolBarHide();
    void SignalMouseMove();
    void SignalMouseLeave();
    void SignalToolBarClicked(QMouseEvent* pEvent);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private slots:
    void OnUpdateTimeSlider(time_t tmPlay);
    void OnStopPlayBack();
    void OnTimeSliderClicked(time_t tmClicked);
    void OnPhasePlaybackFile();

private:
    QVBoxLayout* m_pLayout = nullptr;
    CorvaGUIToolkit::CMultiTimeSlider* m_pTimeSlider = nullptr;
    CStreamPlayToolBar* m_pToolBar = nullptr;
    CStreamPlayToolBar::State m_enumState = CStreamPlayToolBar::LiveView;
    // The next played time re-centres the slider.
    bool m_bFirstUpdate = true;
    bool m_bExit = false;
    CInstantPlaybackController* m_pController = nullptr;
};

}  // namespace CorvaPlayWindow
