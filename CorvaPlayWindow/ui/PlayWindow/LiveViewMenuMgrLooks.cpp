// The texts and pictures of every live-view menu action, one table per use.
#include "CorvaPlayWindow/ui/PlayWindow/LiveViewMenuMgrLooks.h"

#include <iterator>

#include <QIcon>

#include "CorvaGUIToolkit/Action.h"

namespace live_view_menu {

namespace {

const BuiltLook kBuiltLooks[] = {
    {CLiveViewMenuMgr::ActionSiren, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Open Siren"),
     ":/Corvane/Images/AlarmForHelp/btn-alarmlight-on.png"},
    {CLiveViewMenuMgr::ActionStopPreview, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Stop Preview"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/StopSmall.png"},
    {CLiveViewMenuMgr::ActionSnapshot, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Snapshot"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/SnapshotSmall.png"},
    {CLiveViewMenuMgr::ActionCustomSnapshot, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Custom Snapshot"), nullptr},
    {CLiveViewMenuMgr::ActionEmailSnapshot, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Email Snapshot"), nullptr},
    {CLiveViewMenuMgr::ActionRecord, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Start Recording"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/Record.png"},
    {CLiveViewMenuMgr::ActionWindowPTZ, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Open Window PTZ Control"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/PTZ.png"},
    {CLiveViewMenuMgr::ActionEZoom, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Open Zoom"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/EZoom.png"},
    {CLiveViewMenuMgr::ActionTrack, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Enable Track"),
     ":/Corvane/Icon/Images/Public/Icon/Search.png"},
    {CLiveViewMenuMgr::ActionPlayback, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Playback"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/Switch.png"},
    {CLiveViewMenuMgr::ActionSound, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Open Sound"),
     ":/CorvaGUIToolkit/Volume/Images/Volume/CloseSound.png"},
    {CLiveViewMenuMgr::ActionCameraState, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Camera State"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/StreamState.png"},
    {CLiveViewMenuMgr::ActionRemoteConfig, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Config"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/RemoteConfigure.png"},
    {CLiveViewMenuMgr::ActionVCAConfig, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "VCA Configuration"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/VCAConfigure.png"},
    {CLiveViewMenuMgr::ActionSyncTime, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Synchronize Time"),
     ":/Corvane/Menu/Images/System/Menu/Synchronization.png"},
    {CLiveViewMenuMgr::ActionFishEyeExpansion, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "FishEye Expansion"),
     ":/Corvane/Icon/Images/Public/Icon/FishEyeExpansion.png"},
    {CLiveViewMenuMgr::ActionBallLinkage, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Start Ball Linkage"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/StartBallLinkage.png"},
    {CLiveViewMenuMgr::ActionAdvancedConfig, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Advanced"), nullptr},
};

const BuiltLook kOtherSnapshotLook = {CLiveViewMenuMgr::ActionOtherSnapshot,
                                      QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Other Snapshot"),
                                      ":/Corvane/Toolbar/Images/Public/Control/Toolbar/SnapshotCustom.png"};
const char kTalkingIcon[] = ":/Corvane/Toolbar/Images/Public/Control/Toolbar/Talking.png";
const char kSpeechIcon[] = ":/Corvane/Toolbar/Images/Public/Control/Toolbar/Speech.png";

const OnOffLook kOnOffLooks[] = {
    {CLiveViewMenuMgr::ActionStopPreview, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Stop Preview"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/StopSmall.png",
     QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Start Preview"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/PlaySmall.png"},
    {CLiveViewMenuMgr::ActionRecord, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Stop Recording"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/Recording.png",
     QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Start Recording"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/Record.png"},
    {CLiveViewMenuMgr::ActionWindowPTZ, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Close Window PTZ Control"), nullptr,
     QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Open Window PTZ Control"), nullptr},
    {CLiveViewMenuMgr::ActionEZoom, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Close Zoom"), nullptr,
     QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Open Zoom"), nullptr},
    // Tracking shows what it is, not what a click would do.
    {CLiveViewMenuMgr::ActionTrack, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Enable Track"), nullptr,
     QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Disable Track"), nullptr},
    {CLiveViewMenuMgr::ActionSound, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Close Sound"),
     ":/CorvaGUIToolkit/Volume/Images/Volume/OpenSound.png", QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Open Sound"),
     ":/CorvaGUIToolkit/Volume/Images/Volume/CloseSound.png"},
    {CLiveViewMenuMgr::ActionBallLinkage, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Stop Ball Linkage"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/StopBallLinkage.png",
     QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Start Ball Linkage"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/StartBallLinkage.png"},
    {CLiveViewMenuMgr::ActionSiren, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Close Siren"),
     ":/Corvane/Images/AlarmForHelp/btn-alarmlight-close.png", QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Open Siren"),
     ":/Corvane/Images/AlarmForHelp/btn-alarmlight-on.png"},
    {CLiveViewMenuMgr::ActionElecLocker, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Close Elec"),
     ":/Corvane/Images/AlarmForHelp/btn-alarmbox-close.png", QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Open Elec"),
     ":/Corvane/Images/AlarmForHelp/btn-alarmbox-on.png"},
    {CLiveViewMenuMgr::ActionVoiceTalk, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Stop Talking"), kTalkingIcon,
     QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Start Talking"), kSpeechIcon},
    {CLiveViewMenuMgr::ActionIPVoiceTalk, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Stop IP Talking"), kTalkingIcon,
     QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Start IP Talking"), kSpeechIcon},
    {CLiveViewMenuMgr::ActionVantixExpand, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Original View"),
     ":/Corvane/Icon/Images/Public/Icon/Vantix.png", QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Panoramic View"),
     ":/Corvane/Icon/Images/Public/Icon/VantixExpand.png"},
    {CLiveViewMenuMgr::ActionTemperatureDisplay, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Disable Temperature Display"),
     nullptr, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Enable Temperature Display"), nullptr},
    {CLiveViewMenuMgr::ActionManualTemperatureDisplay,
     QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Disable Manual Temperature Display"), nullptr,
     QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Enable Manual Temperature Display"), nullptr},
};

// The manual-thermometry entry by mode: idle, cancel, point, region.
const BuiltLook kManualThermometryLooks[] = {
    {CLiveViewMenuMgr::ActionManualThermometry, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Manual Thermomrtry"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/ManualThermometry.png"},
    {CLiveViewMenuMgr::ActionManualThermometry, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Cancel"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/CancelSingle.png"},
    {CLiveViewMenuMgr::ActionManualThermometry, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Point"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/PointSelect.png"},
    {CLiveViewMenuMgr::ActionManualThermometry, QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "Region"),
     ":/Corvane/Toolbar/Images/Public/Control/Toolbar/RegionSelect.png"},
};

struct RelayTime
{
    const char* text;
    int seconds;
};

const RelayTime kRelayTimes[] = {
    {QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "30s"), 30},   {QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "1min"), 60},
    {QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "3min"), 180}, {QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "5min"), 300},
    {QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "8min"), 480}, {QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "10min"), 600},
};

}  // namespace

const BuiltLook* FindBuiltLook(Kind kind)
{
    for (const BuiltLook& look : kBuiltLooks) {
        if (look.kind == kind) {
            return &look;
        }
    }
    return nullptr;
}

const OnOffLook* FindOnOffLook(Kind kind)
{
    for (const OnOffLook& look : kOnOffLooks) {
        if (look.kind == kind) {
            return &look;
        }
    }
    return nullptr;
}

const BuiltLook& OtherSnapshotLook()
{
    return kOtherSnapshotLook;
}

int ManualThermometryLookCount()
{
    return static_cast<int>(std::size(kManualThermometryLooks));
}

const BuiltLook& ManualThermometryLook(int state)
{
    return kManualThermometryLooks[state];
}

int RelayTimeCount()
{
    return static_cast<int>(std::size(kRelayTimes));
}

const char* RelayTimeText(int index)
{
    return kRelayTimes[index].text;
}

int RelayTimeSeconds(int index)
{
    return kRelayTimes[index].seconds;
}

QString Translated(const char* text)
{
    return CLiveViewMenuMgr::tr(text);
}

void SetLook(CorvaGUIToolkit::CAction* action, const char* text, const char* icon)
{
    action->setText(Translated(text));
    if (icon) {
        action->setIcon(QIcon(QString::fromLatin1(icon)));
    }
}

CorvaGUIToolkit::CAction* NewAction(const char* text, const char* icon, QObject* parent)
{
    if (!icon) {
        return new CorvaGUIToolkit::CAction(Translated(text), parent);
    }
    return new CorvaGUIToolkit::CAction(QIcon(QString::fromLatin1(icon)), Translated(text), parent);
}

CorvaGUIToolkit::CAction* NewBuiltAction(Kind kind, QObject* parent)
{
    const BuiltLook* look = FindBuiltLook(kind);
    return NewAction(look->text, look->icon, parent);
}

}  // namespace live_view_menu
