#include "ui/EventManagement/MotionEventConfig.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <algorithm>
#include <cstring>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/FilterViewContainer.h"
#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/RankSlider.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"
#include "Featrix/EventCapability.h"
#include "NuvexSDK/EventRecords.h"
#include "ui/EventManagement/EventLiveViewControllerPlugin.h"
#include "ui/RecordSchedule/DeviceCfgBusiness.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"
#include "ui_EventManagement.h"

namespace {
namespace motion_page {

constexpr int kEventCode = 11;
constexpr int kStackIndex = 0;
constexpr int kCopyEventType = 1;
constexpr int kHolidayRead = 1242;
constexpr int kHolidayWrite = 1243;
constexpr int kGridColumns = 22;
constexpr int kPalRows = 18;
constexpr int kNtscRows = 15;
constexpr int kLevelStep = 20;  // a two-mode device's levels on the slider
constexpr int kSixLevels = 6;
constexpr std::uint8_t kSensitivityOff = 0xFF;

// The device's counts of linkable entries: 0 or beyond the list, the list.
int ListLength(std::uint32_t maximum, int listSize)
{
    return maximum == 0 || maximum > static_cast<std::uint32_t>(listSize) ? listSize : static_cast<int>(maximum);
}

template <std::size_t N>
void FillEmpty(std::uint32_t (&list)[N])
{
    std::fill(std::begin(list), std::end(list), NVX_EMPTY_ENTRY);
}

// A failed read leaves the normal form: unused record channels empty, the
// output list ending at its first empty entry, no output link without one.
void Normalise(NVX_MOTION_V40& record)
{
    for (std::uint32_t& channel : record.dwRelRecordChan) {
        if (channel == 0)
            channel = NVX_EMPTY_ENTRY;
    }
    std::uint32_t* end = std::find(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), NVX_EMPTY_ENTRY);
    std::fill(end, std::end(record.dwRelAlarmOut), NVX_EMPTY_ENTRY);
    if (record.dwRelAlarmOut[0] == NVX_EMPTY_ENTRY)
        record.dwHandleType &= ~NVX_HANDLE_ALARMOUT;
}

// The parts of the source record the copy dialog's choices carry.
void Overlay(NVX_MOTION_V40& target, const NVX_MOTION_V40& source, const CCameraEventConfigBase::CopyItems& items)
{
    if (items.bEnable) {
        target.byEnableHandleMotion = source.byEnableHandleMotion;
        if (source.byEnableHandleMotion != 0)
            target.dwHandleType |= NVX_HANDLE_ENABLE;
        target.byEnableDisplay = source.byEnableDisplay;
    }
    if (items.bSchedule)
        std::memcpy(target.struAlarmTime, source.struAlarmTime, sizeof target.struAlarmTime);
    if (items.bRegions) {
        std::memcpy(target.byMotionScope, source.byMotionScope, sizeof target.byMotionScope);
        for (int i = 0; i < NVX_MAX_MOTION_AREAS; ++i) {
            target.struArea[i].fX = source.struArea[i].fX;
            target.struArea[i].fY = source.struArea[i].fY;
            target.struArea[i].fWidth = source.struArea[i].fWidth;
            target.struArea[i].fHeight = source.struArea[i].fHeight;
        }
    }
    if (items.bSensitivity) {
        target.byMotionSensitive = source.byMotionSensitive;
        target.byConfigurationMode = source.byConfigurationMode;
        target.byDayNightCtrl = source.byDayNightCtrl;
        target.struBeginTime = source.struBeginTime;
        target.struEndTime = source.struEndTime;
        for (int i = 0; i < NVX_MAX_MOTION_AREAS; ++i) {
            for (int set = 0; set < 3; ++set) {
                target.struArea[i].struSet[set].byObjectSize = source.struArea[i].struSet[set].byObjectSize;
                target.struArea[i].struSet[set].bySensitivity = source.struArea[i].struSet[set].bySensitivity;
            }
        }
    }
}

}  // namespace motion_page
}  // namespace

