#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayToolBar.h"

#include <QEvent>
#include <QToolButton>

#include "CorvaGUIToolkit/Action.h"
#include "CorvaGUIToolkit/Menu.h"
#include "CorvaPlayWindow/ui/PlayWindow/LiveViewMenuMgr.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"

namespace {

using Live = CLiveViewMenuMgr;
using PlaybackKind = CorvaPlayWindow::PlaybackMenuParam;

constexpr int kToolButtonSide = 25;
constexpr int kFirstPlaybackPosition = 8;
constexpr int kInstantPlaybackID = 6;
constexpr int kRecordID = 2;
constexpr int kClipID = 9;

// The menu kind each layout id stands for: ids 0 to 7 live, 8 to 11 playback.
constexpr Live::LiveViewActionType kLiveKindOfID[kFirstPlaybackPosition] = {
    Live::ActionStopPreview, Live::ActionSnapshot, Live::ActionRecord,  Live::ActionWindowPTZ,
    Live::ActionVoiceTalk,   Live::ActionEZoom,    Live::ActionPlayback, Live::ActionRemoteConfig,
};
constexpr PlaybackKind::PlaybackActionType kPlaybackKindOfID[] = {PlaybackKind::Snapshot, PlaybackKind::Record,
                                                                  PlaybackKind::DigitalZoom, PlaybackKind::Download};

// Unlock 24, 26, 27, then door control 35 to 38; the first is the intercom's
// own unlock, the next two the two-door unlock.
constexpr Live::LiveViewActionType kDoorKinds[] = {
    Live::ActionIntercomUnlock,  Live::ActionUnlock,         Live::ActionUnlockType1,     Live::ActionDoorCommand1On,
    Live::ActionDoorCommand1Off, Live::ActionDoorCommand2On, Live::ActionDoorCommand2Off,
};

// Kinds 1 to 6, single frame forward before backward, then back to live view.
constexpr PlaybackKind::PlaybackActionType kTransportKinds[] = {
    PlaybackKind::ReversePlay, PlaybackKind::SequencePlay, PlaybackKind::Pause,
    PlaybackKind::Stop,        PlaybackKind::Fast,         PlaybackKind::Slow,
    PlaybackKind::PlaySingleFrame, PlaybackKind::ReverseSingleFrame, PlaybackKind::Preview,
};
enum TransportIndex
{
    kReverse = 0,
    kPlay,
    kPause,
    kStop,
    kFast,
    kSlow,
    kFrameForward,
    kFrameBackward,
    kBackToLive,
};

bool IsLivePosition(int position)
{
    return position < kFirstPlaybackPosition;
}

CorvaGUIToolkit::CAction* PlaybackAction(CorvaPlayWindow::CPlaybackMenuManager* menu,
                                         PlaybackKind::PlaybackActionType kind)
{
    return menu ? qobject_cast<CorvaGUIToolkit::CAction*>(menu->GetAction(kind)) : nullptr;
}

}  // namespace

CStreamPlayToolBar::CStreamPlayToolBar(CLiveViewMenuMgr* pLiveMenu,
                                       CorvaPlayWindow::CPlaybackMenuManager* pPlaybackMenu, QWidget* parent)
    : CPlayWndToolBar(parent), m_pLiveMenu(pLiveMenu), m_pPlaybackMenu(pPlaybackMenu)
{
    setObjectName(QStringLiteral("m_pStreamPlayToolBar"));
    CreateLiveViewButton();
    CreatePlaybackButton();
}

void CStreamPlayToolBar::SetToolbarConfig(const corvane::ToolbarStruct& struToolbar)
{
    m_struToolbar = struToolbar;
    CreateLiveViewButton();
    CreatePlaybackButton();
}

QToolButton* CStreamPlayToolBar::NewButton(CorvaGUIToolkit::CAction* action, Sizing sizing)
{
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    if (sizing == Sizing::Fixed) {
        button->setFixedSize(kToolButtonSide, kToolButtonSide);
    } else {
        button->setMinimumSize(kToolButtonSide, kToolButtonSide);
        button->setMaximumSize(kToolButtonSide, kToolButtonSide);
    }
    if (sizing == Sizing::LimitsWithFocus)
        button->setFocusPolicy(Qt::StrongFocus);
    action->SetLinkButton(button);
    button->installEventFilter(this);
    return button;
}

