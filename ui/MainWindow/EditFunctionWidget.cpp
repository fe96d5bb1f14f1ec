#include "ui/MainWindow/EditFunctionWidget.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/MainWindow/ControlPanelManager.h"
#include "ui/Public/ClientObjects.h"
#include "ui_EditFunctionWidget.h"

// Outside any namespace, as Qt's resource initialisation requires.
static void InitEditFunctionQrc()
{
    Q_INIT_RESOURCE(EditFunction);
}

namespace Corvane {

namespace {

using Config = Dataloom::CClientConfigManager;
using M = CControlPanelManager;
using Form = Ui::CEditFunctionWidget;

// One box: the page's flag in ShowPanelType and the key its choice is kept
// under. A box of the first kind stores "false" only to withdraw an offer,
// so that a page with a default keeps it while no choice was ever made.
struct ChoiceRow
{
    CorvaGUIToolkit::CCheckBox* Form::*box;
    M::PanelFlag flag;
    Config::ConfigKey key;
    bool alwaysStoresFalse;
};

// In the order the choices are stored.
const std::array<ChoiceRow, M::PanelFlagCount>& ChoiceTable()
{
    static const std::array<ChoiceRow, M::PanelFlagCount> table = {{
        {&Form::m_pChkFace, M::FaceDetectionFlag, Config::FaceDetectionShow, false},
        {&Form::m_pChkBehavior, M::BehaviorAnalyseFlag, Config::BehaviorAnalyseShow, false},
        {&Form::m_pChkVechicalPlate, M::VechicalDetectionFlag, Config::VechicalDetectionShow, false},
        {&Form::m_pChkCounting, M::CountingFlag, Config::CountingShow, false},
        {&Form::m_pChkHeatMap, M::HeatMapFlag, Config::HeatMapShow, false},
        {&Form::m_pChkPeopleCounting, M::PeopleCountingFlag, Config::PeopleCountingShow, false},
        {&Form::m_pChkRoadTraffic, M::RoadTrafficFlag, Config::RoadTrafficShow, false},
        {&Form::m_pChFaceCapture, M::FaceCaptureFlag, Config::FaceCaptureShow, false},
        {&Form::m_pChkThermometryMap, M::ThermometryMapFlag, Config::ThermometryMapShow, false},
        {&Form::m_pChkMainview, M::MainViewFlag, Config::MainViewShow, false},
        {&Form::m_pChkPlayback, M::PlaybackFlag, Config::PlaybackShow, false},
        {&Form::m_pChkAccessAndIntercom, M::AccessAndIntercomFlag, Config::AccessAndIntercomShow, false},
        {&Form::m_pChkAccessRealtimeControl, M::AccessRealtimeControlFlag, Config::AccessRealtimeControlShow, false},
        {&Form::m_pChkWorkAttendance, M::WorkAttendanceFlag, Config::WorkAttendanceShow, false},
        {&Form::m_pChkAlarmHost, M::AlarmHostFlag, Config::AlarmHostShow, false},
        {&Form::m_pCheckBox_Ferrant, M::FerrantNodeFlag, Config::FerrantNodeShow, false},
        {&Form::m_pChkRealtimeAlarm, M::RealtimeAlarmFlag, Config::RealtimeAlarmShow, false},
        {&Form::m_pChkAlarmEvent, M::AlarmEventFlag, Config::AlarmEventShow, false},
        {&Form::m_pChkVideoWall, M::VideoWallFlag, Config::VideoWallShow, false},
        {&Form::m_pChkEMap, M::EMapFlag, Config::EMapShow, false},
        {&Form::m_pChkHuman, M::HumanDetectionFlag, Config::HumanDetectionShow, false},
        {&Form::m_pChkVechicalQVIX, M::VehicleQVIXDetectionFlag, Config::VehicleQVIXDetectionShow, false},
        {&Form::m_pChkFaceContrastAlarm, M::AlarmFaceContrastFlag, Config::AlarmFaceContrastShow, true},
        {&Form::m_pChkAlarmHumanSnap, M::AlarmHumanSnapFlag, Config::AlarmHumanSnapShow, true},
        {&Form::m_pChkWaitInLine, M::WaitInLineDetectionFlag, Config::WaitInLineDetectionShow, true},
        {&Form::m_pChkMixedTargetAlarm, M::MixedTargetDetAlarmFlag, Config::MixedTargetDetAlarmShow, true},
        {&Form::m_pChkFaceCheckIn, M::FaceCheckInFlag, Config::FaceCheckInShow, true},
        {&Form::m_pChkFaceHighFreAlarm, M::FaceHighFrequencyAlarmFlag, Config::FaceHighFrequencyAlarmShow, true},
    }};
    return table;
}

CorvaGUIToolkit::CCheckBox* BoxOf(const Form& form, const ChoiceRow& row)
{
    return form.*row.box;
}

// The client language number of Chinese.
constexpr int kChineseLanguage = 1;

// One widget of the form's grid where the form puts it.
struct FormCell
{
    QWidget* widget;
    int row;
    int column;
    int rowSpan;
    int columnSpan;
};

// The widgets of the grid (section headings and boxes) in reading order.
std::vector<FormCell> FormCells(QGridLayout& grid)
{
    std::vector<FormCell> cells;
    for (int i = 0; i < grid.count(); ++i) {
        FormCell cell{grid.itemAt(i)->widget(), 0, 0, 0, 0};
        if (!cell.widget)
            continue;
        grid.getItemPosition(i, &cell.row, &cell.column, &cell.rowSpan, &cell.columnSpan);
        cells.push_back(cell);
    }
    std::sort(cells.begin(), cells.end(), [](const FormCell& a, const FormCell& b) {
        return std::tie(a.row, a.column) < std::tie(b.row, b.column);
    });
    return cells;
}

// A section is a heading and the boxes below it up to the next heading. The
// shown boxes move into the first cells of their section, in the form's
// order, so that no gap stands where a box is hidden; a section with no box
// shown loses its heading.
void PackSections(QGridLayout& grid)
{
    const std::vector<FormCell> cells = FormCells(grid);
    const auto isHeading = [](const FormCell& cell) { return qobject_cast<QLabel*>(cell.widget) != nullptr; };
    for (auto heading = std::find_if(cells.begin(), cells.end(), isHeading); heading != cells.end();) {
        const auto next = std::find_if(heading + 1, cells.end(), isHeading);
        std::vector<QWidget*> boxes;
        for (auto cell = heading + 1; cell != next; ++cell)
            boxes.push_back(cell->widget);
        const auto hidden =
            std::stable_partition(boxes.begin(), boxes.end(), [](const QWidget* box) { return !box->isHidden(); });
        for (QWidget* box : boxes)
            grid.removeWidget(box);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const FormCell& cell = heading[static_cast<std::ptrdiff_t>(i) + 1];
            grid.addWidget(boxes[i], cell.row, cell.column, cell.rowSpan, cell.columnSpan);
        }
        heading->widget->setHidden(hidden == boxes.begin());
        heading = next;
    }
}

}  // namespace

