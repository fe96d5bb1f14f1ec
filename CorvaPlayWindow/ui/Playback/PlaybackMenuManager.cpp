#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"

#include <QCoreApplication>
#include <QCursor>
#include <QIcon>

#include "CorvaGUIToolkit/Action.h"
#include "CorvaPlayWindow/controller/Playback/PlaybackAbilityParam.h"
#include "CorvaPlayWindow/ui/Playback/ConvertPlaybackMenuWidget.h"
#include "CorvaPlayWindow/ui/Playback/PrecisePositionMenuWidget.h"

namespace CorvaPlayWindow {

namespace {

using ActionType = PlaybackMenuParam::PlaybackActionType;

// Menu text and icon of an action type; types without text are set up by
// their state setter after they are made.
struct PlaybackActionLook
{
    ActionType type;
    const char* text;
    const char* icon;
};

constexpr PlaybackActionLook kPlaybackActionLooks[] = {
    {PlaybackMenuParam::ReversePlay, QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Reverse Play"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/ReversePlaySmall.png"},
    {PlaybackMenuParam::SequencePlay, QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Sequence Play"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/PlaySmall.png"},
    {PlaybackMenuParam::Pause, QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Pause"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/PauseSmall.png"},
    {PlaybackMenuParam::Stop, QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Stop"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/StopSmall.png"},
    {PlaybackMenuParam::Fast, QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Fast"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/PlayFast.png"},
    {PlaybackMenuParam::Slow, QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Slow"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/PlaySlow.png"},
    {PlaybackMenuParam::ReverseSingleFrame,
     QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Reverse Single Frame"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/ReverseFrame.png"},
    {PlaybackMenuParam::PlaySingleFrame,
     QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Play Single Frame"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/ForwardPlay.png"},
    {PlaybackMenuParam::DigitalZoom, nullptr, ":/Corvane/Toolbar/Images/Public/Control/Toolbar/EZoom.png"},
    {PlaybackMenuParam::TagControl, QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Tag Control"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/ShowTagToolBar.png"},
    {PlaybackMenuParam::QuickAddTag, QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Quick Add Tag"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/QuickAddTag.png"},
    {PlaybackMenuParam::CustomAddTag, QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Custom Add Tag"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/CustomAddTag.png"},
    {PlaybackMenuParam::EditTag, QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Edit Tag"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/See.png"},
    {PlaybackMenuParam::ConvertPlay, QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Convert Play"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/ConvertPlay.png"},
    {PlaybackMenuParam::PrecisePosition, QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Precise Position"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/PrecisePosition.png"},
    {PlaybackMenuParam::Snapshot, QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Snapshot"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/SnapshotSmall.png"},
    {PlaybackMenuParam::OtherSnapshot, QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Other Snapshot"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/SnapshotCustom.png"},
    {PlaybackMenuParam::EmailSnapshot, QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Email Snapshot"),
     nullptr},
    {PlaybackMenuParam::CustomSnapshot, QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Custom Snapshot"),
     nullptr},
    {PlaybackMenuParam::Record, nullptr, nullptr},
    {PlaybackMenuParam::Download, QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Download"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/Download.png"},
    {PlaybackMenuParam::Sound, nullptr, nullptr},
    {PlaybackMenuParam::SwitchChannel, QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Switch Channel"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/SwitchChannel.png"},
    {PlaybackMenuParam::FishEyeExpansion,
     QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "FishEye Expansion"),
     ":/Corvane/Icon/Images/Public/Icon/FishEyeExpansion.png"},
    {PlaybackMenuParam::PanoramicView, QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Panoramic View"),
     ":/Corvane/Icon/Images/Public/Icon/VantixExpand.png"},
    {PlaybackMenuParam::Preview, QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Preview"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/Switch.png"},
};

constexpr char kVantixExpandIcon[] = ":/Corvane/Icon/Images/Public/Icon/VantixExpand.png";
constexpr char kVantixIcon[] = ":/Corvane/Icon/Images/Public/Icon/Vantix.png";
constexpr char kRecordIcon[] = ":/Corvane/Toolbar/Images/Public/Control/Toolbar/Record.png";
constexpr char kRecordingIcon[] = ":/Corvane/Toolbar/Images/Public/Control/Toolbar/Recording.png";
constexpr char kCloseSoundIcon[] = ":/CorvaGUIToolkit/Volume/Images/Volume/CloseSound.png";
constexpr char kOpenSoundIcon[] = ":/CorvaGUIToolkit/Volume/Images/Volume/OpenSound.png";

const PlaybackActionLook* LookOf(ActionType type)
{
    for (const PlaybackActionLook& look : kPlaybackActionLooks) {
        if (look.type == type)
            return &look;
    }
    return nullptr;
}

QString MenuText(const char* text)
{
    return QCoreApplication::translate("CorvaPlayWindow::CPlaybackMenuManager", text);
}

// The type an action carries under the key; 0 for none or an action that is no toolkit action.
unsigned int TypeOf(const QAction* action)
{
    const auto* typed = qobject_cast<const CorvaGUIToolkit::CAction*>(action);
    return typed ? typed->GetPairData(CPlaybackMenuManager::kActionTypeKey).toUInt() : 0;
}

}  // namespace