CorvaGUIToolkit::CAction* CStreamPlayToolBar::LayoutAction(int iPosition) const
{
    const int id = m_struToolbar.iButtonID[iPosition];
    if (IsLivePosition(iPosition)) {
        const bool known = id >= 0 && id < kFirstPlaybackPosition;
        return known && m_pLiveMenu ? m_pLiveMenu->GetAction(kLiveKindOfID[id]) : nullptr;
    }
    const bool known = id >= kFirstPlaybackPosition && id < kLayoutButtons;
    return known ? PlaybackAction(m_pPlaybackMenu, kPlaybackKindOfID[id - kFirstPlaybackPosition]) : nullptr;
}

void CStreamPlayToolBar::UpdateLayoutButton(int iPosition)
{
    LinkedButton& linked = m_layout[iPosition];
    if (!m_struToolbar.bVisible[iPosition]) {
        delete linked.button;
        linked.button = nullptr;
        return;
    }
    if (linked.button)
        return;
    CorvaGUIToolkit::CAction* action = LayoutAction(iPosition);
    if (!action)
        return;
    linked.action = action;
    linked.button = NewButton(action, Sizing::Limits);
    if (IsLivePosition(iPosition) && m_struToolbar.iButtonID[iPosition] == kInstantPlaybackID) {
        m_pRelayTimeMenu = m_pLiveMenu->GetPlaybackRelayTimeMenu();
        connect(linked.button, &QToolButton::clicked, this, &CStreamPlayToolBar::OnShowPlaybackRelayMenu);
    }
}

void CStreamPlayToolBar::CreateLiveViewButton()
{
    if (!m_pLiveMenu)
        return;
    for (int position = 0; position < kFirstPlaybackPosition; ++position)
        UpdateLayoutButton(position);
    if (!m_manualThermometry.button) {
        if (CorvaGUIToolkit::CAction* action = m_pLiveMenu->GetAction(Live::ActionManualThermometry)) {
            m_manualThermometry = {NewButton(action, Sizing::Fixed), action};
            m_pManualThermometryMenu = m_pLiveMenu->GetManualThermoemtryMenu();
            connect(m_manualThermometry.button, &QToolButton::clicked, this,
                    &CStreamPlayToolBar::OnShowManualThermometryMenu);
            action->setVisible(false);
        }
    }
    for (int i = 0; i < kDoorButtons; ++i) {
        if (m_doors[i].button)
            continue;
        if (CorvaGUIToolkit::CAction* action = m_pLiveMenu->GetAction(kDoorKinds[i]))
            m_doors[i] = {NewButton(action, Sizing::Fixed), action};
    }
}

void CStreamPlayToolBar::CreatePlaybackButton()
{
    if (!m_pPlaybackMenu)
        return;
    for (int i = 0; i < kTransportButtons; ++i) {
        if (m_transport[i].button)
            continue;
        if (CorvaGUIToolkit::CAction* action = PlaybackAction(m_pPlaybackMenu, kTransportKinds[i]))
            m_transport[i] = {NewButton(action, i == kBackToLive ? Sizing::Limits : Sizing::LimitsWithFocus), action};
    }
    for (int position = kFirstPlaybackPosition; position < kLayoutButtons; ++position)
        UpdateLayoutButton(position);
}

void CStreamPlayToolBar::HideAllBtns()
{
    auto hide = [](LinkedButton& linked) {
        if (linked.action)
            linked.action->setVisible(false);
    };
    for (LinkedButton& linked : m_layout)
        hide(linked);
    hide(m_manualThermometry);
    for (LinkedButton& linked : m_doors)
        hide(linked);
    for (LinkedButton& linked : m_transport)
        hide(linked);
}

void CStreamPlayToolBar::Take(LinkedButton& linked, QList<QWidget*>& side)
{
    if (!linked.button || !linked.action)
        return;
    linked.action->setVisible(true);
    side << linked.button;
}

void CStreamPlayToolBar::TakeLayoutButtons(int iFirst, int iLast, QList<QWidget*>& side)
{
    for (int position = iFirst; position <= iLast; ++position) {
        LinkedButton& linked = m_layout[position];
        if (linked.button && m_struToolbar.bVisible[position])
            side << linked.button;
        // The entry taken when the button was made comes back even once the
        // layout dropped the button.
        if (linked.action)
            linked.action->setVisible(true);
    }
}

