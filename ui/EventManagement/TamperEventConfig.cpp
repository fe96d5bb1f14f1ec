#include "ui/EventManagement/TamperEventConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QSignalBlocker>

#include <algorithm>
#include <cstring>

#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/Slider.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"
#include "Featrix/EventCapability.h"
#include "NuvexSDK/EventRecords.h"
#include "ui/EventManagement/EventLiveViewControllerPlugin.h"
#include "ui/RecordSchedule/DeviceCfgBusiness.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"
#include "ui_EventManagement.h"

namespace {
namespace tamper_page {

constexpr int kHolidayRead = 1246;
constexpr int kHolidayWrite = 1247;
constexpr int kMinLevel = 1;
constexpr int kMaxLevel = 3;
constexpr std::size_t kVideoFormatByte = 4;  // of NVX_VIDEOOUT_V30: 0 PAL, else NTSC
constexpr int kPlayWidth = 352;
constexpr int kPalHeight = 288;
constexpr int kNtscHeight = 240;

bool Enabled(const NVX_HIDEALARM_V40& record)
{
    return record.dwEnableHideAlarm != 0 && (record.dwHandleType & NVX_HANDLE_ENABLE) != 0;
}

// The count at byte 16 bounds the scan: 0 or beyond the list scans it all, a
// negative count nothing; the list ends at its first empty entry.
std::vector<bool> Marks(const NVX_HIDEALARM_V40& record)
{
    std::vector<bool> marks(CCameraEventConfigBase::kAlarmOutMarks, false);
    if (record.dwMaxRelAlarmOutChanNum < 0)
        return marks;
    const int length = record.dwMaxRelAlarmOutChanNum == 0 || record.dwMaxRelAlarmOutChanNum > NVX_MAX_ALARMOUT_V40
                           ? NVX_MAX_ALARMOUT_V40
                           : record.dwMaxRelAlarmOutChanNum;
    for (int i = 0; i < length && record.dwRelAlarmOut[i] != NVX_EMPTY_ENTRY; ++i) {
        if (record.dwRelAlarmOut[i] < static_cast<std::uint32_t>(CCameraEventConfigBase::kAlarmOutMarks))
            marks[record.dwRelAlarmOut[i]] = true;
    }
    return marks;
}

// The parts of the source record the copy dialog's choices carry, in the
// dialog's order. "Sensitivity" sets the level of a target that is on and
// never switches a target on or off.
void Overlay(NVX_HIDEALARM_V40& target, const NVX_HIDEALARM_V40& source, const CCameraEventConfigBase::CopyItems& items)
{
    if (items.bEnable) {
        if (source.dwEnableHideAlarm == 0) {
            target.dwEnableHideAlarm = 0;
        } else {
            if (target.dwEnableHideAlarm == 0)
                target.dwEnableHideAlarm = source.dwEnableHideAlarm;
            target.dwHandleType |= NVX_HANDLE_ENABLE;
        }
    }
    if (items.bSchedule)
        std::memcpy(target.struAlarmTime, source.struAlarmTime, sizeof target.struAlarmTime);
    if (items.bRegions) {
        target.wHideAlarmAreaTopLeftX = source.wHideAlarmAreaTopLeftX;
        target.wHideAlarmAreaTopLeftY = source.wHideAlarmAreaTopLeftY;
        target.wHideAlarmAreaWidth = source.wHideAlarmAreaWidth;
        target.wHideAlarmAreaHeight = source.wHideAlarmAreaHeight;
    }
    if (items.bSensitivity && target.dwEnableHideAlarm != 0 && source.dwEnableHideAlarm != 0)
        target.dwEnableHideAlarm = source.dwEnableHideAlarm;
}

// The record's rectangle (704 units wide) as the play window's inclusive
// corners, and back; the absent rectangle reads back as none.
QRect ToPlayArea(const NVX_HIDEALARM_V40& record)
{
    const int x = record.wHideAlarmAreaTopLeftX;
    const int y = record.wHideAlarmAreaTopLeftY;
    return QRect(QPoint(x / 2, y / 2),
                 QPoint((x + record.wHideAlarmAreaWidth) / 2, (y + record.wHideAlarmAreaHeight) / 2));
}

void FromPlayArea(const QRect& area, NVX_HIDEALARM_V40& record)
{
    const bool absent = area.right() == area.left() - 1 && area.bottom() == area.top() - 1;
    record.wHideAlarmAreaTopLeftX = absent ? 0 : static_cast<std::uint16_t>(2 * area.left());
    record.wHideAlarmAreaTopLeftY = absent ? 0 : static_cast<std::uint16_t>(2 * area.top());
    record.wHideAlarmAreaWidth = absent ? 0 : static_cast<std::uint16_t>(2 * (area.right() - area.left()));
    record.wHideAlarmAreaHeight = absent ? 0 : static_cast<std::uint16_t>(2 * (area.bottom() - area.top()));
}

CCameraEventConfigBase::Widgets PageWidgets(Ui::CEventManagement& form)
{
    CCameraEventConfigBase::Widgets widgets;
    widgets.pEnable = form.m_pcheckBox_Cover;
    widgets.pContainer = form.m_pFrameContainer_Cover;
    widgets.pScheduleLabel = form.label_104;
    widgets.pSchedule = form.m_pcomboBox_CoverSchedule;
    widgets.pTemplateEdit = form.m_pBtnTemplate_Cover;
    widgets.pLinkCamera = form.m_pCmb_Tamper_TriggerCamera;
    widgets.pSound = form.m_pComboxTamperSound;
    widgets.pAlarmOut = form.m_pTableWidget_Cover_Alarmout;
    widgets.pOther = form.m_pTableWidget_Cover_Other;
    return widgets;
}

CCameraEventConfigBase::Traits PageTraits()
{
    CCameraEventConfigBase::Traits traits;
    traits.iEventCode = CTamperEventConfig::kEventCode;
    traits.iStackIndex = CTamperEventConfig::kStackIndex;
    traits.eScheduleType = CScheduleDbMgr::VideoTampering;
    traits.iCopyEventType = CTamperEventConfig::kCopyEventType;
    traits.bScheduleWithoutItem = true;
    traits.bAlarmDeviceRows = true;
    return traits;
}

}  // namespace tamper_page
}  // namespace