struct CMotionEventConfig::Records
{
    NVX_VIDEOOUT_V30 struVideoOut{};
};

namespace {
namespace motion_page {

CCameraEventConfigBase::Widgets PageWidgets(Ui::CEventManagement& form)
{
    CCameraEventConfigBase::Widgets widgets;
    widgets.pEnable = form.m_pcheckBox_Motion;
    widgets.pContainer = form.m_pFrameContainer_Motion;
    widgets.pScheduleLabel = form.label_17;
    widgets.pSchedule = form.m_pcomboBox_MotionSchedule;
    widgets.pTemplateEdit = form.m_pBtnTemplate_Motion;
    widgets.pLinkCamera = form.m_pCmb_Motion_TriggerCamera;
    widgets.pSound = form.m_pComboxMotionSound;
    widgets.pAlarmOut = form.m_pTableWidget_Motion_Alarmout;
    widgets.pRecord = form.m_pTableWidget_Motion_Record;
    widgets.pOther = form.m_pTableWidget_Motion_Other;
    return widgets;
}

CCameraEventConfigBase::Traits PageTraits()
{
    CCameraEventConfigBase::Traits traits;
    traits.iEventCode = kEventCode;
    traits.iStackIndex = kStackIndex;
    traits.eScheduleType = CScheduleDbMgr::MotionDetection;
    traits.iCopyEventType = kCopyEventType;
    traits.bScheduleWithoutItem = true;
    traits.bAlarmDeviceRows = true;
    return traits;
}

}  // namespace motion_page
}  // namespace

CMotionEventConfig::CMotionEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CMotionPage(form, parent, motion_page::PageWidgets(form), motion_page::PageTraits(), motion_page::kHolidayRead,
                  motion_page::kHolidayWrite),
      m_pRecords(std::make_unique<Records>())
{
    m_ui.m_pSlider_Motion_Sensitivity->setRange(1, motion_page::kSixLevels);
    m_ui.m_pLineEdit_Motion_Sensitivity->setValidator(
        new CorvaGUIToolkit::CIntValidator(1, motion_page::kSixLevels, m_ui.m_pLineEdit_Motion_Sensitivity));

    m_pPlugin = new CEventLiveViewControllerPlugin;
    m_pPlayWindow = new CEventPlayWindow(m_pPlugin, m_ui.m_pPreviewWnd_Motion);
    auto* layout = new QGridLayout(m_ui.m_pPreviewWnd_Motion);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pPlayWindow);
    m_ui.m_pWidget_Expert->hide();

    connect(m_ui.m_pcheckBox_Motion, &QCheckBox::stateChanged, this, &CMotionEventConfig::OnMontionCheckStateChanged);
    connect(m_ui.m_pcomboBox_Configuration, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CMotionEventConfig::OnMotionModeChanged);
    connect(m_ui.m_pSlider_Motion_Sensitivity, &QSlider::valueChanged, this, &CMotionEventConfig::OnSliderValueChanged);
    connect(m_ui.m_pSlider_Motion_Sensitivity, &QSlider::sliderReleased, this, &CMotionEventConfig::OnReleaseSlider);
    connect(m_ui.m_pLineEdit_Motion_Sensitivity, &CorvaGUIToolkit::CLineEdit::SignalEditingFinished, this,
            &CMotionEventConfig::OnSensitivityEditFinished);
    connect(m_ui.m_pBtnWhole_Motion, &QAbstractButton::clicked, this, &CMotionEventConfig::OnBtnWholeAreaClicked);
    connect(m_ui.m_pBtnDeleteAll_Motion, &QAbstractButton::clicked, this, &CMotionEventConfig::OnBtnDeletAllClicked);
    if (m_pEncodeGroupModel)
        connect(m_pEncodeGroupModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CMotionEventConfig::OnMotionRowsAboutToBeRemoved);
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_ui.m_pcomboBox_SwitchDayNight, indexChanged, this, &CMotionEventConfig::OnSwitchModeChanged);
    connect(m_ui.m_pcomboBox_DayAndNight, indexChanged, this, &CMotionEventConfig::OnDayAndNightChanged);
    connect(m_ui.m_pcomboBox_RegionID, indexChanged, this, &CMotionEventConfig::OnAreaIndexChanged);
    connect(m_ui.m_pProportionLineEdit, &CorvaGUIToolkit::CLineEdit::SignalEditingFinished, this,
            &CMotionEventConfig::OnProLineEditChanged);
    connect(m_ui.m_pSensitivityLineEdit, &CorvaGUIToolkit::CLineEdit::SignalEditingFinished, this,
            &CMotionEventConfig::OnSenLineEditChanged);
    connect(m_ui.m_pBtnDelete, &QAbstractButton::clicked, this, &CMotionEventConfig::OnDeleteArea);
    connect(m_ui.m_pBtnDeleteAll, &QAbstractButton::clicked, this, &CMotionEventConfig::OnDeleteAll);
}