bool CStreamPlayToolBar::DoorButtonShown(int iIndex) const
{
    if (iIndex == 0)
        return m_bUnlockDoorShown;
    return iIndex <= 2 ? m_bUnlockDoor2Shown : m_bDoorActionShown;
}

void CStreamPlayToolBar::SetPlayState(State enumState, bool bReverse)
{
    const State state = enumState == LiveView ? LiveView : Playback;
    if (state != m_enumState)
        HideExtend();
    QList<QWidget*> left;
    QList<QWidget*> right;
    HideAllBtns();
    if (state == Playback) {
        if (bReverse)
            Take(m_transport[kReverse], left);
        for (int index : {kPlay, kPause, kStop, kSlow, kFast, kFrameForward})
            Take(m_transport[index], left);
        if (bReverse)
            Take(m_transport[kFrameBackward], left);
        TakeLayoutButtons(kFirstPlaybackPosition, kLayoutButtons - 1, right);
        Take(m_transport[kBackToLive], right);
    } else {
        for (int i = 0; i < kDoorButtons; ++i) {
            Take(m_doors[i], left);
            if (m_doors[i].button && m_doors[i].action)
                m_doors[i].button->setVisible(DoorButtonShown(i));
        }
        TakeLayoutButtons(0, kFirstPlaybackPosition - 1, right);
        if (m_manualThermometry.button && m_manualThermometry.action) {
            right << m_manualThermometry.button;
            m_manualThermometry.action->setVisible(m_bManualThermometryShown);
        }
    }
    DeleteWidgets(right);
    DeleteWidgets(left);
    AddWidgets(LeftSide, left);
    AddWidgets(RightSide, right);
    LayoutAll();
    m_enumState = state;
}

void CStreamPlayToolBar::SetMannelRecordBtnVisible(bool bVisible)
{
    const int id = m_enumState == LiveView ? kRecordID : kClipID;
    for (int position = 0; position < kLayoutButtons; ++position) {
        if (m_struToolbar.iButtonID[position] == id && m_layout[position].button)
            m_layout[position].button->setVisible(bVisible);
    }
    LayoutAll();
}

void CStreamPlayToolBar::SetManualThermometryBtnVisible(bool bVisible)
{
    m_bManualThermometryShown = bVisible;
}

void CStreamPlayToolBar::SetManualThermometryBtnEnabled(bool /*bEnabled*/) {}

void CStreamPlayToolBar::SetUnlockDoorBtnVisible(bool bVisible)
{
    m_bUnlockDoorShown = bVisible;
    if (m_doors[0].button)
        m_doors[0].button->setVisible(bVisible);
    LayoutAll();
}

void CStreamPlayToolBar::SetUnlockDoor2BtnVisible(bool bVisible)
{
    m_bUnlockDoor2Shown = bVisible;
    for (int i = 1; i <= 2; ++i) {
        if (m_doors[i].button)
            m_doors[i].button->setVisible(bVisible);
    }
    LayoutAll();
}

void CStreamPlayToolBar::SetDoorActionBtnVisible(bool bVisible)
{
    m_bDoorActionShown = bVisible;
    for (int i = 3; i < kDoorButtons; ++i) {
        if (m_doors[i].button)
            m_doors[i].button->setVisible(bVisible);
    }
    LayoutAll();
}

void CStreamPlayToolBar::ShowMenuUnder(QToolButton* button, CorvaGUIToolkit::CMenu* menu)
{
    if (button && menu)
        menu->exec(button->mapToGlobal(QPoint(0, button->height() + 1)));
}

void CStreamPlayToolBar::OnShowPlaybackRelayMenu()
{
    for (int position = 0; position < kFirstPlaybackPosition; ++position) {
        if (m_struToolbar.iButtonID[position] == kInstantPlaybackID)
            ShowMenuUnder(m_layout[position].button, m_pRelayTimeMenu);
    }
}

void CStreamPlayToolBar::OnShowManualThermometryMenu()
{
    ShowMenuUnder(m_manualThermometry.button, m_pManualThermometryMenu);
}

bool CStreamPlayToolBar::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::MouseButtonPress)
        emit SignalToolButtonPressed();
    return CPlayWndToolBar::eventFilter(pWatched, pEvent);
}