struct CTamperEventConfig::Records
{
    NVX_VIDEOOUT_V30 struVideoOut{};
};

CTamperEventConfig::CTamperEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CTamperPage(form, parent, tamper_page::PageWidgets(form), tamper_page::PageTraits(), tamper_page::kHolidayRead,
                  tamper_page::kHolidayWrite),
      m_pRecords(std::make_unique<Records>())
{
    m_ui.m_pSlider_Cover_Sensitivity->setRange(tamper_page::kMinLevel, tamper_page::kMaxLevel);
    m_ui.m_pLineEdit_Cover_Sensitivity->setValidator(new CorvaGUIToolkit::CIntValidator(
        tamper_page::kMinLevel, tamper_page::kMaxLevel, m_ui.m_pLineEdit_Cover_Sensitivity));

    m_pPlugin = new CEventLiveViewControllerPlugin;
    m_pPlayWindow = new CEventPlayWindow(m_pPlugin, m_ui.m_pPreviewWnd_Cover);
    auto* layout = new QGridLayout(m_ui.m_pPreviewWnd_Cover);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pPlayWindow);

    connect(m_ui.m_pcheckBox_Cover, &QCheckBox::stateChanged, this, &CTamperEventConfig::OnCoverCheckStateChanged);
    connect(m_ui.m_pBtnWhole_Cover, &QAbstractButton::clicked, this, &CTamperEventConfig::OnBtnWholeAreaClicked);
    connect(m_ui.m_pBtnDeleteSelect_Cover, &QAbstractButton::clicked, this, &CTamperEventConfig::OnBtnDeletClicked);
    connect(m_ui.m_pSlider_Cover_Sensitivity, &QSlider::valueChanged, this, &CTamperEventConfig::OnSliderValueChanged);
    connect(m_ui.m_pLineEdit_Cover_Sensitivity, &CorvaGUIToolkit::CLineEdit::SignalEditingFinished, this,
            &CTamperEventConfig::OnSensitivityEditFinished);
    if (m_pEncodeGroupModel)
        connect(m_pEncodeGroupModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CTamperEventConfig::OnCoverRowsAboutToBeRemoved);
}

// The play window is the form's child; it goes before the resolver it borrows.
CTamperEventConfig::~CTamperEventConfig()
{
    delete m_pPlayWindow.data();
    delete m_pPlugin;
}

CEventPlayWindow* CTamperEventConfig::PlayWindow() const
{
    return m_pPlayWindow;
}

void CTamperEventConfig::Clear()
{
    CCameraEventConfigBase::Clear();
    m_ui.m_pcomboBox_CoverSchedule->clear();
    m_ui.m_pLineEdit_Cover_Sensitivity->clear();
    StopTargetPreview(*m_pPlayWindow, true);
}

void CTamperEventConfig::StopPreview()
{
    StopTargetPreview(*m_pPlayWindow, false);
}

void CTamperEventConfig::RestorePreview()
{
    if (HasTarget())
        SetArmRegion();
}

// ---------------------------------------------------------------- records

// Worker: only a copy naming a part of the device record reaches the target.
bool CTamperEventConfig::CopyTouchesRecord() const
{
    return m_struCopyItems.AnyDevicePart();
}

void CTamperEventConfig::OverlayRecord(NVX_HIDEALARM_V40& target) const
{
    tamper_page::Overlay(target, m_struRecord, m_struCopyItems);
}

// ---------------------------------------------------------------- linkage lists

std::vector<bool> CTamperEventConfig::AlarmOutMarks() const
{
    return tamper_page::Marks(m_struRecord);
}

// ---------------------------------------------------------------- capabilities

void CTamperEventConfig::ReadDeviceExtras()
{
    m_pRecords->struVideoOut = NVX_VIDEOOUT_V30{};
    m_pDeviceCfg->GetVideoOutInfo(m_iCurLoginID, &m_pRecords->struVideoOut);
}

