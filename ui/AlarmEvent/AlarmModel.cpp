// Each alarm event becomes a row at the top; a stop takes the alarm index of
// the nearest earlier row of its alarm. The linkage of a start or pulse
// decides its icons, the preview and help-call signals, the e-mail and the
// sound. Dropping the oldest row at the bound tells the panel that row's own
// alarm index, so that what it keeps for that row goes with it.

#include "ui/AlarmEvent/AlarmModel.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QPixmap>
#include <QStandardItem>
#include <QStringList>
#include <QVector>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmTranslation.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalLog.h"
#include "logical/PublicInterface/AbstractChannelStruct.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAlarm.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/System/SelfAlarmSound.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/AlarmEvent/AlarmEventAlarmListener.h"
#include "ui/AlarmEvent/AlarmInfoEvent.h"
#include "ui/AlarmEvent/AlarmSoundPlayer.h"
#include "ui/LocalLog/AlarmTypeText.h"

namespace Corvane {

namespace {

constexpr char kAlarmModelLogger[] = "AlarmEvent";
constexpr char kAlarmTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
constexpr int kSortKeyOffset = 1000;
constexpr int kNotationEditor = 64;
constexpr int kCloudDeviceCategory = 100;
constexpr std::size_t kDetailColonSlot = 254;

// Help-call stations and the Contact-ID codes that begin and end a call.
constexpr std::int32_t kHelpCallDeviceType = 149;
const char* const kHelpCallStartCodes[] = {"1129", "1976"};
const char* const kHelpCallEndCodes[] = {"3129", "3976"};

const char kPreviewIcon[] = ":/Corvane/Alarm/Images/Alarm/Preview.png";
const char kEmailIcon[] = ":/Corvane/Alarm/Images/Alarm/Email.png";
const char kTVWallIcon[] = ":/Corvane/Alarm/Images/Alarm/TVWall.png";

template <std::size_t N>
bool IsAlarmCodeOneOf(const std::string& code, const char* const (&codes)[N])
{
    return std::any_of(std::begin(codes), std::end(codes), [&code](const char* listed) { return code == listed; });
}

bool IsHelpCallStartCode(const std::string& cidCode)
{
    return IsAlarmCodeOneOf(cidCode, kHelpCallStartCodes);
}

// The alarm types of each filter category, as inclusive ranges.
struct AlarmCategoryTypes
{
    int category;
    std::vector<std::pair<int, int>> types;
};

const AlarmCategoryTypes kAlarmCategoryTypes[] = {
    // Motion.
    {1,
     {{3, 3},
      {15, 15},
      {801, 801},
      {901, 901},
      {904, 904},
      {1001, 1001},
      {1103, 1110},
      {100102, 100102},
      {205000, 205000},
      {205003, 205005},
      {205009, 205017}}},
    // Audio or video abnormal.
    {2, {{2, 2}, {6, 6}, {9, 9}, {1101, 1102}, {1201, 1203}, {205001, 205002}, {205006, 205008}}},
    // Alarm input.
    {3, {{0, 0}, {802, 803}}},
    // Device abnormal.
    {4,
     {{1, 1},
      {4, 5},
      {7, 8},
      {10, 10},
      {12, 13},
      {16, 18},
      {24, 26},
      {28, 28},
      {300, 308},
      {400, 425},
      {2000, 2006},
      {2009, 2011},
      {2100, 2100},
      {110000, 110000}}},
    // Intelligent.
    {5,
     {{1002, 1004},
      {100001, 100018},
      {100020, 100025},
      {100029, 100040},
      {100101, 100101},
      {100103, 100110},
      {100201, 100202},
      {100301, 100305},
      {100401, 100411},
      {100501, 100506},
      {100700, 100700},
      {100801, 100803},
      {100901, 100902}}},
    // Other.
    {6,
     {{800, 800},
      {1300, 1302},
      {1400, 1408},
      {1500, 1500},
      {1601, 1601},
      {1700, 1703},
      {1800, 1800},
      {1900, 1901},
      {2007, 2008},
      {100600, 100614},
      {100804, 100808}}},
    // Access control.
    {7,
     {{200000, 200049},
      {200052, 200057},
      {200060, 200108},
      {200500, 200511},
      {201000, 201045},
      {201058, 201080},
      {201083, 201095},
      {202000, 202119}}},
    // CID.
    {8, {{1600, 1600}}},
    // Ferrant panel.
    {9, {{205500, 205500}, {206000, 206000}}},
};

// The sound of each category when the linkage names none: categories 1 to 6
// their own, CID the CID sound, every other the other-alarm sound.
constexpr unsigned int kCategorySounds[] = {6, 1, 2, 3, 4, 5, 6, 6, 7, 6};

// The fixed sounds 1 to 7 of the system options.
using SoundFileGetter = std::string (corvane::CSystemConfig::*)() const;
const SoundFileGetter kSoundFileGetters[] = {
    &corvane::CSystemConfig::GetMotionSoundFile,     &corvane::CSystemConfig::GetVideoAbnormalSoundFile,
    &corvane::CSystemConfig::GetAlarmInputSoundFile, &corvane::CSystemConfig::GetDeviceAbnormalSoundFile,
    &corvane::CSystemConfig::GetIntelAlarmSoundFile, &corvane::CSystemConfig::GetOtherAlarmSoundFile,
    &corvane::CSystemConfig::GetCIDAlarmSoundFile,
};

std::string SoundFileOf(const corvane::CSystemConfig& config, unsigned int soundNumber)
{
    if (soundNumber >= 1 && soundNumber <= std::size(kSoundFileGetters))
        return (config.*kSoundFileGetters[soundNumber - 1])();
    corvane::SelfAlarmSound sound;
    if (!config.GetAlarmSound(soundNumber, sound)) {
        FOUNDRY_LOG_WARN(kAlarmModelLogger, "No alarm sound %u is configured.", soundNumber);
        return std::string();
    }
    return sound.SoundFile;
}

QString DeviceCategoryText(int category)
{
    struct CategoryText
    {
        int category;
        const char* text;
    };
    static const CategoryText kCategoryTexts[] = {
        {0, QT_TRANSLATE_NOOP("QObject", "Encode Device")},
        {1, QT_TRANSLATE_NOOP("QObject", "Decode Device")},
        {2, QT_TRANSLATE_NOOP("QObject", "Storage Server")},
        {4, QT_TRANSLATE_NOOP("QObject", "Cascading Server")},
        {5, QT_TRANSLATE_NOOP("QObject", "Encode Subsystem")},
        {6, QT_TRANSLATE_NOOP("QObject", "Decode Subsystem")},
        {7, QT_TRANSLATE_NOOP("QObject", "Third Party Device")},
        {8, QT_TRANSLATE_NOOP("QObject", "Transcoder Device")},
        {9, QT_TRANSLATE_NOOP("QObject", "Screen Controller")},
        {14, QT_TRANSLATE_NOOP("QObject", "Indoor Station/Master Station")},
        {15, QT_TRANSLATE_NOOP("QObject", "Outdoor Device")},
        {16, QT_TRANSLATE_NOOP("QObject", "Indoor Station/Master Station")},
        {17, QT_TRANSLATE_NOOP("QObject", "Analog Indoor Station")},
        {101, QT_TRANSLATE_NOOP("QObject", "Alarm Host")},
        {102, QT_TRANSLATE_NOOP("QObject", "ACS Device")},
        {103, QT_TRANSLATE_NOOP("QObject", "Alarm Host")},
        {104, QT_TRANSLATE_NOOP("QObject", "Ferrant Control Panel")},
    };
    if (category == kCloudDeviceCategory) {
        const CPublicClientController* controller =
            CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
        return QObject::tr("%1 Device").arg(controller ? controller->GetSkyletTrans() : QString());
    }
    for (const CategoryText& entry : kCategoryTexts) {
        if (entry.category == category)
            return QObject::tr(entry.text);
    }
    return QString();
}

// The alarm type's text; a type the vocabulary does not know is still named.
QString AlarmContentText(int alarmType)
{
    const QString text = AlarmTypeToText(corvane::Alarm::AlarmType(alarmType));
    return text.isNull() ? QObject::tr("Alarm Type %1").arg(alarmType) : text;
}

QString AlarmSourceText(const CAlarmInfoEvent& event)
{
    QString text = DeviceCategoryText(event.struAlarmInfo.iDeviceCategory) +
                   CorvaGUIToolkit::ConvertToUnicode(corvane::g_struAlarmDetailsTranslation.strSlot[kDetailColonSlot]) +
                   event.strDeviceName;
    if (event.struAlarmInfo.iObjectType != corvane::IAlarm::ObjectAcsDevice)
        text += QLatin1Char(' ') + event.strObjectName;
    return text;
}

QStandardItem* AlarmListCell(const QString& text = QString())
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setForeground(QColor(255, 0, 0, 255));
    return item;
}

QStandardItem* PreviewCell(const CAlarmInfoEvent& event, unsigned int alarmIndex, const QString& sourceText,
                           const QString& typeText)
{
    const ClientAlarmInfoStruct& info = event.struAlarmInfo;
    QStandardItem* item = AlarmListCell();
    item->setData(false, AlarmRoleUser);
    item->setData(alarmIndex, AlarmRoleIndex);
    item->setData(qint64(info.tTime), AlarmRoleTime);
    item->setData(sourceText, AlarmRoleSourceText);
    item->setData(info.strAlarmDetail, AlarmRoleDetailText);
    item->setData(typeText, AlarmRoleTypeText);
    item->setData(info.uAlarmID, AlarmRoleAlarmID);
    item->setData(info.iAlarmType, AlarmRoleAlarmType);
    item->setData(info.iObjectType, AlarmRoleObjectType);
    item->setData(info.uObjectID, AlarmRoleObjectID);
    item->setData(info.iDeviceCategory, AlarmRoleDeviceCategory);
    item->setData(QString::fromStdString(info.strPictureUrl), AlarmRolePictureUrl);
    item->setData(QString::fromStdString(info.strPluginID), AlarmRolePluginID);
    item->setData(info.uPulseNo, AlarmRolePulseNo);
    item->setData(info.strLinkCameraName, AlarmRoleLinkCameraName);
    item->setData(QString::fromStdString(event.strCIDCode), AlarmRoleCIDCode);
    item->setData(QString::fromStdString(info.strDeviceGUID), AlarmRoleDeviceGUID);
    item->setData(QString::fromStdString(info.strObjectGUID), AlarmRoleObjectGUID);
    if (event.struIntelInfo.bValid)
        item->setData(QVariant::fromValue(event.struIntelInfo), AlarmRoleIntelInfo);
    item->setData(VectorConvertToQString(event.vecSubChannelIDs), AlarmRoleSubChannelIDs);
    item->setData(std::uint32_t(event.iFireScanWaitMode), AlarmRoleFireScanWaitMode);
    item->setData(info.uPictureUrlType, AlarmRolePictureUrlType);
    return item;
}

}  // namespace

