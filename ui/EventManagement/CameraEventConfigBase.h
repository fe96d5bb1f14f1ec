#pragma once

// The load / show / edit / save / copy cycle that every camera event page
// runs, written once. A page gives its widgets and constants at construction
// and its records, capabilities and own fields through the hooks below; the
// resource lookups are hooks too, so pages over other resources fit later.
// Device work runs on the pool behind the "Processing..." wait; signals that
// arrive meanwhile (rights, sounds, removed rows) are applied after it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <QList>
#include <QModelIndex>
#include <QPair>

#include "logical/PublicInterface/TriggerActionStruct.h"
#include "ui/EventManagement/BaseEventConfig.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"

class QAbstractButton;
class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QLabel;
class CCheckTableWidget;
class CEventPlayWindow;
class CCheckTableWidgetEx;
struct NVX_IPALARMOUTINFO;
class CGroupComboBox;
struct NVX_SCHEDTIME;

namespace CorvaGUIToolkit {
class CSlider;
}
namespace Corvane {
class CDeviceCfgBusiness;
class CScheduleTemplate;
class CStreamCfgBusiness;
}  // namespace Corvane

class CCameraEventConfigBase : public CBaseEventConfig
{
    Q_OBJECT

public:
    // The page's widgets of the shared form; any may be null when the page
    // has no such widget (the cycle then skips it).
    struct Widgets
    {
        QCheckBox* pEnable = nullptr;
        QWidget* pContainer = nullptr;  // its child widgets follow the Enable box
        QLabel* pScheduleLabel = nullptr;
        QComboBox* pSchedule = nullptr;
        QAbstractButton* pTemplateEdit = nullptr;
        CGroupComboBox* pLinkCamera = nullptr;
        QLabel* pSensitivityLabel = nullptr;
        CorvaGUIToolkit::CSlider* pSensitivity = nullptr;
        QComboBox* pSound = nullptr;
        CCheckTableWidget* pAlarmOut = nullptr;
        CCheckTableWidget* pRecord = nullptr;
        CCheckTableWidgetEx* pOther = nullptr;
    };

    // The flags of corvane::TriggerActionStruct a client-action row edits.
    enum class ClientAction
    {
        Audio,
        Email,
        AutoPreview,
        EMap,
        Monitor,
    };

    // The page's constants.
    struct Traits
    {
        int iEventCode = -1;   // corvane::Event::EventType of the linkage
        int iStackIndex = -1;  // page index in m_pStackedWidgetCameraEvent
        CScheduleDbMgr::ScheduleType eScheduleType = CScheduleDbMgr::RecordSchedule;
        int iCopyEventType = -1;  // CEventParamCopy::Event_Type
        // The read-back takes template 0 when the schedule combo has no item.
        bool bScheduleWithoutItem = false;
        // The page looks cameras up in a camera model of its own over the
        // group tree instead of the client controller's.
        bool bOwnCameraModel = false;
        // On an alarm device the alarm-output table lists "A->%d" rows of the
        // outputs its basic capability numbers, and no IP outputs.
        bool bAlarmDeviceRows = false;
        // The channel-record rows of analog cameras carry 0 to count - 1,
        // whatever the device's first analog channel number; IP rows follow
        // the first digital channel as in every page.
        bool bAnalogRowsFromZero = false;
        // Only IP channel group 0 is read and listed, its rows captioned
        // "IP Camera" with no space before the number.
        bool bFirstIPGroupOnly = false;
        // The copy list also offers the cameras of other makers' devices.
        bool bThirdPartyCopyTargets = false;
        // The copy carries the client linkage alone: the copy dialog offers
        // no part of the device's own settings.
        bool bCopiesClientPartsOnly = false;
        // The linkage flag each client-action row edits, row by row: tables
        // order their rows differently, so rows are never matched by index.
        std::vector<ClientAction> vecActionRows = {ClientAction::Audio, ClientAction::Email, ClientAction::AutoPreview,
                                                   ClientAction::EMap, ClientAction::Monitor};
    };

    // The copy dialog's choices the cycle reads.
    struct CopyItems
    {
        bool bEnable = false;
        bool bSchedule = false;
        bool bRegions = false;
        bool bSensitivity = false;
        bool bClientAction = false;
        bool bLinkedCamera = false;
        bool AnyDevicePart() const { return bEnable || bSchedule || bRegions || bSensitivity; }
    };

