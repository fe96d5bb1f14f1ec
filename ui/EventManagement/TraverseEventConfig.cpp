// The line-crossing page over the grouped smart rule cycle.

#include "ui/EventManagement/TraverseEventConfig.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/Slider.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"
#include "Featrix/EventCapability.h"
#include "NuvexSDK/EventRecords.h"
#include "ui_EventManagement.h"

namespace {
namespace traverse_page {

using Record = tagNVX_VCA_TRAVERSE_PLANEPARAM;

constexpr char kLockKeyword[] = "traversingVirtualPlane";
constexpr int kWholeChannelLines = 4;
constexpr int kVectorMode = 1;
constexpr int kSlopeMode = 2;

using Grouped = CTraverseRulePage::Grouped;

CCameraEventConfigBase::Widgets PageWidgets(Ui::CEventManagement& form)
{
    CCameraEventConfigBase::Widgets widgets;
    widgets.pEnable = form.m_pcheckBox_TPlane;
    widgets.pContainer = form.m_pFrameContainer_TPlane;
    widgets.pScheduleLabel = form.m_plabelTPlaneSchedule;
    widgets.pSchedule = form.m_pcomboBox_TPlaneSchedule;
    widgets.pTemplateEdit = form.m_pBtnTemplate_TPlane;
    widgets.pLinkCamera = form.m_pCmb_TPlane_TriggerCamera;
    widgets.pSound = form.m_pComboxTPlaneSound;
    widgets.pAlarmOut = form.m_pTableWidget_TPlane_Alarmout;
    widgets.pRecord = form.m_pTableWidget_TPlane_Record;
    widgets.pOther = form.m_pTableWidget_TPlane_Other;
    return widgets;
}

CCameraEventConfigBase::Traits PageTraits()
{
    CCameraEventConfigBase::Traits traits;
    traits.iEventCode = CTraverseEventConfig::kEventCode;
    traits.iStackIndex = CTraverseEventConfig::kStackIndex;
    traits.eScheduleType = CScheduleDbMgr::LineCrossing;
    traits.iCopyEventType = CTraverseEventConfig::kCopyEventType;
    return traits;
}

CSmartEventConfigBase::SmartWidgets PageSmartWidgets(Ui::CEventManagement& form)
{
    CSmartEventConfigBase::SmartWidgets widgets;
    widgets.pRuleSelector = form.m_pcomboBoxTPlaneLID;
    widgets.pPreviewHost = form.m_pPreviewWnd_TPlane;
    widgets.pDraw = form.m_pbtnDrawLine;
    widgets.pSelect = form.m_pbtnSelectLine;
    widgets.pDeleteOne = form.m_pBtnDeleteOneTPlane;
    widgets.pDeleteAll = form.m_pBtnDeleteAll_TPlane;
    widgets.pLock = form.m_pBtnLockPtz_plane;
    widgets.pPTZ = form.m_pBtnPTZ_Plane;
    return widgets;
}

CSmartEventConfigBase::SmartTraits PageSmartTraits()
{
    CSmartEventConfigBase::SmartTraits traits;
    traits.pLockKeyword = kLockKeyword;
    traits.bLines = true;
    traits.bOperateIdBeforeRead = true;
    // A rule that cannot be read is not shown: the page would write zeros over it.
    traits.bStopOnFailedRuleRead = true;
    return traits;
}

}  // namespace traverse_page
}  // namespace

using traverse_page::Grouped;
using traverse_page::Record;

CTraverseEventConfig::CTraverseEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CTraverseRulePage(form, parent, traverse_page::PageWidgets(form), traverse_page::PageTraits(),
                        traverse_page::PageSmartWidgets(form), traverse_page::PageSmartTraits()),
      m_pAbility(std::make_unique<Featrix::EventAbility>(std::string())), m_iDrawMode(traverse_page::kSlopeMode)
{
    // The dual-VCA byte travels with the record; the page never offers it.
    m_ui.m_pCheckBox_DualVCA_TPlane->hide();
    m_pSensitivityValidator = new CorvaGUIToolkit::CIntValidator(0, 0, this);
    m_ui.m_pLineEdit_TPlane_Sensitivity->setValidator(m_pSensitivityValidator);
    connect(m_ui.m_pcomboBoxTPDirection, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CTraverseEventConfig::OnSelectLineDirect);
    connect(m_ui.m_pSlider_TPlane_Sensitivity, &QSlider::valueChanged, this,
            &CTraverseEventConfig::OnSliderValueChanged);
    connect(m_ui.m_pLineEdit_TPlane_Sensitivity, &CorvaGUIToolkit::CLineEdit::SignalEditingFinished, this,
            &CTraverseEventConfig::OnSensitivityEditFinished);
}