QString GetAlarmMailBody(const QModelIndex& rowCell)
{
    const auto line = [&rowCell](const char* caption, int column) {
        return QCoreApplication::translate("Corvane::CAlarmModel", caption) + QStringLiteral(": ") +
               rowCell.sibling(rowCell.row(), column).data().toString();
    };
    return QStringList{line(QT_TRANSLATE_NOOP("Corvane::CAlarmModel", "Alarm Time"), AlarmColumnTime),
                       line(QT_TRANSLATE_NOOP("Corvane::CAlarmModel", "Alarm Source"), AlarmColumnSource),
                       line(QT_TRANSLATE_NOOP("Corvane::CAlarmModel", "Alarm Detail"), AlarmColumnDetail)}
        .join(QLatin1Char('\n'));
}

QString GetAlarmFilterString(int category)
{
    return QStringLiteral("Filter%1").arg(category, 2, 10, QLatin1Char('0'));
}

int GetAlarmFilterCategory(int alarmType)
{
    for (const AlarmCategoryTypes& category : kAlarmCategoryTypes) {
        for (const auto& [first, last] : category.types) {
            if (alarmType >= first && alarmType <= last)
                return category.category;
        }
    }
    return 0;
}

QString VectorConvertToQString(const std::vector<std::string>& strings)
{
    QStringList texts;
    for (const std::string& text : strings)
        texts << QString::fromStdString(text);
    return texts.join(QStringLiteral("##"));
}