// The play window is the form's child; it goes before the resolver it borrows.
CMotionEventConfig::~CMotionEventConfig()
{
    delete m_pPlayWindow.data();
    delete m_pPlugin;
}

CEventPlayWindow* CMotionEventConfig::PlayWindow() const
{
    return m_pPlayWindow;
}

NVX_MOTION_V40& CMotionEventConfig::MotionRecord()
{
    return m_struRecord;
}

const NVX_MOTION_V40& CMotionEventConfig::MotionBaseline() const
{
    return m_struBaseline;
}

const Featrix::MotionExpertCapability& CMotionEventConfig::ExpertCapability() const
{
    return m_ability.motion.expert;
}

bool CMotionEventConfig::IsChanged()
{
    if (!CanCompare())
        return false;
    if (m_ui.m_pcomboBox_Configuration->currentIndex() == 0)
        GetNormalParameters();
    else if (ModeData() == 1 && ExpertSupported())
        GetExpertParameters();
    return CCameraEventConfigBase::IsChanged();
}

void CMotionEventConfig::Clear()
{
    CCameraEventConfigBase::Clear();
    m_ui.m_pCBEnableDisplay->setChecked(false);
    m_ui.m_pcomboBox_MotionSchedule->clear();
    m_ui.m_pcomboBox_Configuration->clear();
    m_ui.m_pLineEdit_Motion_Sensitivity->clear();
    StopTargetPreview(*m_pPlayWindow, true);
}

void CMotionEventConfig::StopPreview()
{
    StopTargetPreview(*m_pPlayWindow, false);
}

void CMotionEventConfig::RestorePreview()
{
    if (HasTarget())
        SetArmRegion();
}

void CMotionEventConfig::SetConfigable(bool configable)
{
    CCameraEventConfigBase::SetConfigable(configable);
    UpdateHighlightEnabled(configable);
    m_ui.m_pBtnCameraEventSave->setEnabled(configable);
    m_ui.m_pBtnCameraEventCopyto->setEnabled(configable);
}

void CMotionEventConfig::UpdateHighlightEnabled(bool configurable)
{
    m_ui.m_pCBEnableDisplay->setEnabled(configurable && m_ui.m_pcheckBox_Motion->isChecked() && HasPermission());
}

// A save that ends in "Save successful." leaves the drawn areas untouched again.
void CMotionEventConfig::OnBtnSave()
{
    if (m_ui.m_pStackedWidgetCameraEvent->currentIndex() != motion_page::kStackIndex || RefuseSwitchTimes())
        return;
    CCameraEventConfigBase::OnBtnSave();
    if (m_listFailedName.isEmpty())
        m_pPlayWindow->GetEventAreaController()->SetMotionStatus(false);
}

QStringList CMotionEventConfig::ChangeToQStrings(int min, int max, int step)
{
    QStringList texts;
    if (min > max || step <= 0)
        return texts;
    for (long long value = min; value <= max; value += step)
        texts.append(QString::number(value));
    return texts;
}

// ---------------------------------------------------------------- records

void CMotionEventConfig::SettleReadRecord(bool /*read*/)
{
    motion_page::Normalise(m_struRecord);
}

