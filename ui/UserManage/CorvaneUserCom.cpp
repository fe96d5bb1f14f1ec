#include "ui/UserManage/CorvaneUserCom.h"

#include <algorithm>
#include <iterator>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/UserPermission.h"

// Named rather than anonymous: the library is built in merged units.
namespace usercom {

using corvane::Permission;

const char kNoPermission[] = "No Permission";
const char kMarbeckDeviceManagement[] = QT_TRANSLATE_NOOP("CCorvaneUserCom", "Marbeck Device Management");
const char kDeviceDeviceManagement[] = QT_TRANSLATE_NOOP("CCorvaneUserCom", "Device Device Management");

struct TypeText
{
    Permission::Type type;
    const char* text;
};

// In the order a text is looked up; a type's first entry is the text it shows.
const TypeText kTypeTexts[] = {
    {Permission::LiveView, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Preview")},
    {Permission::PTZControl, QT_TRANSLATE_NOOP("CCorvaneUserCom", "PTZ Control")},
    {Permission::Capture, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Snapshot")},
    {Permission::LocalRecord, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Record")},
    {Permission::CameraConfig, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Camera Configuration")},
    {Permission::RecordSchedule, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Set Record Schedule")},
    {Permission::RemotePlayback, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Playback Remote File")},
    {Permission::DownloadRecord, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Download Remote File")},
    {Permission::RemoteRecord, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Remote Record")},
    {Permission::TwoWayAudio, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Voice Talk")},
    {Permission::VoiceBroadcast, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Broadcast")},
    {Permission::BatchTimeSync, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Batch SyncTime")},
    {Permission::TimeSync, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Synchronize Time")},
    {Permission::BackupLocalPicture, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Backup Local Snapshot File")},
    {Permission::BackupLocalRecord, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Backup Local Record File")},
    {Permission::SendEmail, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Send Email")},
    {Permission::OperateVideoWall, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Operate TVwall")},
    {Permission::DeviceParamConfig, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Device Parameter Configuration")},
    {Permission::DeviceManage, kMarbeckDeviceManagement},
    {Permission::DeviceManage, kDeviceDeviceManagement},
    {Permission::GroupManage, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Group Management")},
    {Permission::SMSManage, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Stream Media Server Management")},
    {Permission::CloudDeviceManage, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Cloud Service Device Management")},
    {Permission::CloudDeviceManage, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Skylet Management")},
    {Permission::FerrantPanelManage, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Ferrant Control Panel Management")},
    {Permission::FerrantPanelConfig, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Ferrant Control Panel Configuration")},
    {Permission::UpgradeServerManage, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Upgrade Server Management")},
    {Permission::AlarmHostControllerConfig,
     QT_TRANSLATE_NOOP("CCorvaneUserCom", "Alarm Host Controller Configuration")},
    {Permission::ThirdPartyDeviceManage, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Third party Device Management")},
    {Permission::CloseSoftware, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Close Software")},
    {Permission::LocalParamConfig, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Local Parameters Settings")},
    {Permission::EMapConfig, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Emap Parameter Configuration")},
    {Permission::VideoWallConfig, QT_TRANSLATE_NOOP("CCorvaneUserCom", "TVwall Parameter Configuration")},
    {Permission::ConfigFileImportExport, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Import | Export Configuration File")},
    {Permission::UserManage, QT_TRANSLATE_NOOP("CCorvaneUserCom", "User Management")},
    {Permission::EventConfig, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Event Configuration")},
    {Permission::CustomSplitConfig, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Custom Split Configuration")},
    {Permission::AccessControllerConfig, QT_TRANSLATE_NOOP("CCorvaneUserCom", "Portalis Configuration")},
};

const char* const kAcsTexts[] = {
    QT_TRANSLATE_NOOP("CCorvaneUserCom", "Orgnization Management"),
    QT_TRANSLATE_NOOP("CCorvaneUserCom", "Personel Management"),
    QT_TRANSLATE_NOOP("CCorvaneUserCom", "Plan Template Management"),
    QT_TRANSLATE_NOOP("CCorvaneUserCom", "Access Group Management"),
    QT_TRANSLATE_NOOP("CCorvaneUserCom", "VoiceTalk Management"),
    QT_TRANSLATE_NOOP("CCorvaneUserCom", "Infomation Query"),
    QT_TRANSLATE_NOOP("CCorvaneUserCom", "Advanced Config"),
    QT_TRANSLATE_NOOP("CCorvaneUserCom", "Door Operate"),
    QT_TRANSLATE_NOOP("CCorvaneUserCom", "Attendance Config"),
    QT_TRANSLATE_NOOP("CCorvaneUserCom", "Attendance Static"),
};

const char* const kAlarmHostTexts[] = {
    QT_TRANSLATE_NOOP("CCorvaneUserCom", "Alarm Host Visual"),
    QT_TRANSLATE_NOOP("CCorvaneUserCom", "Current Deal Alarm"),
};

const TypeText* FindType(Permission::Type type)
{
    const auto found = std::find_if(std::begin(kTypeTexts), std::end(kTypeTexts),
                                    [type](const TypeText& entry) { return entry.type == type; });
    return found == std::end(kTypeTexts) ? nullptr : found;
}

// The text of sub-permission number 1 to n of the list, translated; "No Permission" otherwise.
template <std::size_t N>
QString SubPermissionText(const char* const (&texts)[N], std::int32_t number)
{
    if (number < 1 || number > std::int32_t(N))
        return QString::fromLatin1(kNoPermission);
    return QCoreApplication::translate("CCorvaneUserCom", texts[number - 1]);
}

// The number of the untranslated text in the list; 1 when none matches.
template <std::size_t N>
std::int32_t SubPermissionNumber(const char* const (&texts)[N], const QString& text)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (text == QLatin1String(texts[i]))
            return std::int32_t(i + 1);
    }
    return 1;
}

}  // namespace usercom

QString CCorvaneUserCom::UserLevelToString(corvane::UserRole::Type role)
{
    switch (role) {
        case corvane::UserRole::SuperUser:
            return tr("Super User");
        case corvane::UserRole::Administrator:
            return tr("Administrator");
        case corvane::UserRole::Operator:
            return tr("Operator");
    }
    return QString();
}

corvane::UserRole::Type CCorvaneUserCom::StringToUserLevel(const QString& text)
{
    for (const auto role : {corvane::UserRole::SuperUser, corvane::UserRole::Administrator}) {
        if (text == UserLevelToString(role))
            return role;
    }
    return corvane::UserRole::Operator;
}

QString CCorvaneUserCom::PermissionTypeToString(corvane::Permission::Type type)
{
    if (type == corvane::Permission::DeviceManage) {
        const bool makerBrand =
            CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetVersionType() == 0;
        return tr(makerBrand ? usercom::kMarbeckDeviceManagement : usercom::kDeviceDeviceManagement);
    }
    const usercom::TypeText* entry = usercom::FindType(type);
    return entry ? tr(entry->text) : QString::fromLatin1(usercom::kNoPermission);
}

corvane::Permission::Type CCorvaneUserCom::StringToPermissionType(const QString& text)
{
    if (text == QLatin1String(usercom::kNoPermission))
        return corvane::Permission::Type(0);
    for (const usercom::TypeText& entry : usercom::kTypeTexts) {
        if (text == tr(entry.text))
            return entry.type;
    }
    return corvane::Permission::Type(0);
}

QString CCorvaneUserCom::AcsPermissionTypeToString(corvane::Permission::AccessControllerSubPermission type)
{
    return usercom::SubPermissionText(usercom::kAcsTexts, type);
}

corvane::Permission::AccessControllerSubPermission CCorvaneUserCom::StringToAcsPermissionType(const QString& text)
{
    return corvane::Permission::AccessControllerSubPermission(usercom::SubPermissionNumber(usercom::kAcsTexts, text));
}

QString CCorvaneUserCom::AlarmHostPermissionTypeToString(corvane::Permission::AlarmHostSubPermission type)
{
    return usercom::SubPermissionText(usercom::kAlarmHostTexts, type);
}

corvane::Permission::AlarmHostSubPermission CCorvaneUserCom::StringToAlarmHostPermissionType(const QString& text)
{
    return corvane::Permission::AlarmHostSubPermission(usercom::SubPermissionNumber(usercom::kAlarmHostTexts, text));
}

std::int32_t CCorvaneUserCom::PermissionType2UserPermissionType(corvane::Permission::Type type)
{
    return usercom::FindType(type) ? CUserPermission::PermissionCorvaneToUserPms(type) : UserPermission::NoPermission;
}

QString CStornixUserCom::UserLevelToString(int level, const std::string& /*userName*/)
{
    switch (level) {
        case 0:
            return tr("Guest");
        case 1:
            return tr("Operator");
        case 2:
        case 255:
            return tr("Administrator");
    }
    return QString();
}

bool CStornixUserCom::CheckIsGuest(const std::string& /*userName*/)
{
    return false;
}