// What the help-call check found out about an alarm.
struct CAlarmModel::HelpCall
{
    // The alarm's linkage, with what a beginning call adds to it.
    corvane::TriggerActionStruct trigger;
    // A help-call station's call begins, or ends.
    bool bStart = false;
    bool bEnd = false;
};

CAlarmModel::CAlarmModel(QObject* parent)
    : QStandardItemModel(parent), m_pSoundPlayer(std::make_unique<CAlarmSoundPlayer>())
{
    InitColumns();
    TrackPreviewableRows();
    qRegisterMetaType<time_t>("time_t");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<corvane::UserID>("corvane::UserID");
    qRegisterMetaType<int>("corvane::Alarm::AlarmType");
    qRegisterMetaType<corvane::IntelAlarmInfoStruct>("IntelAlarmInfoStruct");
    ConnectSources();
}

CAlarmModel::~CAlarmModel() = default;

void CAlarmModel::InitColumns()
{
    const QString headers[AlarmColumnCount] = {tr("ID"),           tr("Alarm Time"),      tr("Alarm Source"),
                                               tr("Alarm Detail"), tr("Alarm Content"),   tr("Preview"),
                                               tr("Send Email"),   tr("Show In TV Wall"), tr("Alarm Notation")};
    insertColumns(0, AlarmColumnCount);
    for (int column = 0; column < AlarmColumnCount; ++column) {
        auto* header = new QStandardItem(headers[column]);
        header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setHorizontalHeaderItem(column, header);
    }
}