void CMotionEventConfig::OverlayRecord(NVX_MOTION_V40& target) const
{
    motion_page::Overlay(target, m_struRecord, m_struCopyItems);
}

// ---------------------------------------------------------------- linkage lists

// Outputs are 0-based; the list ends at its first empty entry.
std::vector<bool> CMotionEventConfig::AlarmOutMarks() const
{
    const NVX_MOTION_V40& record = m_struRecord;
    std::vector<bool> marks(kAlarmOutMarks, false);
    const int length = motion_page::ListLength(record.dwMaxRelAlarmOutChanNum, NVX_MAX_ALARMOUT_V40);
    for (int i = 0; i < length && record.dwRelAlarmOut[i] != NVX_EMPTY_ENTRY; ++i) {
        if (record.dwRelAlarmOut[i] < static_cast<std::uint32_t>(kAlarmOutMarks))
            marks[record.dwRelAlarmOut[i]] = true;
    }
    return marks;
}

// Channels are 1-based; the list ends at its first empty entry.
std::vector<bool> CMotionEventConfig::RecordChanMarks() const
{
    const NVX_MOTION_V40& record = m_struRecord;
    std::vector<bool> marks(kRecordChanMarks, false);
    const int length = motion_page::ListLength(record.dwMaxRecordChanNum, NVX_MAX_CHANNUM_V40);
    for (int i = 0; i < length && record.dwRelRecordChan[i] != NVX_EMPTY_ENTRY; ++i) {
        const std::uint32_t channel = record.dwRelRecordChan[i];
        if (channel >= 1 && channel <= static_cast<std::uint32_t>(kRecordChanMarks))
            marks[channel - 1] = true;
    }
    return marks;
}

void CMotionEventConfig::StoreRecordChans(const std::vector<int>& channels)
{
    NVX_MOTION_V40& record = m_struRecord;
    motion_page::FillEmpty(record.dwRelRecordChan);
    const std::size_t count = std::min<std::size_t>(channels.size(), NVX_MAX_CHANNUM_V40);
    for (std::size_t i = 0; i < count; ++i)
        record.dwRelRecordChan[i] = static_cast<std::uint32_t>(channels[i] + 1);
}

// ---------------------------------------------------------------- capabilities

void CMotionEventConfig::ReadDeviceExtras()
{
    m_pRecords->struVideoOut = NVX_VIDEOOUT_V30{};
    m_pDeviceCfg->GetVideoOutInfo(m_iCurLoginID, &m_pRecords->struVideoOut);
}

bool CMotionEventConfig::IsEventSupported() const
{
    return m_ability.motion.bSupport;
}

int CMotionEventConfig::SegmentsPerDay() const
{
    return m_ability.motion.iMaxSegmentsPerDay;
}

bool CMotionEventConfig::HasRecordLinkage() const
{
    return true;
}

QString CMotionEventConfig::ConfigTitle() const
{
    return tr("Motion Detection Event Configuration");
}

// ---------------------------------------------------------------- show and read back

void CMotionEventConfig::ShowPageFields()
{
    const Featrix::MotionCapability& motion = m_ability.motion;
    m_ui.m_pCBEnableDisplay->setVisible(motion.bHighlight);
    if (motion.bHighlight)
        m_ui.m_pCBEnableDisplay->setChecked(m_struRecord.byEnableDisplay != 0);
    m_ui.m_pWidget_Expert->hide();
    if (motion.bConfigurationModes) {
        QComboBox* modes = m_ui.m_pcomboBox_Configuration;
        modes->clear();
        for (const std::string& word : motion.vecConfigurationModes) {
            if (word == "grid")
                modes->addItem(tr("Normal"), 0);
            else if (word == "area")
                modes->addItem(tr("Expert"), 1);
        }
        modes->setCurrentIndex(modes->findData(m_struRecord.byConfigurationMode));
    }
    SetArmRegion();
}

void CMotionEventConfig::ReadPageFields()
{
    NVX_MOTION_V40& record = m_struRecord;
    if (!m_ui.m_pCBEnableDisplay->isHidden())
        record.byEnableDisplay = m_ui.m_pCBEnableDisplay->isChecked() ? 1 : 0;
    if (m_iCurLoginID != -1)
        record.byConfigurationMode = static_cast<std::uint8_t>(std::max(ModeData(), 0));
}