    // Where the cycle finds its fields in a record: the enable byte, the
    // 32-bit handle type, the 7 x 8 schedule; sensitivity byte optional, and
    // the 8 times of the holiday day 7 on pages that keep one.
    struct RecordFields
    {
        std::uint8_t* pEnable = nullptr;
        std::uint8_t* pHandleType = nullptr;
        NVX_SCHEDTIME* pSchedule = nullptr;
        std::uint8_t* pSensitivity = nullptr;
        NVX_SCHEDTIME* pHoliday = nullptr;
    };

    // What the page needs of its resource (a camera, for camera pages).
    struct TargetInfo
    {
        QString strName;
        int iChannel = -1;
        int iLoginID = -1;
        std::string strDeviceGUID;
        bool bOnline = false;
        int iChannelType = 0;
        // A second number of the target on its device (ParameterStruct::iSubID).
        int iSubID = -1;
    };

    static constexpr int kAlarmOutMarks = 4128;  // 32 local + 64 groups of 64 IP outputs
    static constexpr int kRecordChanMarks = 512;
    static constexpr std::uint32_t kEmptyEntry = 0xFFFFFFFFu;
    static constexpr std::uint32_t kHandleEnable = 0x04;
    static constexpr std::uint32_t kHandleAlarmOut = 0x08;

    CCameraEventConfigBase(Ui::CEventManagement& form, QWidget* parent, const Widgets& widgets, const Traits& traits);
    ~CCameraEventConfigBase() override;

    using CBaseEventConfig::Load;
    bool Load(unsigned int id) override;
    bool IsChanged() override;
    bool Save() override;
    bool CheckInputValid() const override;
    void Update() override;
    void Clear() override;
    void Restore() override;
    void SetConfigable(bool configable) override;
    void UpdateAlarmSound() override;
    void OnBtnSave() override;
    void OnCopyto() override;
    void GetRemoteParameters() override;
    void SaveRemoteParameters() override;
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

    unsigned int CurrentCameraID() const { return m_uCameraID; }

public slots:
    void OnEditTemplate();
    void OnScheduleComboBoxIndexChanged(int iIndex);
    void OnUpdateTempName(CScheduleDbMgr::ScheduleType enumScheduleType);
    void OnRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast);
    void OnComboBoxTriggerCameraPressed(QModelIndex miIndex);
    // The Enable box's handler: the container's widgets follow it.
    void OnCheckStateChanged();

