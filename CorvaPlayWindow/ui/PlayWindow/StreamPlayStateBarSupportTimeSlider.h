#pragma once

#include <ctime>

#include <QDate>
#include <QFrame>

#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayToolBar.h"

class CLiveViewMenuMgr;
class QMouseEvent;
class QSlider;
class QVBoxLayout;

namespace CorvaPlayWindow {

class CInstantPlaybackDisplayWnd;
class CPlaybackMenuManager;

// The bar along a video window's bottom edge: a time slider over the tool
// buttons. In live view only the buttons show; in instant playback the
// slider shows above them, spans the window's playback range and follows the
// played time. The bar tells the window the height it needs; the window
// places it. This form's slider is a plain slider over the range: it shows no
// record segments and a click on it moves nothing.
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
    // The played time the slider shows; within the range.
    void SetPlayTime(std::time_t tmPlay);
    void SetExitState();

    void SetToolbarConfig(const corvane::ToolbarStruct& struToolbar);
    void SetMannelRecordBtnVisible(bool bVisible);
    void SetManualThermometryBtnVisible(bool bVisible);
    void SetManualThermometryBtnEnabled(bool bEnabled);
    void SetUnlockDoorBtnVisible(bool bVisible);
    void SetUnlockDoor2BtnVisible(bool bVisible);
    void SetDoorActionBtnVisible(bool bVisible);

    CStreamPlayToolBar* GetToolBar() const { return m_pToolBar; }
    QSlider* GetTimeSlider() const { return m_pTimeSlider; }

signals:
    void SignalChangedToolBarHeight(int iChangedHeight);
    void SignalToolButtonPressed();
    void SignalToolBarHide();
    void SignalMouseMove();
    void SignalMouseLeave();
    void SignalToolBarClicked(QMouseEvent* pEvent);

protected:
    void hideEvent(QHideEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    QVBoxLayout* m_pLayout = nullptr;
    QSlider* m_pTimeSlider = nullptr;
    CStreamPlayToolBar* m_pToolBar = nullptr;
    CStreamPlayToolBar::State m_enumState = CStreamPlayToolBar::LiveView;
    bool m_bExit = false;
    // The first day of the slider's range; the slider counts seconds from it.
    QDate m_dateFrom;
};

}  // namespace CorvaPlayWindow
