// Building the live-view menu and telling its chosen actions apart. The menu
// is built once; afterwards only the siren, lock, full-screen and Config
// entries come and go, everything else changes look and state in place.
#include "CorvaPlayWindow/ui/PlayWindow/LiveViewMenuMgr.h"

#include <QMetaType>
#include <QPoint>
#include <QWidget>

#include "CorvaGUIToolkit/Action.h"
#include "CorvaGUIToolkit/Menu.h"
#include "CorvaPlayWindow/ui/PlayWindow/LiveViewMenuMgrLooks.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

using corvane::loggers::kPlayWindow;

// The menu's pictures are compiled into this static library, whose resources
// are registered only when something refers to them.
static void InitLiveViewMenuResources()
{
    Q_INIT_RESOURCE(LiveViewMenuMgr);
}

CLiveViewMenuMgr::CLiveViewMenuMgr(QWidget* parent) : QObject(parent), m_pParent(parent)
{
    static const bool s_bResourcesRegistered = (InitLiveViewMenuResources(), true);
    Q_UNUSED(s_bResourcesRegistered);
    qRegisterMetaType<CLiveViewMenuMgr::LiveViewActionType>("CLiveViewMenuMgr::LiveViewActionType");
    qRegisterMetaType<CLiveViewMenuMgr::CheckActionType>("CLiveViewMenuMgr::CheckActionType");
    qRegisterMetaType<CLiveViewMenuMgr::ManualThermomrtryActionType>("CLiveViewMenuMgr::ManualThermomrtryActionType");
    if (!parent) {
        FOUNDRY_LOG_ERROR(kPlayWindow, "Live-view menu made without a window; it owns its menus itself.");
    }
}

// Menus and actions are children of the parent window, which deletes them;
// without a window the manager keeps them and deletes them here.
CLiveViewMenuMgr::~CLiveViewMenuMgr()
{
    if (!m_pParent) {
        delete m_pConfigMenu;
        delete m_pRelayTimeMenu;
        delete m_pSnapshotMenu;
        delete m_pMainMenu;
    }
}

QObject* CLiveViewMenuMgr::ActionOwner()
{
    return m_pParent ? static_cast<QObject*>(m_pParent) : this;
}

void CLiveViewMenuMgr::CreateMenu(QList<CLiveViewMenuMgr::LiveViewActionType> listActionType)
{
    m_bPlayback = listActionType.contains(ActionPlayback);
    m_bManualThermometry = listActionType.contains(ActionManualThermometry);
    if (listActionType.isEmpty()) {
        m_bEmptyList = true;
        return;
    }
    if (m_bPlayback && !m_pRelayTimeMenu) {
        CreateRelayTimeMenu();
    }
    if (!m_pSnapshotMenu && listActionType.contains(ActionOtherSnapshot)) {
        CreateSnapshotMenu();
    }
    if (m_pMainMenu) {
        return;
    }
    m_pMainMenu = new CorvaGUIToolkit::CMenu(m_pParent);
    BuildMainMenu(listActionType);
}