void CAlarmModel::ConnectSources()
{
    CAlarmEventAlarmListener* listener = CorvaGUIToolkit::CUiSingleton<CAlarmEventAlarmListener>::Instance();
    connect(listener, &CAlarmEventAlarmListener::SignalAlarmInfoEvent, this, &CAlarmModel::OnAlarmInfoEvent);
    connect(listener, &CAlarmEventAlarmListener::SignalClientAlarmEventUrl, this, &CAlarmModel::OnClientAlarmEventUrl);
    connect(listener, &CAlarmEventAlarmListener::SignalMultiAuthenOpenDoor, this,
            &CAlarmModel::SignalMultiAuthenOpenDoor);
    connect(listener, &CAlarmEventAlarmListener::SignalMultiAuthenTimeOut, this,
            &CAlarmModel::SignalMultiAuthenTimeOut);
    connect(listener, &CAlarmEventAlarmListener::SignalMultiAuthenException, this,
            &CAlarmModel::SignalMultiAuthenException);
    if (CPublicClientController* controller =
            CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance()) {
        connect(controller, &CPublicClientController::SignalSendDevicOfflineAlarm, this,
                &CAlarmModel::OnSendDeviceOfflineAlarm);
    }
}

void CAlarmModel::SetSoundPlayer(std::unique_ptr<CAlarmSoundPlayer> player)
{
    m_pSoundPlayer = std::move(player);
}

void CAlarmModel::DropOldestRow()
{
    const unsigned int droppedIndex = index(kMaxRows - 1, AlarmColumnPreview).data(AlarmRoleIndex).toUInt();
    removeRow(kMaxRows - 1);
    emit SignalDeleteAlarmRead(droppedIndex);
}

