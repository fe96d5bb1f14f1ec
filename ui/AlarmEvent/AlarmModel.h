#pragma once

// The alarm list: one row per start, pulse and stop of an alarm, newest
// first, at most 1000 rows. Column 5 of a row carries the alarm's data under
// the roles below; the panel, the preview and the help-call windows read it.

#include <cstdint>
#include <ctime>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <QModelIndexList>
#include <QStandardItemModel>
#include <QString>

namespace corvane {
using StrGUID = std::string;
using UserID = std::int32_t;
namespace Alarm {
enum AlarmType : std::int32_t;
}
}  // namespace corvane

namespace Corvane {

class CAlarmInfoEvent;
class CAlarmSoundPlayer;

// The columns of an alarm row.
enum AlarmColumn : int
{
    AlarmColumnID = 0,
    AlarmColumnTime = 1,
    AlarmColumnSource = 2,
    AlarmColumnDetail = 3,
    AlarmColumnContent = 4,
    AlarmColumnPreview = 5,
    AlarmColumnEmail = 6,
    AlarmColumnTVWall = 7,
    AlarmColumnNotation = 8,
    AlarmColumnCount = 9,
};

// Item-data roles of an alarm row; all but the first three are on the
// preview column.
enum AlarmItemRole : int
{
    // Column 0: alarm index + 1000, the sort key.
    AlarmRoleSortKey = 396,
    // Column 1 of a stop row: when the stop arrived (QDateTime). Column 4:
    // the filter text. Column 5: whether the alarm can be previewed (bool).
    AlarmRoleUser = 257,
    // Columns 5 to 7: the icon (QPixmap).
    AlarmRoleIcon = 436,
    // Column 8: the editor kind of the notation cell.
    AlarmRoleEditor = 377,
    AlarmRoleIndex = 1256,
    AlarmRoleTime = 1257,
    AlarmRoleSourceText = 1258,
    AlarmRoleDetailText = 1259,
    AlarmRoleTypeText = 1260,
    // 0 start, 1 stop, 2 pulse.
    AlarmRoleKind = 1265,
    AlarmRoleAlarmID = 1356,
    AlarmRoleAlarmType = 1357,
    AlarmRoleObjectType = 1359,
    AlarmRoleObjectID = 1360,
    AlarmRoleDeviceCategory = 1361,
    // Present only when the alarm has a linked camera.
    AlarmRoleLinkCamera = 1362,
    AlarmRolePictureUrl = 1363,
    AlarmRolePluginID = 1364,
    AlarmRolePulseNo = 1365,
    AlarmRoleLinkCameraName = 1366,
    AlarmRoleCIDCode = 1367,
    AlarmRoleDeviceGUID = 1368,
    AlarmRoleObjectGUID = 1369,
    // corvane::IntelAlarmInfoStruct; present only when it is filled.
    AlarmRoleIntelInfo = 1370,
    AlarmRoleSubChannelIDs = 1371,
    AlarmRoleFireScanWaitMode = 1372,
    AlarmRolePictureUrlType = 1373,
};

// "Filter" and the alarm category in at least two digits ("Filter01").
QString GetAlarmFilterString(int category);
// The e-mail text of the alarm row that the cell belongs to (of the model or
// of a proxy over it): its time, source and detail, one line each.
QString GetAlarmMailBody(const QModelIndex& rowCell);
// The alarm category (0 to 9) of an alarm type; 0 for every type not listed.
int GetAlarmFilterCategory(int alarmType);
// The strings, read as UTF-8, joined with "##".
QString VectorConvertToQString(const std::vector<std::string>& strings);

class CAlarmModel : public QStandardItemModel
{
    Q_OBJECT

public:
    static constexpr int kMaxRows = 1000;

    explicit CAlarmModel(QObject* parent = nullptr);
    ~CAlarmModel() override;