CPlaybackMenuManager::CPlaybackMenuManager(QWidget* parent) : CBasePlayWndMenu(parent)
{
    qRegisterMetaType<PlaybackMenuParam>("CorvaPlayWindow::PlaybackMenuParam");
    connect(this, &QMenu::triggered, this, &CPlaybackMenuManager::OnActionTriggered);
}

void CPlaybackMenuManager::CreateMenu(QList<PlaybackMenuParam::PlaybackActionType> types)
{
    const auto addIfListed = [&](QMenu* menu, ActionType type) {
        return types.contains(type) ? AddTypedAction(menu, type) : nullptr;
    };
    for (ActionType type :
         {PlaybackMenuParam::ReversePlay, PlaybackMenuParam::SequencePlay, PlaybackMenuParam::Pause,
          PlaybackMenuParam::Stop, PlaybackMenuParam::Fast, PlaybackMenuParam::Slow, PlaybackMenuParam::PlaySingleFrame,
          PlaybackMenuParam::ReverseSingleFrame, PlaybackMenuParam::DigitalZoom})
        addIfListed(this, type);
    AddMenuSeparator();
    if (QAction* tags = addIfListed(this, PlaybackMenuParam::TagControl)) {
        auto* tagMenu = new CorvaGUIToolkit::CMenu(this);
        tags->setMenu(tagMenu);
        for (ActionType type :
             {PlaybackMenuParam::QuickAddTag, PlaybackMenuParam::CustomAddTag, PlaybackMenuParam::EditTag})
            AddTypedAction(tagMenu, type);
    }
    AddMenuSeparator();
    if (QAction* convert = addIfListed(this, PlaybackMenuParam::ConvertPlay)) {
        m_pConvertPlaybackMenu = new CConvertPlaybackMenuWidget(this);
        convert->setMenu(m_pConvertPlaybackMenu);
        connect(m_pConvertPlaybackMenu, &CConvertPlaybackMenuWidget::SignalStartConvertPlayback, this,
                &CPlaybackMenuManager::OnStartConvertPlayback);
    }
    AddMenuSeparator();
    if (QAction* precise = addIfListed(this, PlaybackMenuParam::PrecisePosition)) {
        auto* panel = new CPrecisePositionMenuWidget(this);
        precise->setMenu(panel);
        connect(panel, &CPrecisePositionMenuWidget::SignalDateChanged, this, &CPlaybackMenuManager::OnPrecisePosition);
    }
    addIfListed(this, PlaybackMenuParam::Snapshot);
    if (QAction* other = addIfListed(this, PlaybackMenuParam::OtherSnapshot)) {
        auto* snapshotMenu = new CorvaGUIToolkit::CMenu(this);
        other->setMenu(snapshotMenu);
        for (ActionType type : {PlaybackMenuParam::EmailSnapshot, PlaybackMenuParam::CustomSnapshot})
            AddTypedAction(snapshotMenu, type);
    }
    for (ActionType type : {PlaybackMenuParam::Record, PlaybackMenuParam::Download, PlaybackMenuParam::Sound,
                            PlaybackMenuParam::SwitchChannel})
        addIfListed(this, type);
    for (ActionType type :
         {PlaybackMenuParam::FishEyeExpansion, PlaybackMenuParam::PanoramicView, PlaybackMenuParam::Preview}) {
        AddMenuSeparator();
        addIfListed(this, type);
    }
}

// Made disabled, with its type under the key; Pause hidden, Preview enabled,
// the toggling actions labelled by their setters.
QAction* CPlaybackMenuManager::AddTypedAction(QMenu* menu, ActionType type)
{
    const PlaybackActionLook* look = LookOf(type);
    if (!look)
        return nullptr;
    auto* action = new CorvaGUIToolkit::CAction(look->text ? MenuText(look->text) : QString(), this);
    action->InsertPairData(kActionTypeKey, static_cast<unsigned int>(type));
    action->setEnabled(type == PlaybackMenuParam::Preview);
    action->setVisible(type != PlaybackMenuParam::Pause);
    menu->addAction(action);
    if (type == PlaybackMenuParam::DigitalZoom)
        SetDigitalZoomState(false);
    else if (type == PlaybackMenuParam::Record)
        SetRecordState(false);
    else if (type == PlaybackMenuParam::Sound)
        SetSoundState(false);
    if (look->icon)
        action->setIcon(QIcon(look->icon));
    return action;
}