protected:
    // --- Records (the page's own; worker hooks run on the pool) ---
    // Zeroes current and baseline records, channel lists all empty.
    virtual void ResetEventRecords() = 0;
    // Worker: reads the record(s) of m_iChannel with m_iCurLoginID into
    // current and baseline. False when any read failed: the page then never
    // writes what it shows.
    virtual bool ReadEventRecords() = 0;
    // Worker: writes the current record(s) to the target; false on refusal.
    virtual bool WriteEventRecords(const ParameterStruct& target) = 0;
    // Worker: reads the target's record, overlays the parts m_struCopyItems
    // names and writes it back; false when the read or write failed.
    virtual bool CopyEventRecords(const ParameterStruct& target) = 0;
    // Bytewise comparison of the current record(s) with the baseline.
    virtual bool EventRecordsChanged() const = 0;
    virtual void CommitEventRecords() = 0;  // baseline := current
    virtual void RevertEventRecords() = 0;  // current := baseline
    virtual RecordFields Fields(bool baseline) = 0;

    // --- Linkage lists of the records ---
    // kAlarmOutMarks flags: output index (0-based, 0-31 local, 32+ IP) linked.
    virtual std::vector<bool> AlarmOutMarks() const = 0;
    // Writes the checked output indexes into the current record(s) lists.
    virtual void StoreAlarmOuts(const std::vector<int>& outputs) = 0;
    // The current record(s) output lists equal the baseline's.
    virtual bool AlarmOutsAsBaseline() const = 0;
    // Puts the baseline's output lists back into the current record(s).
    virtual void RestoreAlarmOuts() = 0;
    // kRecordChanMarks flags: channel index (0-based) recorded.
    virtual std::vector<bool> RecordChanMarks() const = 0;
    // Writes the checked channel indexes; an empty list empties the lists.
    virtual void StoreRecordChans(const std::vector<int>& channels) = 0;

    // --- Capabilities ---
    // Worker, after the device-wide reads: fresh capability objects, queried.
    virtual void QueryCapabilities() = 0;
    virtual bool IsEventSupported() const = 0;
    // False when the device gives no sensitivity range.
    virtual bool SensitivityRange(int& minimum, int& maximum) const = 0;
    // Arm-schedule segments per day; the cycle passes 8 when not supported.
    virtual int SegmentsPerDay() const = 0;
    virtual bool HasRecordLinkage() const = 0;
    // Whether the arm-schedule widgets show and are read back.
    virtual bool HasArmSchedule() const { return true; }
    // Whether the copy dialog offers the arm schedule.
    virtual bool CopyShowsSchedule() const { return true; }
    // Whether the schedules carry the holiday as day 7 (shown, edited and
    // read back into RecordFields::pHoliday); decided by the last worker read.
    virtual bool IsHolidayEnabled() const { return false; }

    // --- The page's own widgets ---
    virtual QString ConfigTitle() const = 0;
    virtual void ShowPageFields() {}
    virtual void ReadPageFields() {}
    virtual void ClearPageFields() {}
    // After the widgets were read into the current record(s).
    virtual void AfterReadBack() {}
    // Worker, inside the device-wide reads (pages with live video read the
    // video output here).
    virtual void ReadDeviceExtras() {}
    // Refills the alarm-output table's rows (unchecked); the default lists
    // the local outputs read and the IP outputs with their names.
    virtual void AddAlarmOutRows();

    // --- When the page compares and refreshes ---
    virtual bool CanCompare() const;  // IsChanged: camera, records read, supported
    virtual bool CanRefresh() const;  // Update: also present, online, type != 2

    // --- The resource (a camera of the encode-group model by default) ---
    virtual bool FindTarget(unsigned int id, TargetInfo& info) const;
    // Whether a camera is chosen and found.
    bool HasTarget() const;
    // The chosen camera's live view in a page's play window: it starts once
    // the camera is found online and the operator may watch it; it stops
    // (where one runs, with onlyRunning) while a camera is chosen.
    bool StartTargetPreview(CEventPlayWindow& window);
    void StopTargetPreview(CEventPlayWindow& window, bool onlyRunning) const;
    virtual bool ReadLinkage(unsigned int id, corvane::TriggerActionStruct& action) const;
    virtual bool WriteLinkage(unsigned int id, const corvane::TriggerActionStruct& action);
    virtual void WriteConfigLog(unsigned int id);

    // Device-wide data of the current login.
    int LocalAlarmOutCount() const;
    int AnalogChannelCount() const;
    int FirstAnalogChannel() const;
    int IPChannelCount() const;
    int DeviceType() const;
    // Whether local output i (0-31) had its settings read.
    bool LocalAlarmOutRead(int index) const;
    // IP output k of the device's list: its device ID (0 none) and name.
    int IPAlarmOutCount() const;
    int IPAlarmOutDeviceID(int index) const;
    QString IPAlarmOutName(int index) const;
    QString OlderIPAlarmOutName(const NVX_IPALARMOUTINFO& entry) const;

    // Adds an alarm-output row (unchecked) with its output index as data.
    void AddAlarmOutRow(const QString& text, int output);
    // A fresh linkage: no actions, no sound, no camera.
    static corvane::TriggerActionStruct FreshLinkage();

    // Show step and read-back; pages call them from their own overrides.
    void ShowEventCfg();
    void GetConfigParameters();
    void SetArmSchedule();
    void UpdateTemplateName();
    void SetTriggerAlarmOut();
    void SetTriggerChanRecord();
    void SetOtherLinkage();
    void CopyRemoteParameters();
    // The client linkage of the copy targets, after the device work.
    virtual void CopyLocalParameters();
    // Each copy target not failed so far: its linkage read (a fresh one where
    // it kept none), given the parts overlay sets, and written back.
    void CopyLinkageToTargets(const std::function<void(corvane::TriggerActionStruct&)>& overlay);

    // Whether the save and copy buttons act for this page now.
    virtual bool IsShown() const;
    // After a save's report, its logs and the baseline refresh, before the
    // copy targets are forgotten.
    virtual void AfterSave() {}

    // Failures of the current save, keyed by login, channel and sub ID.
    void AddFailure(const ParameterStruct& target, bool first = false);
    bool IsFailed(const ParameterStruct& target) const;

    // Runs a worker step behind the wait dialog; signals meanwhile wait.
    void RunWorker(void (CCameraEventConfigBase::*step)());

    const Widgets m_widgets;
    const Traits m_traits;
    QAbstractItemModel* m_pEncodeGroupModel = nullptr;
    Corvane::CStreamCfgBusiness* m_pStreamCfg = nullptr;
    Corvane::CDeviceCfgBusiness* m_pDeviceCfg = nullptr;
    Corvane::CScheduleTemplate* m_pScheduleTemplate = nullptr;
    int m_iChannel = -1;
    unsigned int m_uCameraID = static_cast<unsigned int>(-1);
    corvane::TriggerActionStruct m_struLinkage;
    corvane::TriggerActionStruct m_struLinkageBackup;
    std::vector<unsigned int> m_vecCopyTargetIDs;
    CopyItems m_struCopyItems;
    // Set by the last worker read: the page's record(s) came from the device.
    bool m_bRecordsRead = false;