void CAlarmModel::WriteAlarmLogDetail(const CAlarmInfoEvent& event) const
{
    corvane::CLocalLog* log = Foundry::CSingleton<corvane::CLocalDataManager>::Instance()->GetLocalLog();
    if (!log) {
        FOUNDRY_LOG_WARN(kAlarmModelLogger, "No local log: the detail of alarm %u is not stored.",
                         event.struAlarmInfo.uAlarmID);
        return;
    }
    const ClientAlarmInfoStruct& info = event.struAlarmInfo;
    log->SetAlarmLogDetail(CorvaGUIToolkit::ConvertFromUnicode(info.strAlarmDetail), info.uAlarmID, info.uPulseNo,
                           info.tTime);
}

void CAlarmModel::AddAlarmtoTable(const CAlarmInfoEvent* pEvent)
{
    if (rowCount() == kMaxRows)
        DropOldestRow();

    const ClientAlarmInfoStruct& info = pEvent->struAlarmInfo;
    ++m_uIndexCounter;
    const QString sourceText = AlarmSourceText(*pEvent);
    const QString typeText = AlarmContentText(info.iAlarmType);

    QStandardItem* idCell = AlarmListCell(QString::number(m_uIndexCounter));
    idCell->setData(m_uIndexCounter + kSortKeyOffset, AlarmRoleSortKey);
    QStandardItem* contentCell = AlarmListCell(typeText);
    contentCell->setData(GetAlarmFilterString(GetAlarmFilterCategory(info.iAlarmType)), AlarmRoleUser);
    QStandardItem* notationCell = AlarmListCell();
    notationCell->setEditable(true);
    notationCell->setData(kNotationEditor, AlarmRoleEditor);

    const QList<QStandardItem*> cells{
        idCell,
        AlarmListCell(QDateTime::fromSecsSinceEpoch(info.tTime).toString(kAlarmTimeFormat)),
        AlarmListCell(sourceText),
        AlarmListCell(info.strAlarmDetail),
        contentCell,
        PreviewCell(*pEvent, m_uIndexCounter, sourceText, typeText),
        AlarmListCell(),
        AlarmListCell(),
        notationCell,
    };
    if (pEvent->iAction != CAlarmInfoEvent::AlarmStop)
        WriteAlarmLogDetail(*pEvent);
    insertRow(0, cells);
}

void CAlarmModel::OnAlarmInfoEvent(QObject* pEvent)
{
    // Every path ends with the event given back to its pool.
    std::unique_ptr<CAlarmInfoEvent> event(qobject_cast<CAlarmInfoEvent*>(pEvent));
    if (!event)
        return;
    AddAlarmtoTable(event.get());
    const HelpCall help = CheckHelpCall(*event);
    if (help.bEnd) {
        emit SignalAlarmForHelpRestore(event->struAlarmInfo.strDeviceGUID);
        FOUNDRY_LOG_INFO(kAlarmModelLogger, "emit SignalAlarmForHelpRestore, Device GUID:%s",
                         event->struAlarmInfo.strDeviceGUID.c_str());
        return;
    }
    QStandardItem* preview = item(0, AlarmColumnPreview);
    switch (event->iAction) {
        case CAlarmInfoEvent::AlarmStart:
            preview->setData(CAlarmInfoEvent::AlarmStart, AlarmRoleKind);
            AppendToContent(tr("Start"));
            emit SignalAlarmStatusChanged(true);
            break;
        case CAlarmInfoEvent::AlarmPulse:
            preview->setData(CAlarmInfoEvent::AlarmPulse, AlarmRoleKind);
            break;
        default:
            FinishStopRow(*event);
            return;
    }
    ApplyLinkage(*event, help);
}

void CAlarmModel::AppendToContent(const QString& text)
{
    QStandardItem* content = item(0, AlarmColumnContent);
    content->setText(content->text() + QLatin1Char(' ') + text);
}