void CPlaybackMenuManager::SetRecordState(bool recording)
{
    Relabel(PlaybackMenuParam::Record,
            recording ? MenuText(QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Stop Recording"))
                      : MenuText(QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Start Recording")),
            true, recording ? kRecordingIcon : kRecordIcon);
}

void CPlaybackMenuManager::SetSoundState(bool open)
{
    Relabel(PlaybackMenuParam::Sound,
            open ? MenuText(QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Close Sound"))
                 : MenuText(QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Open Sound")),
            true, open ? kOpenSoundIcon : kCloseSoundIcon);
}

void CPlaybackMenuManager::SetDigitalZoomState(bool open)
{
    Relabel(PlaybackMenuParam::DigitalZoom,
            open ? MenuText(QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Close Digital Zoom"))
                 : MenuText(QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Open Digital Zoom")),
            true, nullptr);
}

void CPlaybackMenuManager::SetTemperatureState(bool enabled)
{
    Relabel(PlaybackMenuParam::TemperatureDisplay,
            enabled
                ? MenuText(QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Disable Temperature Display"))
                : MenuText(QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Enable Temperature Display")),
            true, nullptr);
}

void CPlaybackMenuManager::SetVantixExpandState(bool expanded)
{
    Relabel(PlaybackMenuParam::PanoramicView,
            expanded ? MenuText(QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Original View"))
                     : MenuText(QT_TRANSLATE_NOOP("CorvaPlayWindow::CPlaybackMenuManager", "Panoramic View")),
            false, expanded ? kVantixIcon : kVantixExpandIcon);
}

void CPlaybackMenuManager::Relabel(ActionType type, const QString& text, bool toolTip, const char* icon)
{
    QAction* action = GetAction(type);
    if (!action)
        return;
    action->setText(text);
    if (toolTip)
        action->setToolTip(text);
    if (icon)
        action->setIcon(QIcon(icon));
}

void CPlaybackMenuManager::SetActionEnable(PlaybackActionType type, bool enable)
{
    if (QAction* action = GetAction(type))
        action->setEnabled(enable);
}

bool CPlaybackMenuManager::GetActionEnable(PlaybackActionType type) const
{
    const QAction* action = GetAction(type);
    return action && action->isEnabled();
}

void CPlaybackMenuManager::SetActionVisiable(PlaybackActionType type, bool visible)
{
    if (QAction* action = GetAction(type))
        action->setVisible(visible);
}

bool CPlaybackMenuManager::GetActionVisiable(PlaybackActionType type) const
{
    const QAction* action = GetAction(type);
    return action && action->isVisible();
}

void CPlaybackMenuManager::SetAllActionVisiable(bool visible)
{
    for (QAction* action : actions()) {
        if (TypeOf(action) != 0)
            action->setVisible(visible);
    }
}

QAction* CPlaybackMenuManager::GetAction(PlaybackActionType type) const
{
    return GetAction(type, this);
}

QAction* CPlaybackMenuManager::GetAction(PlaybackActionType type, const QMenu* menu) const
{
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions()) {
        if (!qobject_cast<CorvaGUIToolkit::CAction*>(action))
            continue;
        if (TypeOf(action) == static_cast<unsigned int>(type))
            return action;
        if (QAction* found = GetAction(type, action->menu()))
            return found;
    }
    return nullptr;
}

void CPlaybackMenuManager::AddExternalAction(QAction* action)
{
    if (action)
        addAction(action);
}

void CPlaybackMenuManager::SetFullScreenAction(QAction* action)
{
    if (m_pFullScreenAction)
        removeAction(m_pFullScreenAction);
    m_pFullScreenAction = action;
    AddMenuSeparator();
    if (action)
        addAction(action);
}

CConvertPlaybackMenuWidget* CPlaybackMenuManager::GetConvertPlaybackMenu() const
{
    return m_pConvertPlaybackMenu.data();
}

void CPlaybackMenuManager::SetConvertPlaybackAbility(const PlaybackAbilityParam& ability)
{
    if (m_pConvertPlaybackMenu && ability.bSupportPlayConvert)
        m_pConvertPlaybackMenu->SetConvertPlaybackAbility(ability.vecConvertAbility);
}

void CPlaybackMenuManager::OnPopupMenu()
{
    ShowPopupMenu(QCursor::pos());
}

void CPlaybackMenuManager::OnActionTriggered(QAction* pAct)
{
    const auto* action = qobject_cast<CorvaGUIToolkit::CAction*>(pAct);
    if (!action)
        return;
    const QVariant type = action->GetPairData(kActionTypeKey);
    if (!type.isValid())
        return;
    PlaybackMenuParam param;
    param.actionType = static_cast<ActionType>(type.toInt());
    EmitRequest(param);
}

void CPlaybackMenuManager::OnPrecisePosition(QDateTime dtPrecisePosition)
{
    PlaybackMenuParam param;
    param.actionType = PlaybackMenuParam::PrecisePosition;
    param.precisePosition = dtPrecisePosition;
    EmitRequest(param);
}

void CPlaybackMenuManager::OnStartConvertPlayback(int iResolution, int iBitRate, int iFrameRate)
{
    hide();
    PlaybackMenuParam param;
    param.actionType = PlaybackMenuParam::ConvertPlay;
    param.resolution = iResolution;
    param.bitRate = iBitRate;
    param.frameRate = iFrameRate;
    EmitRequest(param);
}

void CPlaybackMenuManager::EmitRequest(const PlaybackMenuParam& param)
{
    emit SignalPlaybackMenuTriggered(param);
}

}  // namespace CorvaPlayWindow