private:
    struct DeviceWide;
    struct Deferred;
    struct BusyScope;

    void ReadDeviceWide();
    bool HasCamera() const;
    bool MayConfigure() const;
    void StartTargetLogin(const TargetInfo& info);
    void ApplyDeferred();
    void ReadAlarmOutTable();
    void ReadRecordTable();
    void ReadOtherLinkage();
    void ReadArmSchedule();
    void ShowFailures();
    void ReportSaveResult();

    std::unique_ptr<DeviceWide> m_pDevice;
    std::unique_ptr<Deferred> m_pDeferred;
    QList<std::tuple<int, int, int>> m_listFailedKey;
    int m_iBusy = 0;
    // The camera sits on an alarm device (taken on the GUI thread before the
    // worker runs), and the outputs the worker counted for it.
    bool m_bAlarmDevice = false;
    int m_iAlarmDeviceOutputs = 0;
    // A failed IP group read on the worker, told on the GUI thread after it.
    bool m_bIPGroupFailed = false;
    int m_iIPGroupError = 0;
};

// Pages whose record is read and written per 64-channel group (face, scene
// change, audio, defocus, ...): one record per group, current and baseline,
// held as raw blocks described by a layout. Group 0 carries what the widgets
// edit; the other groups take its owned fields and keep their own lists.
class CGroupedCameraEventConfig : public CCameraEventConfigBase
{
    Q_OBJECT

public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr int kGroupChannels = 64;

    // Byte offsets in the record; the lists hold kGroupChannels entries. A
    // record without an arm schedule or a record-channel list gives kNone.
    struct Layout
    {
        std::size_t size = 0;
        std::size_t enable = 0;
        std::size_t handleType = 0;
        std::size_t sensitivity = kNone;
        std::size_t schedule = 0;
        std::size_t alarmOutMax = 0;
        std::size_t alarmOutCount = 0;
        std::size_t alarmOutList = 0;
        std::size_t recordMax = 0;
        std::size_t recordCount = 0;
        std::size_t recordList = 0;
        // Further byte ranges (offset, length) the page edits in group 0.
        std::vector<std::pair<std::size_t, std::size_t>> ownedExtra;
    };

    CGroupedCameraEventConfig(Ui::CEventManagement& form, QWidget* parent, const Widgets& widgets, const Traits& traits,
                              const Layout& layout);
    ~CGroupedCameraEventConfig() override;

    // Groups the device's record counts call for: alarm-output groups,
    // record-channel groups, each clamped to what the tables can show.
    int AlarmOutGroups() const;
    int RecordGroups() const;

protected:
    // Worker: one group's record of the channel; false when the device refused.
    virtual bool ReadGroup(int login, int channel, int group, std::uint8_t* record) = 0;
    virtual bool WriteGroup(int login, int channel, int group, std::uint8_t* record) = 0;

    void ResetEventRecords() override;
    bool ReadEventRecords() override;
    bool WriteEventRecords(const ParameterStruct& target) override;
    bool CopyEventRecords(const ParameterStruct& target) override;
    bool EventRecordsChanged() const override;
    void CommitEventRecords() override;
    void RevertEventRecords() override;
    RecordFields Fields(bool baseline) override;
    std::vector<bool> AlarmOutMarks() const override;
    void StoreAlarmOuts(const std::vector<int>& outputs) override;
    bool AlarmOutsAsBaseline() const override;
    void RestoreAlarmOuts() override;
    std::vector<bool> RecordChanMarks() const override;
    void StoreRecordChans(const std::vector<int>& channels) override;
    void AfterReadBack() override;

    // Group 0 of the current records (what the widgets edit).
    std::uint8_t* CurrentRecord();
    const std::uint8_t* CurrentRecord() const;
    const Layout m_layout;

private:
    using Block = std::vector<std::uint8_t>;

    Block FreshBlock() const;
    void StoreList(const std::vector<int>& entries, int groups, std::size_t countAt, std::size_t listAt);
    std::vector<bool> Marks(int size, int groups, std::size_t listAt) const;

    std::vector<Block> m_vecCurrent;
    std::vector<Block> m_vecBaseline;
};