// ---------------------------------------------------------------- live video and grid

bool CMotionEventConfig::IsPal() const
{
    return m_pRecords->struVideoOut.byVideoFormat == 0;
}

int CMotionEventConfig::ModeData() const
{
    const QComboBox* modes = m_ui.m_pcomboBox_Configuration;
    return modes->currentIndex() == -1 ? -1 : modes->currentData().toInt();
}

bool CMotionEventConfig::TwoModes() const
{
    const Featrix::MotionCapability& motion = m_ability.motion;
    return motion.bConfigurationModes && motion.vecConfigurationModes.size() == 2;
}

void CMotionEventConfig::SetArmRegion()
{
    if (!StartTargetPreview(*m_pPlayWindow))
        return;
    const bool pal = IsPal();
    m_pPlayWindow->SetVideoFormat(pal);
    m_ui.m_pPreviewWnd_Motion->setFixedHeight(pal ? 288 : 240);
    m_iGridRows = pal ? motion_page::kPalRows : motion_page::kNtscRows;
    if (ModeData() == 1) {
        SetExpertRects();
        return;
    }
    m_pPlayWindow->SetEventAreaType(CEventAreaController::MotionGridArea);
    QVector<bool> cells(m_iGridRows * motion_page::kGridColumns, false);
    for (int row = 0; row < m_iGridRows; ++row) {
        for (int column = 0; column < motion_page::kGridColumns; ++column)
            cells[row * motion_page::kGridColumns + column] = m_struRecord.byMotionScope[row][column] == 1;
    }
    m_pPlayWindow->SetCellInfo(cells);
    m_pPlayWindow->StartDrawEventArea();
}

void CMotionEventConfig::OnMotionModeChanged(int iIndex)
{
    if (iIndex == -1)
        return;
    const int mode = m_ui.m_pcomboBox_Configuration->itemData(iIndex).toInt();
    if (mode != 0 && mode != 1)
        return;
    const bool normal = mode == 0;
    m_ui.m_pWidget_Expert->setVisible(!normal);
    m_ui.label_21->setVisible(normal);
    m_ui.m_pSlider_Motion_Sensitivity->setVisible(normal);
    m_ui.m_pLineEdit_Motion_Sensitivity->setVisible(normal);
    m_ui.m_pBtnWhole_Motion->hide();
    m_ui.m_pBtnDeleteAll_Motion->hide();
    SetArmRegion();
    if (normal)
        SetNormalInfo();
    else
        SetExpertInfo();
}

void CMotionEventConfig::SetNormalInfo()
{
    const Featrix::MotionCapability& motion = m_ability.motion;
    CorvaGUIToolkit::CRankSlider* slider = m_ui.m_pSlider_Motion_Sensitivity;
    CorvaGUIToolkit::CLineEdit* edit = m_ui.m_pLineEdit_Motion_Sensitivity;
    const std::uint8_t stored = m_struRecord.byMotionSensitive;
    const auto setStep = [this, slider](int step) {
        m_iStep = step;
        slider->setSingleStep(step);
        slider->setPageStep(step);
    };
    const auto show = [slider, edit](int value) {
        const QSignalBlocker blocker(slider);
        slider->setValue(value);
        edit->setText(QString::number(slider->value()));
    };
    if (TwoModes()) {
        const int minimum = motion_page::kLevelStep * motion.sensitivityLevels.iMin;
        const int maximum = motion_page::kLevelStep * motion.sensitivityLevels.iMax;
        slider->setRange(minimum, maximum);
        slider->SetTickStrings(ChangeToQStrings(minimum, maximum, motion_page::kLevelStep));
        setStep(motion_page::kLevelStep);
        const bool off = stored == motion_page::kSensitivityOff;
        edit->setValidator(new CorvaGUIToolkit::CIntValidator(off ? 0 : minimum, maximum, edit));
        show(off ? 0 : motion_page::kLevelStep * stored);
    } else if (motion.sensitivity.bPresent) {
        slider->setRange(motion.sensitivity.iMin, motion.sensitivity.iMax);
        slider->SetTickStrings(ChangeToQStrings(motion.sensitivity.iMin, motion.sensitivity.iMax, 1));
        setStep(1);
        const QSignalBlocker blocker(slider);
        slider->setValue(stored);
    } else {
        slider->setRange(1, motion_page::kSixLevels);
        slider->SetTickStrings(ChangeToQStrings(1, motion_page::kSixLevels, 1));
        setStep(1);
        edit->setValidator(new CorvaGUIToolkit::CIntValidator(1, motion_page::kSixLevels, edit));
        if (stored == motion_page::kSensitivityOff)
            m_ui.m_pcheckBox_Motion->setChecked(false);
        else
            show(stored + 1);
    }
}