CTraverseEventConfig::~CTraverseEventConfig() = default;

// ---------------------------------------------------------------- capabilities

void CTraverseEventConfig::QueryRuleCapabilities()
{
    *m_pAbility = Featrix::EventAbility(std::string());
    if (m_iCurLoginID == -1)
        return;
    unsigned int word = 0;
    Featrix::EventAbility::GetEventAbility(*m_pAbility, word, m_iCurLoginID, m_iChannel);
}

bool CTraverseEventConfig::IsEventSupported() const
{
    return m_pAbility->traversePlane.bSupport;
}

bool CTraverseEventConfig::SensitivityRange(int& minimum, int& maximum) const
{
    minimum = 0;
    maximum = 0;
    const std::vector<Featrix::AbilityBounds>& ranges = m_pAbility->lineCrossing.vecSensitivityRanges;
    if (!IsEventSupported() || ranges.empty())
        return false;
    minimum = ranges.front().iMin;
    maximum = ranges.front().iMax;
    return true;
}

int CTraverseEventConfig::SegmentsPerDay() const
{
    return m_pAbility->traversePlane.iMaxSegmentsPerDay;
}

bool CTraverseEventConfig::HasRecordLinkage() const
{
    return true;
}

QString CTraverseEventConfig::ConfigTitle() const
{
    return tr("Traverse Plane Event Configuration");
}

int CTraverseEventConfig::PerRuleCount() const
{
    return m_pAbility->lineCrossing.iRuleCount;
}

int CTraverseEventConfig::RuleCount() const
{
    return std::clamp(m_pAbility->lineCrossing.iLineCount, 0, NVX_MAX_TRAVERSE_LINES);
}

bool CTraverseEventConfig::IsPerRule() const
{
    return m_pAbility->lineCrossing.bPerRule;
}

int CTraverseEventConfig::LineDrawMode() const
{
    const Featrix::LineCrossingCapability& line = m_pAbility->lineCrossing;
    if (!line.bDrawModes || line.vecDrawModes.empty())
        m_iDrawMode = traverse_page::kSlopeMode;
    else if (line.vecDrawModes.front() == "vectorMode")
        m_iDrawMode = traverse_page::kVectorMode;
    else if (line.vecDrawModes.front() == "slopeMode")
        m_iDrawMode = traverse_page::kSlopeMode;
    return m_iDrawMode;
}

// ---------------------------------------------------------------- widgets

void CTraverseEventConfig::ShowSmartFields()
{
    // A display starts at the first line: per-rule cameras show its rule.
    if (IsPerRule() && m_pRecords->iRecordSlot != 0)
        RunStep(&CTraverseEventConfig::ReadFirstRuleStep);
    const Record& record = m_pRecords->working;
    if (m_pAbility->lineCrossing.bDualVCA)
        m_ui.m_pCheckBox_DualVCA_TPlane->setChecked(record.byEnableDualVca != 0);
    QComboBox* directions = m_ui.m_pcomboBoxTPDirection;
    {
        const QSignalBlocker blocker(directions);
        directions->clear();
        // The same three signs in every language.
        directions->addItem(QStringLiteral("A<->B"), NVX_CROSS_BOTH);
        directions->addItem(QStringLiteral("A->B"), NVX_CROSS_A_TO_B);
        directions->addItem(QStringLiteral("B->A"), NVX_CROSS_B_TO_A);
    }
    int minimum = 0;
    int maximum = 0;
    SensitivityRange(minimum, maximum);
    {
        const QSignalBlocker blocker(m_ui.m_pSlider_TPlane_Sensitivity);
        m_ui.m_pSlider_TPlane_Sensitivity->setRange(minimum, maximum);
    }
    m_pSensitivityValidator->setRange(minimum, maximum);
}

void CTraverseEventConfig::ShowRuleFields(int rule)
{
    if (!Grouped::ValidSlot(rule))
        return;
    ShowFreshRule();
    const NVX_TRAVERSE_LINE& line = m_pRecords->working.struLine[rule];
    {
        const QSignalBlocker blocker(m_ui.m_pSlider_TPlane_Sensitivity);
        m_ui.m_pSlider_TPlane_Sensitivity->setValue(line.bySensitivity);
    }
    m_ui.m_pLineEdit_TPlane_Sensitivity->setText(QString::number(line.bySensitivity));
    // Blocked: the window is not pointed at this line yet.
    const QSignalBlocker blocker(m_ui.m_pcomboBoxTPDirection);
    m_ui.m_pcomboBoxTPDirection->setCurrentIndex(
        m_ui.m_pcomboBoxTPDirection->findData(static_cast<int>(line.dwCrossDirection)));
}