void InitEditFunctionImages()
{
    static const bool s_bRegistered = (InitEditFunctionQrc(), true);
    Q_UNUSED(s_bRegistered);
}

CEditFunctionWidget::CEditFunctionWidget(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Form>())
{
    InitEditFunctionImages();
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetTitle(tr("Edit Function"));
    Init();
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnEditCommonFunction()));
    if (CPublicClientController* controller = PublicController())
        connect(this, &CEditFunctionWidget::SignalEditCommonFunction, controller,
                &CPublicClientController::SignalSupportDeviceTypeUpdated);

    m_pUi->m_pChkThermometryMap->hide();
    if (ClientConfig()->GetClientLanguage() == kChineseLanguage) {
        m_pUi->m_pCheckBox_Ferrant->hide();
    } else {
        m_pUi->m_pChFaceCapture->hide();
        m_pUi->m_pChkMixedTargetAlarm->hide();
        m_pUi->m_pChkAlarmHumanSnap->hide();
        m_pUi->m_pChkFaceHighFreAlarm->hide();
    }
    // A page that is not installed would not appear however its box is ticked.
    for (const ChoiceRow& row : ChoiceTable()) {
        if (!CControlPanelManager::IsPageInstalled(row.flag))
            BoxOf(*m_pUi, row)->hide();
    }
    PackSections(*m_pUi->gridLayout);
    FocusFirstShownBox();
    // 560 x 560 unless the boxes' texts need more: none is cut.
    setFixedSize(QSize(560, 560).expandedTo(sizeHint()));
}

CEditFunctionWidget::~CEditFunctionWidget() = default;

void CEditFunctionWidget::Init()
{
    CControlPanelManager::ShowPanelType type;
    CControlPanelManager::Instance()->GetShowPanelType(type);
    m_arrInitialStates = type.Flags;
    for (const ChoiceRow& row : ChoiceTable())
        BoxOf(*m_pUi, row)->setChecked(m_arrInitialStates[row.flag]);
}

void CEditFunctionWidget::FocusFirstShownBox()
{
    for (const FormCell& cell : FormCells(*m_pUi->gridLayout)) {
        if (qobject_cast<QCheckBox*>(cell.widget) && !cell.widget->isHidden()) {
            cell.widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

bool CEditFunctionWidget::IsChanged() const
{
    const auto& table = ChoiceTable();
    return std::any_of(table.begin(), table.end(), [this](const ChoiceRow& row) {
        return BoxOf(*m_pUi, row)->isChecked() != m_arrInitialStates[row.flag];
    });
}

bool CEditFunctionWidget::SetCheckStateToConfig()
{
    Config* config = ClientConfig();
    bool allStored = true;
    for (const ChoiceRow& row : ChoiceTable()) {
        if (BoxOf(*m_pUi, row)->isChecked())
            allStored = config->SaveConfigXml(row.key, QStringLiteral("true"), true) && allStored;
        else if (row.alwaysStoresFalse || m_arrInitialStates[row.flag])
            allStored = config->SaveConfigXml(row.key, QStringLiteral("false"), true) && allStored;
    }
    return allStored;
}

void CEditFunctionWidget::OnEditCommonFunction()
{
    if (IsChanged()) {
        SetCheckStateToConfig();
        emit SignalEditCommonFunction();
    }
    accept();
}

}  // namespace Corvane