void CMotionEventConfig::GetNormalParameters()
{
    NVX_MOTION_V40& record = m_struRecord;
    if (m_ui.m_pcheckBox_Motion->isChecked()) {
        const int value = m_ui.m_pSlider_Motion_Sensitivity->value();
        const int stored = TwoModes()                              ? value / motion_page::kLevelStep
                           : m_ability.motion.sensitivity.bPresent ? value
                                                                   : value - 1;
        record.byMotionSensitive = static_cast<std::uint8_t>(stored);
    }
    if (!m_pPlayWindow->IsLiveViewWorking() || m_iGridRows == 0)
        return;
    QVector<bool> cells;
    m_pPlayWindow->GetCellInfo(cells);
    if (cells.size() != m_iGridRows * motion_page::kGridColumns)
        return;
    for (int row = 0; row < m_iGridRows; ++row) {
        for (int column = 0; column < motion_page::kGridColumns; ++column)
            record.byMotionScope[row][column] = cells[row * motion_page::kGridColumns + column] ? 1 : 0;
    }
}

// ---------------------------------------------------------------- slots

void CMotionEventConfig::OnMontionCheckStateChanged()
{
    UpdateHighlightEnabled(true);
    if (m_struRecord.byMotionSensitive == motion_page::kSensitivityOff && m_ui.m_pcheckBox_Motion->isChecked())
        m_ui.m_pSlider_Motion_Sensitivity->setValue(3);
}

void CMotionEventConfig::OnSliderValueChanged(int iValue)
{
    const QSignalBlocker blocker(m_ui.m_pLineEdit_Motion_Sensitivity);
    m_ui.m_pLineEdit_Motion_Sensitivity->setText(QString::number(iValue - iValue % m_iStep));
}

void CMotionEventConfig::OnReleaseSlider()
{
    OnSliderValueChanged(m_ui.m_pSlider_Motion_Sensitivity->value());
}

void CMotionEventConfig::OnSensitivityEditFinished(QString strText)
{
    const unsigned int value = strText.toUInt();
    CorvaGUIToolkit::CRankSlider* slider = m_ui.m_pSlider_Motion_Sensitivity;
    {
        const QSignalBlocker blocker(slider);
        slider->setValue(static_cast<int>(value - value % m_iStep));
    }
    m_ui.m_pLineEdit_Motion_Sensitivity->setText(QString::number(slider->value() - slider->value() % m_iStep));
}

void CMotionEventConfig::OnBtnWholeAreaClicked()
{
    if (m_pPlayWindow->IsLiveViewWorking())
        m_pPlayWindow->SetWholeEventAreaEnable(true);
}

void CMotionEventConfig::OnBtnDeletAllClicked()
{
    if (m_pPlayWindow->IsLiveViewWorking())
        m_pPlayWindow->SetWholeEventAreaEnable(false);
}

// Runs after the cycle's own handler: a camera it dropped has its preview stopped.
void CMotionEventConfig::OnMotionRowsAboutToBeRemoved()
{
    if (m_uCameraID == static_cast<unsigned int>(-1) && m_pPlayWindow->IsLiveViewWorking())
        m_pPlayWindow->StopLiveView();
}
