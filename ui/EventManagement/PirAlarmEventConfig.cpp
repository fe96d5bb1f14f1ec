// The PIR alarm page over the shared camera event cycle.

#include "ui/EventManagement/PirAlarmEventConfig.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include <QCheckBox>
#include <QComboBox>

#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/ValidateLineEdit.h"
#include "Dataloom/InformationMgr.h"
#include "Featrix/EventCapability.h"
#include "NuvexSDK/EventRecords.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/RecordSchedule/DeviceCfgBusiness.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"
#include "ui_EventManagement.h"

namespace {
namespace pir_page {

using Record = tagNVX_IPC_PIR_ALARMCFG_EX;

constexpr char kNameCodec[] = "GBK";
constexpr std::size_t kNameBytes = sizeof(Record::byAlarmName);
constexpr int kOutputBytes = sizeof(Record::byRelAlarmOut);
constexpr int kLocalOutputs = 32;
constexpr int kNameLength = 32;

// The record of the block's first PIR entry; a block without one gives zeros.
Record FirstPir(const tagNVX_IPC_AUX_ALARMCFG& block)
{
    Record record{};
    for (const NVX_IPC_AUX_ALARM& alarm : block.struAlarm) {
        if (alarm.byAlarmType == NVX_AUX_ALARM_PIR) {
            std::memcpy(&record, alarm.byAlarm, sizeof record);
            break;
        }
    }
    return record;
}

QString Name(const Record& record)
{
    const auto* bytes = reinterpret_cast<const char*>(record.byAlarmName);
    const std::string name(bytes, strnlen(bytes, kNameBytes));
    return CorvaGUIToolkit::ConvertToUnicode(name, kNameCodec);
}

// Rows of the table with their data and check state.
template <class Each>
void ForEachRow(const CCheckTableWidget& table, Each each)
{
    for (int row = 0; row < table.TopLevelItemCount(); ++row)
        each(row, table.GetData(row, 0, Qt::UserRole).toInt(), table.GetCheckState(row, 0));
}

CCameraEventConfigBase::Widgets PageWidgets(Ui::CEventManagement& form)
{
    CCameraEventConfigBase::Widgets widgets;
    widgets.pEnable = form.m_pcheckBox_PIRAlarm;
    widgets.pContainer = form.m_pFrameContainer_Pir;
    widgets.pScheduleLabel = form.m_pLabelSchedule_PIR;
    widgets.pSchedule = form.m_pcomboBox_PIRSchedule;
    widgets.pTemplateEdit = form.m_pBtnTemplate_PIR;
    widgets.pLinkCamera = form.m_pCmb_Pir_TriggerCamera;
    widgets.pSound = form.m_pComboxPirSound;
    widgets.pAlarmOut = form.m_pTableWidget_Pir_Alarmout;
    widgets.pRecord = form.m_pTableWidget_Pir_Record;
    widgets.pOther = form.m_pTableWidget_Pir_Other;
    return widgets;
}

CCameraEventConfigBase::Traits PageTraits()
{
    CCameraEventConfigBase::Traits traits;
    traits.iEventCode = CPirAlarmEventConfig::kEventCode;
    traits.iStackIndex = CPirAlarmEventConfig::kStackIndex;
    traits.eScheduleType = CScheduleDbMgr::PirAlarm;
    traits.iCopyEventType = CPirAlarmEventConfig::kCopyEventType;
    traits.bAnalogRowsFromZero = true;
    traits.bFirstIPGroupOnly = true;
    return traits;
}

}  // namespace pir_page
}  // namespace

struct CPirAlarmEventConfig::Records
{
    Featrix::AlarmAbility ability{std::string()};
    // The older IP output list: entry k is output 32 + k of the record's 96.
    NVX_IPALARMOUTCFG ipOutputs{};
    // Read by the worker with the record.
    bool bHoliday = false;
};

CPirAlarmEventConfig::CPirAlarmEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CPirAlarmPage(form, parent, pir_page::PageWidgets(form), pir_page::PageTraits()),
      m_pRecords(std::make_unique<Records>())
{
    m_ui.m_pEdit_Pir_Name->setValidator(new CorvaGUIToolkit::CRegExpValidator(pir_page::kNameLength, this));
    connect(m_ui.m_pcheckBox_PIRAlarm, &QCheckBox::stateChanged, this,
            &CPirAlarmEventConfig::OnPirAlarmCheckStateChanged);
}

CPirAlarmEventConfig::~CPirAlarmEventConfig() = default;

// The cycle's own handler enables the container's widgets; nothing else follows the box.
void CPirAlarmEventConfig::OnPirAlarmCheckStateChanged() {}

