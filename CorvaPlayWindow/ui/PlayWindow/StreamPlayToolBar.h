#pragma once

#include <QFrame>
#include <QList>

#include "logical/PublicInterface/ToolbarStruct.h"

class CLiveViewMenuMgr;
class QHBoxLayout;
class QToolButton;

namespace CorvaPlayWindow {
class CPlaybackMenuManager;
}

// The row of tool buttons at the bottom of a video window. It has no actions
// of its own: each button stands for an action of the live-view or the
// playback menu and shows and triggers that action, so a button and its menu
// entry always agree. This form shows the buttons of the user's layout in
// its order; the door, unlock and manual-thermometry buttons and the
// playback transport buttons are not built yet.
class CStreamPlayToolBar : public QFrame
{
    Q_OBJECT

public:
    enum State
    {
        LiveView = 0,
        Playback = 1,  // any non-zero value selects the playback set
    };

    CStreamPlayToolBar(CLiveViewMenuMgr* pLiveMenu, CorvaPlayWindow::CPlaybackMenuManager* pPlaybackMenu,
                       QWidget* parent);

    // The new layout reaches the screen at the next SetPlayState.
    void SetToolbarConfig(const corvane::ToolbarStruct& struToolbar);
    // Lays out the live or the playback set; reverse is not used by this form.
    void SetPlayState(State enumState, bool bReverse);
    State GetPlayState() const { return m_enumState; }
    // The recording button in live view, the clipping button in playback.
    void SetMannelRecordBtnVisible(bool bVisible);
    void SetManualThermometryBtnVisible(bool bVisible);
    void SetManualThermometryBtnEnabled(bool bEnabled);
    void SetUnlockDoorBtnVisible(bool bVisible);
    void SetUnlockDoor2BtnVisible(bool bVisible);
    void SetDoorActionBtnVisible(bool bVisible);
    bool IsMouseEnterExtend() const { return false; }

signals:
    void SignalToolButtonPressed();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // The button of the layout position, made when its action exists.
    QToolButton* PositionButton(int iPosition);
    QAction* PositionAction(int iPosition) const;
    void ClearRow();

    CLiveViewMenuMgr* m_pLiveMenu = nullptr;
    CorvaPlayWindow::CPlaybackMenuManager* m_pPlaybackMenu = nullptr;
    corvane::ToolbarStruct m_struToolbar;
    State m_enumState = LiveView;
    QHBoxLayout* m_pLayout = nullptr;
    QToolButton* m_pButtons[corvane::ToolbarStruct::kButtonCount] = {};
    QToolButton* m_pBackToLiveButton = nullptr;
};
