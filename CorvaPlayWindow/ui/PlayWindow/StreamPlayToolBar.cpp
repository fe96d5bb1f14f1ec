#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayToolBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

#include "CorvaGUIToolkit/Action.h"
#include "CorvaPlayWindow/ui/PlayWindow/LiveViewMenuMgr.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"

namespace {

constexpr int kToolButtonSide = 25;
constexpr int kFirstPlaybackPosition = 8;
constexpr int kInstantPlaybackButtonID = 6;

// The menu kind a layout id stands for.
constexpr CLiveViewMenuMgr::LiveViewActionType kLiveKindOfID[kFirstPlaybackPosition] = {
    CLiveViewMenuMgr::ActionStopPreview, CLiveViewMenuMgr::ActionSnapshot,     CLiveViewMenuMgr::ActionRecord,
    CLiveViewMenuMgr::ActionWindowPTZ,   CLiveViewMenuMgr::ActionVoiceTalk,    CLiveViewMenuMgr::ActionEZoom,
    CLiveViewMenuMgr::ActionPlayback,    CLiveViewMenuMgr::ActionRemoteConfig,
};
using PlaybackKind = CorvaPlayWindow::PlaybackMenuParam;
constexpr PlaybackKind::PlaybackActionType
    kPlaybackKindOfID[corvane::ToolbarStruct::kButtonCount - kFirstPlaybackPosition] = {
        PlaybackKind::Snapshot, PlaybackKind::Record, PlaybackKind::DigitalZoom, PlaybackKind::Download};

bool IsLivePosition(int position)
{
    return position < kFirstPlaybackPosition;
}

QToolButton* NewToolButton(QAction* action, QWidget* bar)
{
    auto* button = new QToolButton(bar);
    button->setFixedSize(kToolButtonSide, kToolButtonSide);
    button->setAutoRaise(true);
    button->setDefaultAction(action);
    button->installEventFilter(bar);
    return button;
}

}  // namespace

CStreamPlayToolBar::CStreamPlayToolBar(CLiveViewMenuMgr* pLiveMenu,
                                       CorvaPlayWindow::CPlaybackMenuManager* pPlaybackMenu, QWidget* parent)
    : QFrame(parent), m_pLiveMenu(pLiveMenu), m_pPlaybackMenu(pPlaybackMenu)
{
    setObjectName(QStringLiteral("m_pStreamPlayToolBar"));
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(2, 0, 2, 0);
    m_pLayout->setSpacing(2);
    SetToolbarConfig(m_struToolbar);
}

void CStreamPlayToolBar::SetToolbarConfig(const corvane::ToolbarStruct& struToolbar)
{
    m_struToolbar = struToolbar;
    for (int position = 0; position < corvane::ToolbarStruct::kButtonCount; ++position) {
        if (!m_struToolbar.bVisible[position]) {
            delete m_pButtons[position];
            m_pButtons[position] = nullptr;
        } else {
            PositionButton(position);
        }
    }
    if (!m_pBackToLiveButton && m_pPlaybackMenu) {
        if (QAction* back = m_pPlaybackMenu->GetAction(PlaybackKind::Preview))
            m_pBackToLiveButton = NewToolButton(back, this);
    }
}

QAction* CStreamPlayToolBar::PositionAction(int iPosition) const
{
    const int id = m_struToolbar.iButtonID[iPosition];
    if (IsLivePosition(iPosition)) {
        const bool known = id >= 0 && id < kFirstPlaybackPosition;
        return known && m_pLiveMenu ? m_pLiveMenu->GetAction(kLiveKindOfID[id]) : nullptr;
    }
    const bool known = id >= kFirstPlaybackPosition && id < corvane::ToolbarStruct::kButtonCount;
    return known && m_pPlaybackMenu ? m_pPlaybackMenu->GetAction(kPlaybackKindOfID[id - kFirstPlaybackPosition])
                                    : nullptr;
}

QToolButton* CStreamPlayToolBar::PositionButton(int iPosition)
{
    if (m_pButtons[iPosition])
        return m_pButtons[iPosition];
    QAction* action = PositionAction(iPosition);
    if (!action)
        return nullptr;
    m_pButtons[iPosition] = NewToolButton(action, this);
    // The instant-playback entry holds the relay times: a click offers them.
    if (IsLivePosition(iPosition) && m_struToolbar.iButtonID[iPosition] == kInstantPlaybackButtonID)
        m_pButtons[iPosition]->setPopupMode(QToolButton::InstantPopup);
    return m_pButtons[iPosition];
}

void CStreamPlayToolBar::ClearRow()
{
    while (QLayoutItem* item = m_pLayout->takeAt(0))
        delete item;
    for (QToolButton* button : findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
        button->hide();
}

void CStreamPlayToolBar::SetPlayState(State enumState, bool /*bReverse*/)
{
    ClearRow();
    m_pLayout->addStretch();
    const bool live = enumState == LiveView;
    for (int position = 0; position < corvane::ToolbarStruct::kButtonCount; ++position) {
        QToolButton* button = m_pButtons[position];
        if (IsLivePosition(position) != live || !button || !m_struToolbar.bVisible[position])
            continue;
        button->defaultAction()->setVisible(true);
        m_pLayout->addWidget(button);
        button->show();
    }
    if (!live && m_pBackToLiveButton) {
        m_pBackToLiveButton->defaultAction()->setVisible(true);
        m_pLayout->addWidget(m_pBackToLiveButton);
        m_pBackToLiveButton->show();
    }
    m_enumState = live ? LiveView : Playback;
}

void CStreamPlayToolBar::SetMannelRecordBtnVisible(bool bVisible)
{
    constexpr int kRecordButtonID = 2;
    constexpr int kClipButtonID = 9;
    const int id = m_enumState == LiveView ? kRecordButtonID : kClipButtonID;
    for (int position = 0; position < corvane::ToolbarStruct::kButtonCount; ++position) {
        if (m_struToolbar.iButtonID[position] == id && m_pButtons[position])
            m_pButtons[position]->setVisible(bVisible);
    }
}

// The manual-thermometry, unlock and door buttons are not built by this form.
void CStreamPlayToolBar::SetManualThermometryBtnVisible(bool /*bVisible*/) {}

void CStreamPlayToolBar::SetManualThermometryBtnEnabled(bool /*bEnabled*/) {}

void CStreamPlayToolBar::SetUnlockDoorBtnVisible(bool /*bVisible*/) {}

void CStreamPlayToolBar::SetUnlockDoor2BtnVisible(bool /*bVisible*/) {}

void CStreamPlayToolBar::SetDoorActionBtnVisible(bool /*bVisible*/) {}

bool CStreamPlayToolBar::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::MouseButtonPress)
        emit SignalToolButtonPressed();
    return QFrame::eventFilter(pWatched, pEvent);
}