std::string CPirAlarmEventConfig::NameBytes(const QString& name)
{
    std::string bytes;
    for (const uint codePoint : name.toUcs4()) {
        const std::string character =
            CorvaGUIToolkit::ConvertFromUnicode(QString::fromUcs4(&codePoint, 1), pir_page::kNameCodec);
        if (bytes.size() + character.size() > pir_page::kNameBytes)
            break;
        bytes += character;
    }
    return bytes;
}

void CPirAlarmEventConfig::OnBtnSave()
{
    if (IsShown())
        TellUnlinkableChannels();
    CCameraEventConfigBase::OnBtnSave();
}

void CPirAlarmEventConfig::TellUnlinkableChannels()
{
    CCheckTableWidget& table = *m_ui.m_pTableWidget_Pir_Record;
    QStringList names;
    pir_page::ForEachRow(table, [&](int row, int channel, bool checked) {
        if (!checked || channel < kRecordChannels)
            return;
        names << table.GetText(row, 0);
        table.SetCheckState(row, 0, false);
    });
    if (names.isEmpty())
        return;
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        tr("Only channels 1 to 64 can record on the PIR alarm; not linked: %1").arg(names.join(QStringLiteral(", "))),
        m_pParent, true, false, true);
}

// ---------------------------------------------------------------- records

// Worker. A block without a PIR entry reads as a zeroed record; a failed
// read leaves nothing the page may write back.
bool CPirAlarmEventConfig::ReadEventRecords()
{
    Records& records = *m_pRecords;
    const auto block = std::make_unique<tagNVX_IPC_AUX_ALARMCFG>();
    std::memset(block.get(), 0, sizeof(tagNVX_IPC_AUX_ALARMCFG));
    const bool read = m_pStreamCfg->GetAuxAlarmInfo(m_iCurLoginID, m_iChannel, block.get()) == 0;
    m_struRecord = read ? pir_page::FirstPir(*block) : pir_page::Record{};
    m_struBaseline = m_struRecord;
    records.bHoliday = m_iCurLoginID != -1 && m_pStreamCfg->ParaseAllHolidayEnable(m_iCurLoginID);
    return read;
}

bool CPirAlarmEventConfig::WriteEventRecords(const ParameterStruct& target)
{
    return m_pStreamCfg->SetPirAlarmInfo(target.iLoginID, target.iChannel, &m_struRecord) >= 0;
}

// Worker: the target's first PIR record with this page's enable and schedule;
// its name and links stay its own.
bool CPirAlarmEventConfig::CopyEventRecords(const ParameterStruct& target)
{
    const bool schedule = m_struCopyItems.bSchedule && HasArmSchedule();
    if (!m_struCopyItems.bEnable && !schedule)
        return true;
    const auto block = std::make_unique<tagNVX_IPC_AUX_ALARMCFG>();
    std::memset(block.get(), 0, sizeof(tagNVX_IPC_AUX_ALARMCFG));
    if (m_pStreamCfg->GetAuxAlarmInfo(target.iLoginID, target.iChannel, block.get()) != 0)
        return false;
    pir_page::Record record = pir_page::FirstPir(*block);
    const pir_page::Record& source = m_struRecord;
    if (m_struCopyItems.bEnable) {
        record.byAlarmHandle = source.byAlarmHandle;
        if (source.byAlarmHandle != 0)
            record.dwHandleType |= NVX_HANDLE_ENABLE;
    }
    if (schedule)
        std::memcpy(record.struAlarmTime, source.struAlarmTime, sizeof record.struAlarmTime);
    return m_pStreamCfg->SetPirAlarmInfo(target.iLoginID, target.iChannel, &record) >= 0;
}

// ---------------------------------------------------------------- linkage lists

std::vector<bool> CPirAlarmEventConfig::AlarmOutMarks() const
{
    std::vector<bool> marks(kAlarmOutMarks, false);
    for (int d = 0; d < pir_page::kOutputBytes; ++d)
        marks[d] = m_struRecord.byRelAlarmOut[d] != 0;
    return marks;
}

// Each row sets its output's byte; outputs without a row keep theirs.
void CPirAlarmEventConfig::StoreAlarmOuts(const std::vector<int>& /*outputs*/)
{
    pir_page::Record& record = m_struRecord;
    std::memcpy(record.byRelAlarmOut, m_struBaseline.byRelAlarmOut, sizeof record.byRelAlarmOut);
    pir_page::ForEachRow(*m_ui.m_pTableWidget_Pir_Alarmout, [&](int, int output, bool checked) {
        if (output >= 0 && output < pir_page::kOutputBytes)
            record.byRelAlarmOut[output] = checked ? 1 : 0;
    });
}

