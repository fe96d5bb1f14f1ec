// The expert mode of the motion page: areas drawn on the live video, each
// with its own object proportion and sensitivity, and the day/night switch
// of those values.

#include "ui/EventManagement/MotionEventConfig.h"

#include <QSignalBlocker>
#include <QTime>

#include <algorithm>
#include <cmath>

#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/Slider.h"
#include "CorvaGUIToolkit/TimeEdit.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "CorvaPlayWindow/controller/RuleArea/MotionAreaExpertHandler.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"
#include "Featrix/EventCapability.h"
#include "NuvexSDK/EventRecords.h"
#include "ui_EventManagement.h"

namespace {
namespace motion_expert {

constexpr int kSwitchOff = 0;
constexpr int kAutoSwitch = 1;
constexpr int kScheduleSwitch = 2;
constexpr int kPlayWidth = 352;
constexpr int kPalHeight = 288;
constexpr int kNtscHeight = 240;

const Featrix::DayNightSwitchCapability* SwitchOf(const Featrix::MotionExpertCapability& expert, int mode)
{
    if (mode == kAutoSwitch)
        return &expert.autoSwitch;
    if (mode == kScheduleSwitch)
        return &expert.scheduleSwitch;
    return nullptr;
}

NVX_MOTION_AREA_SET& Set(NVX_MOTION_V40& record, int area, int set)
{
    return record.struArea[area].struSet[set];
}

}  // namespace motion_expert
}  // namespace

bool CMotionEventConfig::ExpertSupported() const
{
    return ExpertCapability().bSupport;
}

// The device's largest area number, bounded by the record's 24 slots.
int CMotionEventConfig::ExpertAreaCount() const
{
    const Featrix::MotionExpertCapability& expert = ExpertCapability();
    return expert.bAreaNumbers ? std::clamp(expert.iMaxAreaNo, 0, NVX_MAX_MOTION_AREAS) : 0;
}

int CMotionEventConfig::SwitchModeData() const
{
    const QComboBox* modes = m_ui.m_pcomboBox_SwitchDayNight;
    return modes->currentIndex() == -1 ? 0 : modes->currentData().toInt();
}

// The times count only while the device's own scheduled switch is chosen.
bool CMotionEventConfig::ScheduledSwitch() const
{
    return m_ui.m_pcomboBox_SwitchDayNight->currentIndex() != -1 &&
           SwitchModeData() == motion_expert::kScheduleSwitch;
}

int CMotionEventConfig::EditedSet() const
{
    if (SwitchModeData() == motion_expert::kSwitchOff)
        return NVX_MOTION_SET_OFF;
    const QComboBox* sets = m_ui.m_pcomboBox_DayAndNight;
    if (sets->currentIndex() == -1)
        return -1;
    const int data = sets->currentData().toInt();
    return data == 0 ? NVX_MOTION_SET_DAY : data == 1 ? NVX_MOTION_SET_NIGHT : -1;
}

void CMotionEventConfig::SetExpertInfo()
{
    const Featrix::MotionExpertCapability& expert = ExpertCapability();
    if (!expert.bSupport)
        return;
    if (expert.bDayNightModes) {
        QComboBox* modes = m_ui.m_pcomboBox_SwitchDayNight;
        modes->clear();
        const std::pair<const char*, int> words[] = {{"off", motion_expert::kSwitchOff},
                                                     {"autoSwitch", motion_expert::kAutoSwitch},
                                                     {"scheduleSwitch", motion_expert::kScheduleSwitch}};
        for (const std::string& word : expert.vecDayNightModes) {
            for (const auto& [name, data] : words) {
                if (word == name)
                    modes->addItem(tr(name), data);
            }
        }
        modes->setCurrentIndex(modes->findData(MotionRecord().byDayNightCtrl));
    }
    if (expert.bAreaNumbers) {
        QComboBox* areas = m_ui.m_pcomboBox_RegionID;
        areas->clear();
        for (int i = 0; i < ExpertAreaCount(); ++i)
            areas->addItem(tr("Area") + QString::number(i + 1), i);
    }
}

void CMotionEventConfig::ConnectExpertSliders()
{
    connect(m_ui.m_pSlider_Sensitivity_Expert, &QSlider::valueChanged, this, &CMotionEventConfig::OnSensitivityChanged,
            Qt::UniqueConnection);
    connect(m_ui.m_pSlider_Proportion, &QSlider::valueChanged, this, &CMotionEventConfig::OnProportionChanged,
            Qt::UniqueConnection);
}