// The stop row takes over the alarm index of the nearest earlier row of its
// alarm and that row's note; it gets no icons, preview, e-mail or sound.
void CAlarmModel::FinishStopRow(const CAlarmInfoEvent& event)
{
    QStandardItem* preview = item(0, AlarmColumnPreview);
    preview->setData(CAlarmInfoEvent::AlarmStop, AlarmRoleKind);
    const QModelIndexList earlier =
        match(index(1, AlarmColumnPreview), AlarmRoleAlarmID, event.struAlarmInfo.uAlarmID, 1, Qt::MatchExactly);
    if (!earlier.isEmpty()) {
        const unsigned int earlierIndex = earlier.first().data(AlarmRoleIndex).toUInt();
        QStandardItem* idCell = item(0, AlarmColumnID);
        idCell->setText(QString::number(earlierIndex));
        idCell->setData(earlierIndex + kSortKeyOffset, AlarmRoleSortKey);
        preview->setData(earlierIndex, AlarmRoleIndex);
        const QString note = index(earlier.first().row(), AlarmColumnNotation).data().toString();
        --m_uIndexCounter;
        if (!note.isEmpty())
            item(0, AlarmColumnNotation)->setText(note);
    }
    item(0, AlarmColumnTime)->setData(QDateTime::currentDateTime(), AlarmRoleUser);
    AppendToContent(tr("Stop"));
    emit SignalAlarmStatusChanged(false);
    if (event.struTrigger.LinkCameraID != -1)
        preview->setData(std::uint32_t(event.struTrigger.LinkCameraID), AlarmRoleLinkCamera);
}

void CAlarmModel::ApplyLinkage(const CAlarmInfoEvent& event, const HelpCall& help)
{
    const corvane::TriggerActionStruct& trigger = help.trigger;
    const ClientAlarmInfoStruct& info = event.struAlarmInfo;
    QStandardItem* preview = item(0, AlarmColumnPreview);
    const bool hasCamera = trigger.LinkCameraID != -1;
    const std::uint32_t linkCamera = std::uint32_t(trigger.LinkCameraID);
    if (hasCamera) {
        preview->setData(linkCamera, AlarmRoleLinkCamera);
        if (trigger.AlarmAutoPreview) {
            if (!help.bStart)
                preview->setData(QPixmap(kPreviewIcon), AlarmRoleIcon);
            preview->setData(true, AlarmRoleUser);
        }
    }
    item(0, AlarmColumnEmail)->setData(QPixmap(kEmailIcon), AlarmRoleIcon);
    if (hasCamera) {
        if (info.iDeviceCategory != kCloudDeviceCategory)
            item(0, AlarmColumnTVWall)->setData(QPixmap(kTVWallIcon), AlarmRoleIcon);
        if (trigger.AlarmAutoPreview) {
            if (!IsHelpCallStartCode(event.strCIDCode))
                emit SignalUpdateAlarm(m_uIndexCounter);
            if (help.bStart)
                emit SignalAlarmForHelp(m_uIndexCounter, info.strDeviceGUID, linkCamera,
                                        QString::fromStdString(event.strCIDCode));
            else if (m_bAutoPreview)
                emit SignalAutoPreview(m_uIndexCounter);
        }
    }
    if (trigger.EmailLinkage)
        emit SignalAutoEmail(item(0, AlarmColumnContent)->text(), GetAlarmMailBody(index(0, 0)));
    if (trigger.AudioWarning)
        PlayAlarmSound(corvane::Alarm::AlarmType(info.iAlarmType), std::uint32_t(trigger.AlarmSoundID));
}