void CTraverseEventConfig::ReadSmartFields()
{
    if (m_pAbility->lineCrossing.bDualVCA)
        m_pRecords->working.byEnableDualVca = m_ui.m_pCheckBox_DualVCA_TPlane->isChecked() ? 1 : 0;
}

void CTraverseEventConfig::ClearSmartFields()
{
    {
        const QSignalBlocker blocker(m_ui.m_pcomboBoxTPDirection);
        m_ui.m_pcomboBoxTPDirection->clear();
    }
    {
        const QSignalBlocker blocker(m_ui.m_pSlider_TPlane_Sensitivity);
        m_ui.m_pSlider_TPlane_Sensitivity->setValue(0);
    }
    m_ui.m_pLineEdit_TPlane_Sensitivity->clear();
}

QVector<tagCORVA_LINE_EX> CTraverseEventConfig::LinesFromRecords() const
{
    const int count = IsPerRule() ? std::clamp(m_pAbility->lineCrossing.iRuleCount, 0, NVX_MAX_TRAVERSE_LINES)
                                  : traverse_page::kWholeChannelLines;
    QVector<tagCORVA_LINE_EX> lines;
    for (int slot = 0; slot < count; ++slot) {
        const NVX_TRAVERSE_LINE& line = m_pRecords->working.struLine[slot];
        tagCORVA_LINE_EX shape;
        shape.start = {line.fStartX, line.fStartY};
        shape.end = {line.fEndX, line.fEndY};
        shape.direction = static_cast<std::int32_t>(line.dwCrossDirection);
        lines.append(shape);
    }
    return lines;
}

// Shape k's ends go to slot k; directions are the selector's.
void CTraverseEventConfig::LinesToRecords(const QVector<tagCORVA_LINE_EX>& lines)
{
    const int count = std::min(lines.size(), NVX_MAX_TRAVERSE_LINES);
    for (int slot = 0; slot < count; ++slot) {
        NVX_TRAVERSE_LINE& line = m_pRecords->working.struLine[slot];
        line.fStartX = lines[slot].start.x;
        line.fStartY = lines[slot].start.y;
        line.fEndX = lines[slot].end.x;
        line.fEndY = lines[slot].end.y;
    }
}

int CTraverseEventConfig::SelectedLine() const
{
    const QVariant data = m_ui.m_pcomboBoxTPlaneLID->currentData();
    const int line = data.isValid() ? data.toInt() : -1;
    return Grouped::ValidSlot(line) ? line : -1;
}

void CTraverseEventConfig::OnSelectLineDirect(int iIndex)
{
    if (iIndex < 0)
        return;
    const int direction = m_ui.m_pcomboBoxTPDirection->itemData(iIndex).toInt();
    const int line = SelectedLine();
    if (line != -1 && direction >= static_cast<int>(NVX_CROSS_BOTH) && direction <= static_cast<int>(NVX_CROSS_B_TO_A))
        m_pRecords->working.struLine[line].dwCrossDirection = static_cast<std::uint32_t>(direction);
    if (CEventPlayWindow* window = PlayWindow())
        window->SetPlaneDirect(direction);
}

void CTraverseEventConfig::OnSliderValueChanged(int iValue)
{
    {
        const QSignalBlocker blocker(m_ui.m_pLineEdit_TPlane_Sensitivity);
        m_ui.m_pLineEdit_TPlane_Sensitivity->setText(QString::number(iValue));
    }
    const int line = SelectedLine();
    if (line != -1)
        m_pRecords->working.struLine[line].bySensitivity = static_cast<std::uint8_t>(std::clamp(iValue, 0, 255));
}

void CTraverseEventConfig::OnSensitivityEditFinished(QString strText)
{
    const unsigned int value = std::min(strText.toUInt(), 255u);
    {
        const QSignalBlocker blocker(m_ui.m_pSlider_TPlane_Sensitivity);
        m_ui.m_pSlider_TPlane_Sensitivity->setValue(static_cast<int>(value));
    }
    const int line = SelectedLine();
    if (line != -1)
        m_pRecords->working.struLine[line].bySensitivity = static_cast<std::uint8_t>(value);
}