void CMotionEventConfig::OnSwitchModeChanged(int iIndex)
{
    if (iIndex == -1)
        return;
    const int mode = m_ui.m_pcomboBox_SwitchDayNight->itemData(iIndex).toInt();
    const Featrix::MotionExpertCapability& expert = ExpertCapability();
    const bool schedule = mode == motion_expert::kScheduleSwitch;
    if (mode != motion_expert::kSwitchOff && mode != motion_expert::kAutoSwitch && !schedule)
        return;
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui.m_plabel_ScheduleStart), static_cast<QWidget*>(m_ui.m_ptimeEdit_Schedule_start),
          static_cast<QWidget*>(m_ui.m_plabel_ScheduleEnd), static_cast<QWidget*>(m_ui.m_ptimeEdit_Schedule_end)})
        widget->setVisible(schedule);
    m_ui.m_plabel_DayandNight->setVisible(mode != motion_expert::kSwitchOff);
    m_ui.m_pcomboBox_DayAndNight->setVisible(mode != motion_expert::kSwitchOff);
    if (mode == motion_expert::kSwitchOff) {
        const auto takeRange = [](const Featrix::AbilityRange& range, CorvaGUIToolkit::CSlider* slider,
                                  CorvaGUIToolkit::CLineEdit* edit) {
            if (!range.bPresent)
                return false;
            const QSignalBlocker blocker(slider);
            slider->setRange(range.iMin, range.iMax);
            edit->setValidator(new CorvaGUIToolkit::CIntValidator(range.iMin, range.iMax, edit));
            return true;
        };
        if (takeRange(expert.offSensitivity, m_ui.m_pSlider_Sensitivity_Expert, m_ui.m_pSensitivityLineEdit))
            connect(m_ui.m_pSlider_Sensitivity_Expert, &QSlider::valueChanged, this,
                    &CMotionEventConfig::OnSensitivityChanged, Qt::UniqueConnection);
        if (takeRange(expert.offProportion, m_ui.m_pSlider_Proportion, m_ui.m_pProportionLineEdit))
            connect(m_ui.m_pSlider_Proportion, &QSlider::valueChanged, this, &CMotionEventConfig::OnProportionChanged,
                    Qt::UniqueConnection);
        OnAreaIndexChanged(m_ui.m_pcomboBox_RegionID->findData(m_iAreaIndex));
        return;
    }
    if (schedule)
        SetScheduleTime();
    const Featrix::DayNightSwitchCapability* switching = motion_expert::SwitchOf(expert, mode);
    if (!switching->bOptions)
        return;
    QComboBox* sets = m_ui.m_pcomboBox_DayAndNight;
    {
        const QSignalBlocker blocker(sets);
        sets->clear();
        for (const std::string& option : switching->vecOptions) {
            if (option == "day")
                sets->addItem(tr("day"), 0);
            else if (option == "night")
                sets->addItem(tr("night"), 1);
        }
    }
    ConnectExpertSliders();
    sets->setCurrentIndex(0);
    OnDayAndNightChanged(sets->currentIndex());
}

void CMotionEventConfig::SetScheduleTime()
{
    const NVX_MOTION_V40& record = MotionRecord();
    const auto show = [](CorvaGUIToolkit::CTimeEdit* edit, const NVX_DAYNIGHT_TIME& time) {
        if (edit->isHidden())
            return;
        edit->setTime(QTime(time.byHour, time.byMinute));
        edit->setDisplayFormat(QStringLiteral("hh:mm"));
    };
    show(m_ui.m_ptimeEdit_Schedule_start, record.struBeginTime);
    show(m_ui.m_ptimeEdit_Schedule_end, record.struEndTime);
}

void CMotionEventConfig::ShowExpertSlider(bool proportion, int minimum, int maximum, int value)
{
    CorvaGUIToolkit::CSlider* slider = proportion ? m_ui.m_pSlider_Proportion : m_ui.m_pSlider_Sensitivity_Expert;
    CorvaGUIToolkit::CLineEdit* edit = proportion ? m_ui.m_pProportionLineEdit : m_ui.m_pSensitivityLineEdit;
    {
        const QSignalBlocker blocker(slider);
        if (minimum <= maximum)
            slider->setRange(minimum, maximum);
        slider->setValue(value);
    }
    if (minimum <= maximum)
        edit->setValidator(new CorvaGUIToolkit::CIntValidator(minimum, maximum, edit));
    edit->setText(QString::number(value));
}