// A help-call station's call: its one channel's camera becomes the linked
// camera when the linkage names none, and the call always pops up.
CAlarmModel::HelpCall CAlarmModel::CheckHelpCall(const CAlarmInfoEvent& event) const
{
    HelpCall help;
    help.trigger = event.struTrigger;
    const std::string& deviceGUID = event.struAlarmInfo.strDeviceGUID;
    corvane::IAbstractMarbDeviceManager* marb =
        Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetIAbstractMarbDeviceManager();
    corvane::AbstractMarbDeviceStruct device;
    if (!marb || !marb->GetAbstractDeviceStructByDeviceGUID(device, deviceGUID) ||
        device.DeviceType != kHelpCallDeviceType)
        return help;
    help.bEnd = IsAlarmCodeOneOf(event.strCIDCode, kHelpCallEndCodes);
    help.bStart = IsHelpCallStartCode(event.strCIDCode);
    if (!help.bStart)
        return help;
    const CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    Dataloom::CEncodeLogicModel* cameras = controller ? controller->GetEncodeGroupMgrModel() : nullptr;
    if (!cameras)
        return help;
    std::vector<corvane::AbstractChannelStruct> channels;
    marb->GetAbstractChannelStructs(channels, deviceGUID);
    FOUNDRY_LOG_INFO(kAlarmModelLogger, "Help-call station %s has %zu channels.", deviceGUID.c_str(), channels.size());
    if (channels.size() != 1)
        return help;
    const corvane::ICamera* camera =
        cameras->FindCameraByDeviceGUIDChannelNo(device.DeviceCategory, deviceGUID, channels.front().ChannelNo, false);
    if (!camera)
        return help;
    if (help.trigger.LinkCameraID == -1)
        help.trigger.LinkCameraID = std::int32_t(camera->GetCameraID());
    FOUNDRY_LOG_INFO(kAlarmModelLogger, "Alarm for help Trigger Camera ID:%d", help.trigger.LinkCameraID);
    help.trigger.AlarmAutoPreview = true;
    return help;
}

void CAlarmModel::PlayAlarmSound(corvane::Alarm::AlarmType enumAlarmType, unsigned int uSoundNumber)
{
    if (!m_bOpenVoice)
        return;
    const unsigned int soundNumber =
        uSoundNumber == 0xFFFFFFFF ? kCategorySounds[GetAlarmFilterCategory(enumAlarmType)] : uSoundNumber;
    const corvane::CSystemConfig* config = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
    if (!config)
        return;
    const std::string file = SoundFileOf(*config, soundNumber);
    m_pSoundPlayer->Play(file.empty() ? QString()
                                      : CorvaGUIToolkit::GetTargetPathFile(CorvaGUIToolkit::ConvertToUnicode(file)));
}

void CAlarmModel::OnAnswerHelpAlarm()
{
    m_pSoundPlayer->Stop();
}

QModelIndexList CAlarmModel::GetValidPreviewIndexs() const
{
    QModelIndexList previewable = match(index(0, AlarmColumnPreview), AlarmRoleUser, true, -1, Qt::MatchExactly);
    std::sort(previewable.begin(), previewable.end(), [](const QModelIndex& a, const QModelIndex& b) {
        return a.data(AlarmRoleIndex).toUInt() < b.data(AlarmRoleIndex).toUInt();
    });
    return previewable;
}

int CAlarmModel::PreviewablesBefore(unsigned int uAlarmIndex) const
{
    return int(std::lower_bound(m_previewIndexes.begin(), m_previewIndexes.end(), uAlarmIndex) -
               m_previewIndexes.begin());
}

bool CAlarmModel::IsPreviewable(unsigned int uAlarmIndex) const
{
    return std::binary_search(m_previewIndexes.begin(), m_previewIndexes.end(), uAlarmIndex);
}