    void AddAlarmtoTable(const CAlarmInfoEvent* pEvent);
    // Plays the sound of the number (-1: of the alarm's category) once,
    // ending the one playing; nothing while the voice switch is off.
    void PlayAlarmSound(corvane::Alarm::AlarmType enumAlarmType, unsigned int uSoundNumber);
    // The preview cells of the previewable rows, oldest alarm first.
    QModelIndexList GetValidPreviewIndexs() const;
    // Of that list, kept up to date as rows come and go, so that no alarm
    // scans the whole list: its length, how many alarm indexes in it are
    // below the one given, and whether the index is in it.
    int PreviewableCount() const { return int(m_previewIndexes.size()); }
    int PreviewablesBefore(unsigned int uAlarmIndex) const;
    bool IsPreviewable(unsigned int uAlarmIndex) const;
    void ClearAlarm();

    void SetOpenVoice(bool bOpen) { m_bOpenVoice = bOpen; }
    bool IsVoiceOpened() const { return m_bOpenVoice; }
    void SetAutoPreview(bool bAuto) { m_bAutoPreview = bAuto; }
    bool IsAutoPreview() const { return m_bAutoPreview; }

    // What plays the alarm sounds; a test sets one that records them.
    void SetSoundPlayer(std::unique_ptr<CAlarmSoundPlayer> player);

public slots:
    void OnAlarmInfoEvent(QObject* pEvent);
    void OnClientAlarmEventUrl(unsigned int idAlarm, unsigned int uPulseNo,
                               const corvane::StrGUID& strRelatedChannelGUID, const QString& strUrl, time_t tTrigger,
                               unsigned int uUrlType);
    void OnSendDeviceOfflineAlarm(corvane::UserID iUserID, corvane::Alarm::AlarmType enumAlarmType);
    // The operator answered a help call: the alarm sound stops.
    void OnAnswerHelpAlarm();

signals:
    void SignalUpdateAlarm(unsigned int uAlarmIndex);
    void SignalAutoPreview(unsigned int uAlarmIndex);
    void SignalAlarmForHelp(unsigned int uAlarmIndex, corvane::StrGUID strDeviceGUID, unsigned int uCameraID,
                            QString strCIDCode);
    void SignalAlarmForHelpRestore(corvane::StrGUID strDeviceGUID);
    void SignalAutoEmail(QString strSubject, QString strAlarmInfo);
    void SignalAlarmStatusChanged(bool bStart);
    void SignalAlarmUrlUpdate(unsigned int idAlarm, unsigned int uPulseNo);
    void SignalDeleteAlarmRead(unsigned int idAlarm);
    void SignalMultiAuthenOpenDoor(std::string strDeviceGuid, std::string strDoorGuid, time_t tmEventTime);
    void SignalMultiAuthenTimeOut(std::string strDeviceGuid, std::string strDoorGuid);
    void SignalMultiAuthenException(std::string strDeviceGuid, std::string strDoorGuid);

private:
    struct HelpCall;
    void InitColumns();
    void ConnectSources();
    void DropOldestRow();
    void WriteAlarmLogDetail(const CAlarmInfoEvent& event) const;
    HelpCall CheckHelpCall(const CAlarmInfoEvent& event) const;
    void AppendToContent(const QString& text);
    void FinishStopRow(const CAlarmInfoEvent& event);
    void ApplyLinkage(const CAlarmInfoEvent& event, const HelpCall& help);
    void TrackPreviewableRows();
    void CountPreviewable(int row);
    void UncountPreviewable(int row);
    void RecountPreviewables();

    bool m_bOpenVoice = false;
    unsigned int m_uIndexCounter = 0;
    bool m_bAutoPreview = false;
    std::unique_ptr<CAlarmSoundPlayer> m_pSoundPlayer;
    // The alarm indexes of the previewable rows, ascending, and the index
    // each counted preview cell was counted under.
    std::deque<unsigned int> m_previewIndexes;
    std::unordered_map<const QStandardItem*, unsigned int> m_mapCountedCells;
};

}  // namespace Corvane