void CMotionEventConfig::OnDayAndNightChanged(int iIndex)
{
    if (iIndex == -1)
        return;
    const int data = m_ui.m_pcomboBox_DayAndNight->itemData(iIndex).toInt();
    if (data != 0 && data != 1)
        return;
    const bool day = data == 0;
    const Featrix::DayNightSwitchCapability* switching = motion_expert::SwitchOf(ExpertCapability(), SwitchModeData());
    Featrix::AbilityBounds proportion;
    Featrix::AbilityBounds sensitivity;
    if (switching && switching->bRanges) {
        proportion = day ? switching->dayProportion : switching->nightProportion;
        sensitivity = day ? switching->daySensitivity : switching->nightSensitivity;
    }
    const NVX_MOTION_AREA_SET& set =
        motion_expert::Set(MotionRecord(), m_iAreaIndex, day ? NVX_MOTION_SET_DAY : NVX_MOTION_SET_NIGHT);
    ShowExpertSlider(false, sensitivity.iMin, sensitivity.iMax, set.bySensitivity);
    ShowExpertSlider(true, proportion.iMin, proportion.iMax, set.byObjectSize);
}

void CMotionEventConfig::OnAreaIndexChanged(int iIndex)
{
    if (iIndex == -1)
        return;
    m_iAreaIndex = std::clamp(m_ui.m_pcomboBox_RegionID->itemData(iIndex).toInt(), 0, NVX_MAX_MOTION_AREAS - 1);
    m_pPlayWindow->GetEventAreaController()->GetMotionExpertHandler()->SetRoiIndex(m_iAreaIndex);
    if (SwitchModeData() != motion_expert::kSwitchOff) {
        OnDayAndNightChanged(m_ui.m_pcomboBox_DayAndNight->currentIndex());
        return;
    }
    const NVX_MOTION_AREA_SET& set = motion_expert::Set(MotionRecord(), m_iAreaIndex, NVX_MOTION_SET_OFF);
    ShowExpertSlider(false, 1, 0, set.bySensitivity);
    ShowExpertSlider(true, 1, 0, set.byObjectSize);
}

void CMotionEventConfig::WriteExpertValue(bool proportion, int value)
{
    const int set = EditedSet();
    if (set == -1)
        return;
    NVX_MOTION_AREA_SET& values = motion_expert::Set(MotionRecord(), m_iAreaIndex, set);
    (proportion ? values.byObjectSize : values.bySensitivity) = static_cast<std::uint8_t>(value);
}

void CMotionEventConfig::OnProportionChanged(int iValue)
{
    WriteExpertValue(true, iValue);
    const QSignalBlocker blocker(m_ui.m_pProportionLineEdit);
    m_ui.m_pProportionLineEdit->setText(QString::number(iValue));
}

void CMotionEventConfig::OnSensitivityChanged(int iValue)
{
    WriteExpertValue(false, iValue);
    const QSignalBlocker blocker(m_ui.m_pSensitivityLineEdit);
    m_ui.m_pSensitivityLineEdit->setText(QString::number(iValue));
}

void CMotionEventConfig::OnProLineEditChanged(QString strText)
{
    const int value = strText.toInt();
    {
        const QSignalBlocker blocker(m_ui.m_pSlider_Proportion);
        m_ui.m_pSlider_Proportion->setValue(value);
    }
    WriteExpertValue(true, value);
}

void CMotionEventConfig::OnSenLineEditChanged(QString strText)
{
    const int value = strText.toInt();
    {
        const QSignalBlocker blocker(m_ui.m_pSlider_Sensitivity_Expert);
        m_ui.m_pSlider_Sensitivity_Expert->setValue(value);
    }
    WriteExpertValue(false, value);
}

// The record changes only when the rectangles are read back.
void CMotionEventConfig::OnDeleteArea()
{
    m_pPlayWindow->DeleteMotionExpertArea(m_iAreaIndex);
}