// Whoever changes the rows (this model, or a caller through the item
// model's own functions), the count follows: rows added and removed, and a
// preview cell whose flag or alarm index changes. Anything else that moves
// cells about counts the list afresh.
void CAlarmModel::TrackPreviewableRows()
{
    connect(this, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
        for (int row = first; !parent.isValid() && row <= last; ++row)
            CountPreviewable(row);
    });
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (parent.isValid())
                    return;
                if (first == 0 && last == rowCount() - 1) {
                    m_previewIndexes.clear();
                    m_mapCountedCells.clear();
                    return;
                }
                for (int row = first; row <= last; ++row)
                    UncountPreviewable(row);
            });
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) {
                if (topLeft.parent().isValid() || topLeft.column() > AlarmColumnPreview ||
                    bottomRight.column() < AlarmColumnPreview)
                    return;
                if (!roles.isEmpty() && !roles.contains(AlarmRoleUser) && !roles.contains(AlarmRoleIndex))
                    return;
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                    UncountPreviewable(row);
                    CountPreviewable(row);
                }
            });
    connect(this, &QAbstractItemModel::modelReset, this, &CAlarmModel::RecountPreviewables);
    connect(this, &QAbstractItemModel::layoutChanged, this, &CAlarmModel::RecountPreviewables);
    connect(this, &QAbstractItemModel::rowsMoved, this, &CAlarmModel::RecountPreviewables);
    connect(this, &QAbstractItemModel::columnsInserted, this, &CAlarmModel::RecountPreviewables);
    connect(this, &QAbstractItemModel::columnsRemoved, this, &CAlarmModel::RecountPreviewables);
}

void CAlarmModel::CountPreviewable(int row)
{
    const QStandardItem* cell = item(row, AlarmColumnPreview);
    if (!cell || !cell->data(AlarmRoleUser).toBool())
        return;
    const unsigned int alarmIndex = cell->data(AlarmRoleIndex).toUInt();
    // A new alarm has the highest index: it goes at the end.
    m_previewIndexes.insert(std::upper_bound(m_previewIndexes.begin(), m_previewIndexes.end(), alarmIndex),
                            alarmIndex);
    m_mapCountedCells[cell] = alarmIndex;
}

void CAlarmModel::UncountPreviewable(int row)
{
    const auto counted = m_mapCountedCells.find(item(row, AlarmColumnPreview));
    if (counted == m_mapCountedCells.end())
        return;
    m_previewIndexes.erase(std::lower_bound(m_previewIndexes.begin(), m_previewIndexes.end(), counted->second));
    m_mapCountedCells.erase(counted);
}

void CAlarmModel::RecountPreviewables()
{
    m_previewIndexes.clear();
    m_mapCountedCells.clear();
    for (int row = 0; row < rowCount(); ++row)
        CountPreviewable(row);
}

void CAlarmModel::ClearAlarm()
{
    removeRows(0, rowCount());
    m_uIndexCounter = 0;
}

// Pulse rows match the pulse number as well; start and stop rows the alarm
// alone. Only rows whose linked camera records that channel take the URL.
void CAlarmModel::OnClientAlarmEventUrl(unsigned int idAlarm, unsigned int uPulseNo,
                                        const corvane::StrGUID& strRelatedChannelGUID, const QString& strUrl,
                                        time_t /*tTrigger*/, unsigned int /*uUrlType*/)
{
    if (idAlarm == 0xFFFFFFFF || rowCount() == 0)
        return;
    CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    const QModelIndexList rows = match(index(0, AlarmColumnPreview), AlarmRoleAlarmID, idAlarm, -1, Qt::MatchExactly);
    for (const QModelIndex& row : rows) {
        if (row.data(AlarmRoleKind).toInt() == CAlarmInfoEvent::AlarmPulse &&
            row.data(AlarmRolePulseNo).toUInt() != uPulseNo)
            continue;
        const QVariant linkCamera = row.data(AlarmRoleLinkCamera);
        corvane::ICamera* camera =
            controller && linkCamera.isValid() ? controller->GetICameraByID(linkCamera.toUInt()) : nullptr;
        if (!camera || camera->GetChannelGUID() != strRelatedChannelGUID)
            continue;
        setData(row, strUrl, AlarmRolePictureUrl);
        emit SignalAlarmUrlUpdate(idAlarm, uPulseNo);
    }
}

void CAlarmModel::OnSendDeviceOfflineAlarm(corvane::UserID iUserID, corvane::Alarm::AlarmType enumAlarmType)
{
    Foundry::CSingleton<corvane::CAlarmCenter>::Instance()->ReceiveAlarm(iUserID, enumAlarmType);
}

}  // namespace Corvane