bool CTamperEventConfig::IsEventSupported() const
{
    return m_ability.tamper.bSupport;
}

int CTamperEventConfig::SegmentsPerDay() const
{
    return m_ability.tamper.iMaxSegmentsPerDay;
}

QString CTamperEventConfig::ConfigTitle() const
{
    return tr("Tampering Detection Event Configuration");
}

// ---------------------------------------------------------------- show and read back

void CTamperEventConfig::ShowPageFields()
{
    const std::uint32_t level = m_struRecord.dwEnableHideAlarm;
    m_ui.m_pcheckBox_Cover->setChecked(tamper_page::Enabled(m_struRecord));
    if (level != 0) {
        const QSignalBlocker blocker(m_ui.m_pSlider_Cover_Sensitivity);
        m_ui.m_pSlider_Cover_Sensitivity->setValue(static_cast<int>(std::min<std::uint32_t>(level, 0x7FFFFFFF)));
        m_ui.m_pLineEdit_Cover_Sensitivity->setText(QString::number(level));
    }
    SetArmRegion();
}

// Checking writes the slider's level; unchecking writes 0 only over an alarm
// that showed as on; a word the box did not change stays as read. The
// rectangle is read back only while the live view shows it.
void CTamperEventConfig::ReadPageFields()
{
    NVX_HIDEALARM_V40& record = m_struRecord;
    const NVX_HIDEALARM_V40& baseline = m_struBaseline;
    if (m_ui.m_pcheckBox_Cover->isChecked())
        record.dwEnableHideAlarm = static_cast<std::uint32_t>(m_ui.m_pSlider_Cover_Sensitivity->value());
    else if (baseline.dwEnableHideAlarm != 0 && (record.dwHandleType & NVX_HANDLE_ENABLE) != 0)
        record.dwEnableHideAlarm = 0;
    else
        record.dwEnableHideAlarm = baseline.dwEnableHideAlarm;
    if (m_pPlayWindow->IsLiveViewWorking())
        tamper_page::FromPlayArea(m_pPlayWindow->GetCoverArea(), record);
}

// ---------------------------------------------------------------- live video and rectangle

bool CTamperEventConfig::IsPal() const
{
    return reinterpret_cast<const std::uint8_t*>(&m_pRecords->struVideoOut)[tamper_page::kVideoFormatByte] == 0;
}

void CTamperEventConfig::SetArmRegion()
{
    if (!StartTargetPreview(*m_pPlayWindow))
        return;
    const bool pal = IsPal();
    m_pPlayWindow->SetVideoFormat(pal);
    m_ui.m_pPreviewWnd_Cover->setFixedHeight(pal ? tamper_page::kPalHeight : tamper_page::kNtscHeight);
    m_pPlayWindow->SetEventAreaType(CEventAreaController::CoverArea);
    m_pPlayWindow->SetCoverArea(tamper_page::ToPlayArea(m_struRecord));
    m_pPlayWindow->StartDrawEventArea();
}

// ---------------------------------------------------------------- slots

void CTamperEventConfig::OnCoverCheckStateChanged()
{
    if (m_struRecord.dwEnableHideAlarm == 0 && m_ui.m_pcheckBox_Cover->isChecked()) {
        m_ui.m_pSlider_Cover_Sensitivity->setValue(tamper_page::kMinLevel);
        m_ui.m_pLineEdit_Cover_Sensitivity->setText(QString::number(tamper_page::kMinLevel));
    }
}

void CTamperEventConfig::OnSliderValueChanged(int iValue)
{
    const QSignalBlocker blocker(m_ui.m_pLineEdit_Cover_Sensitivity);
    m_ui.m_pLineEdit_Cover_Sensitivity->setText(QString::number(iValue));
}

// The slider clamps the number to its range; the edit keeps what was typed.
void CTamperEventConfig::OnSensitivityEditFinished(QString strText)
{
    const QSignalBlocker blocker(m_ui.m_pSlider_Cover_Sensitivity);
    m_ui.m_pSlider_Cover_Sensitivity->setValue(static_cast<int>(std::min(strText.toUInt(), 0x7FFFFFFFu)));
}

void CTamperEventConfig::OnBtnWholeAreaClicked()
{
    if (!m_pPlayWindow->IsLiveViewWorking())
        return;
    m_pPlayWindow->SetCoverArea(QRect(
        QPoint(0, 0), QPoint(tamper_page::kPlayWidth, IsPal() ? tamper_page::kPalHeight : tamper_page::kNtscHeight)));
}

void CTamperEventConfig::OnBtnDeletClicked()
{
    if (m_pPlayWindow->IsLiveViewWorking())
        m_pPlayWindow->DeleteCoverArea();
}

// Runs after the cycle's own handler: a camera it dropped has its preview stopped.
void CTamperEventConfig::OnCoverRowsAboutToBeRemoved()
{
    if (m_uCameraID == static_cast<unsigned int>(-1) && m_pPlayWindow->IsLiveViewWorking())
        m_pPlayWindow->StopLiveView();
}