void CMotionEventConfig::OnDeleteAll()
{
    m_pPlayWindow->DeleteMotionExpertAll();
}

// The live view runs: the record's areas as pixels of the drawing area.
void CMotionEventConfig::SetExpertRects()
{
    m_pPlayWindow->SetEventAreaType(CEventAreaController::MotionExpertArea);
    const int width = motion_expert::kPlayWidth;
    const int height = IsPal() ? motion_expert::kPalHeight : motion_expert::kNtscHeight;
    CMotionAreaExpertHandler* handler = m_pPlayWindow->GetEventAreaController()->GetMotionExpertHandler();
    const NVX_MOTION_V40& record = MotionRecord();
    // The device's fractions are taken within the picture: a value out of range
    // (or not a number) must not overflow the pixel arithmetic.
    const auto pixels = [](float fraction, int extent) {
        return static_cast<int>(std::clamp(std::isnan(fraction) ? 0.0f : fraction, 0.0f, 1.0f) * extent);
    };
    for (int i = 0; i < ExpertAreaCount(); ++i) {
        const NVX_MOTION_AREA& area = record.struArea[i];
        const int left = pixels(area.fX, width);
        const int top = pixels(area.fY, height);
        handler->m_rcAreas[i] = QRect(QPoint(left, top), QPoint(left + pixels(area.fWidth, width) - 1,
                                                                top + pixels(area.fHeight, height) - 1));
    }
    m_pPlayWindow->StartDrawEventArea();
    m_pPlayWindow->ShowMotionExpertRect();
}

void CMotionEventConfig::GetExpertParameters()
{
    NVX_MOTION_V40& record = MotionRecord();
    // A device that offers no switch modes keeps its byte as read.
    if (m_ui.m_pcomboBox_SwitchDayNight->currentIndex() != -1)
        record.byDayNightCtrl = static_cast<std::uint8_t>(SwitchModeData());
    const auto read = [](const CorvaGUIToolkit::CTimeEdit* edit, NVX_DAYNIGHT_TIME& time) {
        if (edit->isHidden())
            return;
        time.byHour = static_cast<std::uint8_t>(edit->time().hour());
        time.byMinute = static_cast<std::uint8_t>(edit->time().minute());
        time.bySecond = static_cast<std::uint8_t>(edit->time().second());
    };
    if (ScheduledSwitch()) {
        read(m_ui.m_ptimeEdit_Schedule_start, record.struBeginTime);
        read(m_ui.m_ptimeEdit_Schedule_end, record.struEndTime);
    }
    const NVX_MOTION_V40& baseline = MotionBaseline();
    const bool drawn = m_pPlayWindow->GetEventAreaController()->GetMotionStatus();
    const float width = motion_expert::kPlayWidth;
    const float height = IsPal() ? motion_expert::kPalHeight : motion_expert::kNtscHeight;
    const CMotionAreaExpertHandler* handler = m_pPlayWindow->GetEventAreaController()->GetMotionExpertHandler();
    for (int i = 0; i < ExpertAreaCount(); ++i) {
        NVX_MOTION_AREA& area = record.struArea[i];
        if (!drawn) {
            area.fX = baseline.struArea[i].fX;
            area.fY = baseline.struArea[i].fY;
            area.fWidth = baseline.struArea[i].fWidth;
            area.fHeight = baseline.struArea[i].fHeight;
            continue;
        }
        const QRect& rect = handler->m_rcAreas[i];
        area.fX = rect.left() / width;
        area.fY = rect.top() / height;
        area.fWidth = (rect.right() - rect.left() + 1) / width;
        area.fHeight = (rect.bottom() - rect.top() + 1) / height;
    }
}

bool CMotionEventConfig::RefuseSwitchTimes()
{
    CorvaGUIToolkit::CTimeEdit* start = m_ui.m_ptimeEdit_Schedule_start;
    if (!ScheduledSwitch() || start->isHidden() || m_ui.m_ptimeEdit_Schedule_end->isHidden() ||
        m_ui.m_pcomboBox_Configuration->currentIndex() != 1 || start->time() < m_ui.m_ptimeEdit_Schedule_end->time())
        return false;
    start->setFocus();
    CorvaGUIToolkit::CToolTip::ShowText(start->mapToGlobal(QPoint(0, 0)),
                                        tr("The start time should be earlier than end time."));
    return true;
}