void CLiveViewMenuMgr::CreateRelayTimeMenu()
{
    m_pRelayTimeMenu = new CorvaGUIToolkit::CMenu(m_pParent);
    for (int i = 0; i < live_view_menu::RelayTimeCount(); ++i) {
        CorvaGUIToolkit::CAction* action =
            live_view_menu::NewAction(live_view_menu::RelayTimeText(i), nullptr, ActionOwner());
        connect(action, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
        m_pRelayTimeMenu->addAction(action);
        m_listRelayTimeActions.append(action);
    }
}

void CLiveViewMenuMgr::CreateSnapshotMenu()
{
    m_pSnapshotMenu = new CorvaGUIToolkit::CMenu(m_pParent);
    for (LiveViewActionType kind : {ActionEmailSnapshot, ActionCustomSnapshot}) {
        CorvaGUIToolkit::CAction* action = live_view_menu::NewBuiltAction(kind, ActionOwner());
        connect(action, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
        m_pSnapshotMenu->addAction(action);
        m_pActions[kind] = action;
    }
}

void CLiveViewMenuMgr::AddMainMenuAction(LiveViewActionType enumActionType, bool bEnabled)
{
    CorvaGUIToolkit::CAction* action = live_view_menu::NewBuiltAction(enumActionType, ActionOwner());
    action->setEnabled(bEnabled);
    connect(action, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
    m_pMainMenu->addAction(action);
    m_pActions[enumActionType] = action;
}

// The order of the entries is fixed, whatever the order of the wanted list.
void CLiveViewMenuMgr::BuildMainMenu(const QList<LiveViewActionType>& listActionType)
{
    auto addEach = [&](std::initializer_list<LiveViewActionType> kinds, bool bEnabled) {
        bool bAdded = false;
        for (LiveViewActionType kind : kinds) {
            if (listActionType.contains(kind)) {
                AddMainMenuAction(kind, bEnabled);
                bAdded = true;
            }
        }
        return bAdded;
    };

    if (listActionType.contains(ActionSiren)) {
        // Shown only once the window knows the device has a siren (AddSirenAction).
        CorvaGUIToolkit::CAction* siren = live_view_menu::NewBuiltAction(ActionSiren, ActionOwner());
        siren->setCheckable(true);
        connect(siren, &QAction::toggled, this, &CLiveViewMenuMgr::OnActionToggled);
        m_pActions[ActionSiren] = siren;
        m_pMainMenu->addSeparator();
    }
    if (addEach({ActionStopPreview}, false)) {
        m_pMainMenu->addSeparator();
    }
    bool bCaptureGroup = addEach({ActionSnapshot}, false);
    if (m_pSnapshotMenu) {
        const live_view_menu::BuiltLook& look = live_view_menu::OtherSnapshotLook();
        CorvaGUIToolkit::CAction* otherSnapshot = live_view_menu::NewAction(look.text, look.icon, ActionOwner());
        otherSnapshot->setMenu(m_pSnapshotMenu);
        m_pMainMenu->addAction(otherSnapshot);
        bCaptureGroup = true;
    }
    bCaptureGroup = addEach({ActionRecord, ActionWindowPTZ, ActionEZoom, ActionTrack}, false) || bCaptureGroup;
    if (m_bPlayback && m_pRelayTimeMenu) {
        CorvaGUIToolkit::CAction* playback = live_view_menu::NewBuiltAction(ActionPlayback, ActionOwner());
        playback->setMenu(m_pRelayTimeMenu);
        m_pMainMenu->addAction(playback);
        m_pActions[ActionPlayback] = playback;
        m_pMainMenu->addSeparator();
    } else if (bCaptureGroup) {
        m_pMainMenu->addSeparator();
    }
    if (addEach({ActionSound}, false)) {
        m_pMainMenu->addSeparator();
    }
    const bool bDeviceGroup = addEach({ActionCameraState, ActionRemoteConfig, ActionVCAConfig, ActionSyncTime}, false);
    addEach({ActionFishEyeExpansion, ActionBallLinkage}, true);
    if (bDeviceGroup) {
        m_pMainMenu->addSeparator();
    }
    if (m_pFullScreenAction) {
        m_pMainMenu->addAction(m_pFullScreenAction);
    }
}

void CLiveViewMenuMgr::ShowMenu(const QPoint& globalPos, bool)
{
    if (!m_pMainMenu || m_bEmptyList) {
        return;
    }
    CorvaGUIToolkit::CAction* track = m_pActions[ActionTrack];
    if (track && track->isVisible()) {
        // The controller refreshes the track and panoramic entries before they show.
        emit SignalMenuShow();
    }
    m_pMainMenu->exec(globalPos);
}

CorvaGUIToolkit::CAction* CLiveViewMenuMgr::GetAction(LiveViewActionType enumActionType) const
{
    if (enumActionType < ActionNone || enumActionType >= kActionKindCount) {
        FOUNDRY_LOG_ERROR(kPlayWindow, "Unknown live-view menu action kind %d asked for.",
                          static_cast<int>(enumActionType));
        return nullptr;
    }
    if ((enumActionType == ActionPlayback && !m_bPlayback) ||
        (enumActionType == ActionManualThermometry && !m_bManualThermometry)) {
        return nullptr;
    }
    return m_pActions[enumActionType];
}

void CLiveViewMenuMgr::SetActionEnable(LiveViewActionType enumActionType, bool bEnable)
{
    if (CorvaGUIToolkit::CAction* action = GetAction(enumActionType)) {
        action->setEnabled(bEnable);
    }
}

void CLiveViewMenuMgr::SetActionVisiable(LiveViewActionType enumActionType, bool bVisiable)
{
    if (CorvaGUIToolkit::CAction* action = GetAction(enumActionType)) {
        action->setVisible(bVisiable);
    }
}

bool CLiveViewMenuMgr::GetActionState(LiveViewActionType enumActionType) const
{
    if (enumActionType != ActionWindowPTZ && enumActionType != ActionEZoom) {
        return false;
    }
    const CorvaGUIToolkit::CAction* action = m_pActions[enumActionType];
    return action && action->data().toBool();
}

CorvaGUIToolkit::CMenu* CLiveViewMenuMgr::GetPlaybackRelayTimeMenu() const
{
    return m_bPlayback ? m_pRelayTimeMenu : nullptr;
}

// This menu builds no manual-thermometry or voice-channel sub-menu and no
// door-control holder entry; hosts that ask get none.

CorvaGUIToolkit::CMenu* CLiveViewMenuMgr::GetManualThermoemtryMenu() const
{
    return nullptr;
}

CorvaGUIToolkit::CMenu* CLiveViewMenuMgr::GetVoiceTalkChannelMenu() const
{
    return nullptr;
}

CorvaGUIToolkit::CAction* CLiveViewMenuMgr::GetDoorAction() const
{
    return nullptr;
}

void CLiveViewMenuMgr::SetStreamStateActionName(const QString& strName)
{
    if (CorvaGUIToolkit::CAction* action = m_pActions[ActionCameraState]) {
        action->setText(strName);
    }
}

void CLiveViewMenuMgr::SetGotoPlaybackActionName(const QString& strName)
{
    if (CorvaGUIToolkit::CAction* action = m_pActions[ActionPlayback]) {
        action->setText(strName);
    }
}

void CLiveViewMenuMgr::SetFullScreenAction(CorvaGUIToolkit::CAction* pAction)
{
    if (!m_pMainMenu) {
        m_pFullScreenAction = pAction;
        return;
    }
    if (m_pFullScreenAction) {
        m_pMainMenu->removeAction(m_pFullScreenAction);
    }
    m_pFullScreenAction = pAction;
    if (pAction) {
        m_pMainMenu->addAction(pAction);
    }
}

bool CLiveViewMenuMgr::MenuHolds(const CorvaGUIToolkit::CAction* pAction) const
{
    const QList<QAction*> entries = m_pMainMenu->actions();
    for (QAction* entry : entries) {
        if (qobject_cast<CorvaGUIToolkit::CAction*>(entry) == pAction) {
            return true;
        }
    }
    return false;
}

// Separators are plain actions: the action goes before the first real entry,
// and nowhere when the menu holds none.
void CLiveViewMenuMgr::InsertBeforeFirstAction(CorvaGUIToolkit::CAction* pAction)
{
    if (!m_pMainMenu || !pAction || MenuHolds(pAction)) {
        return;
    }
    const QList<QAction*> entries = m_pMainMenu->actions();
    for (QAction* entry : entries) {
        if (qobject_cast<CorvaGUIToolkit::CAction*>(entry)) {
            m_pMainMenu->insertAction(entry, pAction);
            return;
        }
    }
}

void CLiveViewMenuMgr::RemoveFromMenu(CorvaGUIToolkit::CAction* pAction)
{
    if (m_pMainMenu && pAction && MenuHolds(pAction)) {
        m_pMainMenu->removeAction(pAction);
    }
}

void CLiveViewMenuMgr::AddSirenAction()
{
    InsertBeforeFirstAction(m_pActions[ActionSiren]);
}

void CLiveViewMenuMgr::RemoveSirenAction()
{
    RemoveFromMenu(m_pActions[ActionSiren]);
}

void CLiveViewMenuMgr::AddElecLockerAction()
{
    InsertBeforeFirstAction(m_pActions[ActionElecLocker]);
}

void CLiveViewMenuMgr::RemoveElecLockerAction()
{
    RemoveFromMenu(m_pActions[ActionElecLocker]);
}

void CLiveViewMenuMgr::SetProxyWebConfigEnabled(bool bEnabled)
{
    CorvaGUIToolkit::CAction* config = m_pActions[ActionRemoteConfig];
    if (!config) {
        return;
    }
    // Disconnecting first keeps exactly one connection however often this runs.
    disconnect(config, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
    if (!bEnabled) {
        delete m_pConfigMenu;  // the Config action forgets a deleted menu
        m_pConfigMenu = nullptr;
        connect(config, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
        return;
    }
    if (!m_pConfigMenu) {
        m_pConfigMenu = new CorvaGUIToolkit::CMenu(m_pParent);
        config->setMenu(m_pConfigMenu);
    }
    CorvaGUIToolkit::CAction*& advanced = m_pActions[ActionAdvancedConfig];
    if (!advanced) {
        advanced = live_view_menu::NewBuiltAction(ActionAdvancedConfig, ActionOwner());
        connect(advanced, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
    }
    m_pConfigMenu->addAction(advanced);
}

// Neither a voice-channel sub-menu nor check entries are built here, so these
// calls have nothing to act on.
void CLiveViewMenuMgr::SetVoiceTalkMenu(unsigned int) {}

void CLiveViewMenuMgr::ChangeVoiceTalkMenu(bool) {}

void CLiveViewMenuMgr::InitFireInfoEnable(bool) {}

void CLiveViewMenuMgr::SetFullScreenState(bool bFullScreen)
{
    m_bFullScreen = bFullScreen;
}

void CLiveViewMenuMgr::SetClientLanguageType(int iLanguageType)
{
    m_iClientLanguageType = iLanguageType;
}

bool CLiveViewMenuMgr::IsShowManualThermometry() const
{
    return m_bShowManualThermometry;
}

bool CLiveViewMenuMgr::GetShowManualThermomtryData() const
{
    return m_bShowManualThermometryData;
}
