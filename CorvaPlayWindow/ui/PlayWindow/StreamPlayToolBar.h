#pragma once

#include <QList>

#include "CorvaGUIToolkit/PlayWndToolBar.h"
#include "logical/PublicInterface/ToolbarStruct.h"

class CLiveViewMenuMgr;
class QToolButton;

namespace CorvaGUIToolkit {
class CAction;
class CMenu;
}  // namespace CorvaGUIToolkit

namespace CorvaPlayWindow {
class CPlaybackMenuManager;
}

// The row of tool buttons at the bottom of a video window. It has no actions
// of its own: each button is linked to an action of the live-view or the
// playback menu and shows and triggers that action, so a button and its menu
// entry always agree. The user's layout decides which of the optional
// buttons exist and in which order; the transport, unlock, door and
// manual-thermometry buttons exist whenever their action does.
class CStreamPlayToolBar : public CorvaGUIToolkit::CPlayWndToolBar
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
    // Rebuilds both sides with the live or the playback set; reverse: the
    // played source plays backwards too.
    void SetPlayState(State enumState, bool bReverse);
    State GetPlayState() const { return m_enumState; }
    // Every action the bar has taken goes invisible, in the menus as well.
    void HideAllBtns();
    // The recording button in live view, the clipping button in playback:
    // the button only, not its action.
    void SetMannelRecordBtnVisible(bool bVisible);
    // Applied at the next live SetPlayState.
    void SetManualThermometryBtnVisible(bool bVisible);
    void SetManualThermometryBtnEnabled(bool bEnabled);
    void SetUnlockDoorBtnVisible(bool bVisible);
    void SetUnlockDoor2BtnVisible(bool bVisible);
    void SetDoorActionBtnVisible(bool bVisible);

signals:
    void SignalToolButtonPressed();

public slots:
    void OnShowPlaybackRelayMenu();
    void OnShowManualThermometryMenu();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // A button and the action it stands for; the action stays known when a
    // layout change deletes the button.
    struct LinkedButton
    {
        QToolButton* button = nullptr;
        CorvaGUIToolkit::CAction* action = nullptr;
    };
    enum
    {
        kLayoutButtons = corvane::ToolbarStruct::kButtonCount,
        kDoorButtons = 7,       // unlock 24, 26, 27, door control 35 to 38
        kTransportButtons = 9,  // playback kinds 1 to 6, 8, 7, then 28
    };

    void CreateLiveViewButton();
    void CreatePlaybackButton();
    // Creates or deletes the position's button as its visibility says.
    void UpdateLayoutButton(int iPosition);
    CorvaGUIToolkit::CAction* LayoutAction(int iPosition) const;
    // Layout and transport buttons are sized by their limits, the others fixed;
    // the transport buttons but "Preview" take strong focus.
    enum class Sizing
    {
        Fixed,
        Limits,
        LimitsWithFocus,
    };
    QToolButton* NewButton(CorvaGUIToolkit::CAction* action, Sizing sizing);
    // The button goes on the list when it and its action exist; its action
    // is made visible.
    void Take(LinkedButton& linked, QList<QWidget*>& side);
    void TakeLayoutButtons(int iFirst, int iLast, QList<QWidget*>& side);
    bool DoorButtonShown(int iIndex) const;
    void ShowMenuUnder(QToolButton* button, CorvaGUIToolkit::CMenu* menu);

    State m_enumState = LiveView;
    corvane::ToolbarStruct m_struToolbar;
    LinkedButton m_layout[kLayoutButtons];
    LinkedButton m_manualThermometry;
    LinkedButton m_doors[kDoorButtons];
    LinkedButton m_transport[kTransportButtons];
    CorvaGUIToolkit::CMenu* m_pRelayTimeMenu = nullptr;
    CorvaGUIToolkit::CMenu* m_pManualThermometryMenu = nullptr;
    CLiveViewMenuMgr* m_pLiveMenu = nullptr;
    CorvaPlayWindow::CPlaybackMenuManager* m_pPlaybackMenu = nullptr;
    bool m_bManualThermometryShown = false;
    bool m_bUnlockDoorShown = false;
    bool m_bDoorActionShown = false;
    bool m_bUnlockDoor2Shown = false;
};