std::vector<bool> CPirAlarmEventConfig::RecordChanMarks() const
{
    std::vector<bool> marks(kRecordChanMarks, false);
    for (int c = 0; c < kRecordChannels; ++c)
        marks[c] = m_struRecord.byRelRecordChan[c] != 0;
    return marks;
}

// Each row of channels 1 to 64 sets its byte; the others keep the baseline's.
void CPirAlarmEventConfig::StoreRecordChans(const std::vector<int>& /*channels*/)
{
    pir_page::Record& record = m_struRecord;
    std::memcpy(record.byRelRecordChan, m_struBaseline.byRelRecordChan, sizeof record.byRelRecordChan);
    pir_page::ForEachRow(*m_ui.m_pTableWidget_Pir_Record, [&](int, int channel, bool checked) {
        if (channel >= 0 && channel < kRecordChannels)
            record.byRelRecordChan[channel] = checked ? 1 : 0;
    });
}

// The outputs the record's 96 bytes hold: the local ones and the entries of
// the older IP output list, named from IP channel group 0.
void CPirAlarmEventConfig::AddAlarmOutRows()
{
    for (int i = 0; i < pir_page::kLocalOutputs; ++i) {
        if (LocalAlarmOutRead(i))
            AddAlarmOutRow(QString::asprintf("A->%d", i + 1), i);
    }
    const NVX_IPALARMOUTCFG& list = m_pRecords->ipOutputs;
    for (int k = 0; k < static_cast<int>(std::size(list.struIPAlarmOutInfo)); ++k) {
        if (list.struIPAlarmOutInfo[k].byIPID != 0)
            AddAlarmOutRow(OlderIPAlarmOutName(list.struIPAlarmOutInfo[k]), pir_page::kLocalOutputs + k);
    }
}

void CPirAlarmEventConfig::ReadDeviceExtras()
{
    NVX_IPALARMOUTCFG& list = m_pRecords->ipOutputs;
    std::memset(&list, 0, sizeof list);
    std::vector<NVX_ALARMOUTCFG_V30> local(NVX_MAX_ALARMOUT_V30);
    if (m_pDeviceCfg->GetAlarmOutputSettings(m_iCurLoginID, local.data(), &list, nullptr) < 0)
        std::memset(&list, 0, sizeof list);
}

// ---------------------------------------------------------------- capabilities

void CPirAlarmEventConfig::QueryCapabilities()
{
    m_pRecords->ability = Featrix::AlarmAbility(std::string());
    if (m_iCurLoginID == -1)
        return;
    unsigned int word = 0;
    Featrix::AlarmAbility::GetAlarmAbility(m_pRecords->ability, word, m_iCurLoginID, m_iChannel);
}

bool CPirAlarmEventConfig::IsEventSupported() const
{
    return m_pRecords->ability.pir.bSupport;
}

bool CPirAlarmEventConfig::SensitivityRange(int& /*minimum*/, int& /*maximum*/) const
{
    return false;
}

int CPirAlarmEventConfig::SegmentsPerDay() const
{
    return m_pRecords->ability.pir.iMaxSegmentsPerDay;
}

// The page has no record-linkage flag: its channel-record table always shows.
bool CPirAlarmEventConfig::HasRecordLinkage() const
{
    return true;
}

bool CPirAlarmEventConfig::HasArmSchedule() const
{
    return IsEventSupported() && m_pRecords->ability.pir.bArmSchedule;
}

bool CPirAlarmEventConfig::CopyShowsSchedule() const
{
    return HasArmSchedule();
}

bool CPirAlarmEventConfig::IsHolidayEnabled() const
{
    return m_pRecords->bHoliday;
}

QString CPirAlarmEventConfig::ConfigTitle() const
{
    return tr("PIR Alarm Event Configuration");
}

// ---------------------------------------------------------------- show and read back

void CPirAlarmEventConfig::ShowPageFields()
{
    m_ui.m_pEdit_Pir_Name->setText(pir_page::Name(m_struRecord));
}

// Checking an alarm that showed as off writes 1; unchecking writes 0 only
// over one that showed as on (the cycle's rule). An untouched name keeps its
// bytes, also those that do not decode cleanly.
void CPirAlarmEventConfig::ReadPageFields()
{
    pir_page::Record& record = m_struRecord;
    const QString text = m_ui.m_pEdit_Pir_Name->text().trimmed();
    if (text == pir_page::Name(record))
        return;
    const std::string bytes = NameBytes(text);
    std::memset(record.byAlarmName, 0, sizeof record.byAlarmName);
    std::memcpy(record.byAlarmName, bytes.data(), bytes.size());
}
