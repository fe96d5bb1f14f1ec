// The PTZ panel's Pattern and Patrol tabs: recording and running patterns,
// and a patrol route's points listed, added, modified, deleted and run.
#include <algorithm>
#include <climits>

#include <QPushButton>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/SpinBox.h"
#include "CorvaGUIToolkit/TabWidget.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "CorvaGUIToolkit/ToolButton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlForm.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "CorvaPlayWindow/ui/PTZ/PTZShared.h"
#include "Dataloom/InformationMgr.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/ICamera.h"

namespace {

using ptz_panel::Information;

constexpr int kDefaultRoutes = 16;
constexpr int kReducedRoutes = 32;
constexpr int kDefaultMaxPoints = 32;
constexpr int kDefaultDwell = 2;
constexpr int kDefaultSpeed = 30;
constexpr int kPresetColumn = 1;
const QString kRemoveButton = QStringLiteral(":/Corvane/Icon/Images/Public/Icon/Remove.png");
const QString kAddButton = QStringLiteral(":/Corvane/Icon/Images/Public/Icon/Add.png");


bool Confirmed(QWidget* parent)
{
    return CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(QObject::tr("Information"),
                                                          QObject::tr("Are you sure want to delete?"), parent,
                                                          QPixmap()) != 0;
}

// A point as a row of the table shows it.
struct PatrolPoint
{
    QString name;
    int preset = 0;
    int dwell = 0;
    int speed = 0;
};

bool IsReservedPreset(const Featrix::Preset& ability, int number)
{
    if (ability.bReserved)
        return std::find(ability.vecReserved.begin(), ability.vecReserved.end(), number) != ability.vecReserved.end();
    return (number >= 33 && number <= 44) || (number >= 92 && number <= 105);
}

}  // namespace

void CPTZControlWnd::AddPatternID()
{
    if (!IsUsable())
        return;
    CorvaGUIToolkit::CComboBox* list = m_pUi->combPatternID;
    list->clear();
    list->addItem(QStringLiteral("1"), 1);
    list->setCurrentIndex(0);
    if (m_patternAbility.numbers.bPresent) {
        list->clear();
        for (int number = m_patternAbility.numbers.iMin; number <= m_patternAbility.numbers.iMax; ++number)
            list->addItem(QString::number(number), number);
    }
    m_pUi->btnClearCurrentPattern->hide();
    m_pUi->btnClearAllPattern->hide();
    if (m_patternAbility.bOperations) {
        const std::vector<std::string>& operations = m_patternAbility.vecOperations;
        const auto offers = [&](const char* operation) {
            return std::find(operations.begin(), operations.end(), operation) != operations.end();
        };
        m_pUi->btnClearCurrentPattern->setVisible(offers("delete"));
        m_pUi->btnClearAllPattern->setVisible(offers("deleteAll"));
    }
}

void CPTZControlWnd::UpdateBtnsPattern()
{
    const bool recording = m_pPTZControl->IsRecordPattern();
    const bool running = m_pPTZControl->IsRunPattern();
    Ui_CPTZControlClass& ui = *m_pUi;
    ui.m_pBtnPatternRun->setEnabled(!recording && !running);
    ui.m_pBtnPatternStop->setEnabled(!recording && running);
    ui.m_pBtnPatternStart->setEnabled(!recording && !running);
    ui.m_pBtnPatternEnd->setEnabled(recording || running);
    for (QWidget* widget : {static_cast<QWidget*>(ui.combPatternID), static_cast<QWidget*>(ui.btnClearCurrentPattern),
                            static_cast<QWidget*>(ui.btnClearAllPattern)})
        widget->setEnabled(!recording);
}

void CPTZControlWnd::OnClickBtnPatternStart()
{
    if (!IsUsable())
        return;
    StopAutoPatternPatrol3DPos(true, true, true, false);
    if (m_pPTZControl->PTZTrackEx(34, m_pUi->combPatternID->currentData().toInt())) {
        m_pPTZControl->SetRecordPattern(true);
        UpdateBtnsPattern();
    }
}

void CPTZControlWnd::OnClickBtnPatternEnd()
{
    if (!IsUsable())
        return;
    if (m_pPTZControl->PTZTrackEx(35, m_pUi->combPatternID->currentData().toInt())) {
        m_pPTZControl->SetRecordPattern(false);
        UpdateBtnsPattern();
    }
}

void CPTZControlWnd::OnClickBtnPatternRun()
{
    if (!IsUsable())
        return;
    if (m_pPTZControl->IsRecordPattern()) {
        Information()->ShowMessageInfo(tr("Information"), tr("Please stop recording pattern!"), this);
        return;
    }
    OnClickBtnPatternEnd();
    StopAutoPatternPatrol3DPos(true, false, true, false);
    if (m_pPTZControl->PTZTrackEx(36, m_pUi->combPatternID->currentData().toInt())) {
        m_pPTZControl->SetRunPattern(true);
        UpdateBtnsPattern();
    }
}

void CPTZControlWnd::OnStopRunPattern()
{
    if (!IsUsable())
        return;
    if (m_pPTZControl->PTZTrack(44)) {
        m_pPTZControl->SetRunPattern(false);
        UpdateBtnsPattern();
    }
}

void CPTZControlWnd::ClearCurrentPattern()
{
    if (!IsUsable() || !Confirmed(this))
        return;
    if (m_pPTZControl->PTZTrackEx(45, m_pUi->combPatternID->currentData().toInt())) {
        m_pPTZControl->SetRunPattern(false);
        UpdateBtnsPattern();
    }
}

void CPTZControlWnd::ClearAllPattern()
{
    if (!IsUsable() || !Confirmed(this))
        return;
    if (m_pPTZControl->PTZTrackEx(46, 1)) {
        m_pPTZControl->SetRunPattern(false);
        UpdateBtnsPattern();
    }
}

void CPTZControlWnd::InitPatrolTable()
{
    CorvaGUIToolkit::CComboBox* routes = m_pUi->m_pComboPatrol;
    const QSignalBlocker blocker(routes);
    routes->clear();
    const int count = m_bReducedPanel ? kReducedRoutes : kDefaultRoutes;
    for (int route = 1; route <= count; ++route)
        routes->addItem(tr("Track") + QStringLiteral(" %1").arg(route));
    CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pTreeViewPatrol;
    table->SetColumnCount(5);
    table->header()->hide();
    const int widths[] = {20, 20, 70, 40, 40};
    for (int column = 0; column < 5; ++column)
        table->setColumnWidth(column, widths[column]);
    table->Clear();
    AppendPatrolAddRow();
}

void CPTZControlWnd::DisplayPatrolPreset()
{
    if (!HasValidCamera())
        return;
    CorvaGUIToolkit::CComboBox* routes = m_pUi->m_pComboPatrol;
    disconnect(routes, nullptr, this, nullptr);
    routes->clear();
    if (m_patrolAbility.routes.bPresent) {
        for (int route = m_patrolAbility.routes.iMin; route <= m_patrolAbility.routes.iMax; ++route)
            routes->addItem(tr("Track") + QStringLiteral(" %1").arg(route), route);
    } else {
        for (int route = 1; route <= kDefaultRoutes; ++route)
            routes->addItem(tr("Track") + QStringLiteral(" %1").arg(route));
    }
    connect(routes, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CPTZControlWnd::OnChangePatrolRoute);
}

int CPTZControlWnd::PatrolMaxPoints() const
{
    // The device's route record holds 256 points.
    return m_patrolAbility.bMaxPoints ? std::clamp(m_patrolAbility.iMaxPoints, 0, NVX_MAX_CRUISE_POINTS)
                                      : kDefaultMaxPoints;
}

int CPTZControlWnd::PatrolRoute() const
{
    return m_pUi->m_pComboPatrol->currentIndex();
}

void CPTZControlWnd::SetPatrolRow(int row, const QString& name, int dwell, int speed, int preset)
{
    CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pTreeViewPatrol;
    table->SetButtonState(row, 0, kRemoveButton);
    table->SetText(row, kPresetColumn, QString::number(row + 1));
    table->SetUserDefineData(row, kPresetColumn, preset, Qt::UserRole);
    table->SetText(row, 2, name);
    table->SetText(row, 3, QString::number(dwell) + QLatin1Char('s'));
    table->SetText(row, 4, QString::number(speed));
}

void CPTZControlWnd::AppendPatrolAddRow()
{
    CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pTreeViewPatrol;
    const int row = table->AddBottomLevelItem();
    table->SetButtonState(row, 0, kAddButton);
}

void CPTZControlWnd::GetPatrolInfo()
{
    if (!IsUsable())
        return;
    CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pTreeViewPatrol;
    CorvaGUIToolkit::CTableWidget* presets = m_pUi->m_pTreeViewPreset;
    table->Clear();
    if (m_bReducedPanel) {
        std::vector<Livecore::FishEyeCruisePathInfo> paths;
        if (m_pPTZControl->GetFishEyePTZCruise(paths)) {
            for (const Livecore::FishEyeCruisePathInfo& path : paths) {
                if (int(path.dwPathIndex) != PatrolRoute())
                    continue;
                for (const Livecore::FishEyeCruisePtInfo& point : path.vecPoints) {
                    if (point.byDwell == 0 && point.bySpeed == 0)
                        break;
                    const int index = int(point.struPreset.dwPresetIndex);
                    const QString name = m_bHostDrivenPtz ? tr("Preset") + QLatin1Char(' ') + QString::number(index + 1)
                                                          : presets->GetText(index, 1);
                    SetPatrolRow(table->AddBottomLevelItem(), name, point.byDwell, point.bySpeed, index);
                }
            }
        }
    } else {
        NVX_CRUISEPOINT_V50 record{};
        if (m_pPTZControl->GetPTZPatrol(long(PatrolRoute() + 1), record, 1)) {
            const int examined = PatrolMaxPoints();
            for (int k = 0; k < examined; ++k) {
                const NVX_CRUISEPOINT_PARAM& point = record.struCruisePoint[k];
                const bool preset256 = point.wPresetNo == 0 && point.byPreset256 == 1;
                if (point.wPresetNo == 0 && !preset256)
                    continue;
                const int presetRow = preset256 ? 255 : int(point.wPresetNo) - 1;
                SetPatrolRow(table->AddBottomLevelItem(), presets->GetText(presetRow, 1), point.wDwell,
                             point.bySpeed, point.wPresetNo);
            }
        }
    }
    AppendPatrolAddRow();
    table->setCurrentIndex(table->GetIndex(0, 0));
    table->viewport()->update();
}

void CPTZControlWnd::OnChangePatrolRoute(int /*index*/)
{
    if (IsUsable())
        GetPatrolInfo();
}

void CPTZControlWnd::OnPatrolTableClicked(const QModelIndex& index)
{
    if (!IsUsable() || !m_pUi->m_pTreeViewPatrol->isEnabled() || !index.isValid())
        return;
    if (index.row() == m_pUi->m_pTreeViewPatrol->TopLevelItemCount() - 1)
        AddPatrolPath(index);
    else
        DeletePatrolPath(index);
}

void CPTZControlWnd::InitPatrolPathCfgDlg(Ui_CPTZAddPatrolPath* form)
{
    if (!IsUsable() || !form)
        return;
    CorvaGUIToolkit::CTableWidget* presets = m_pUi->m_pTreeViewPreset;
    form->m_pComboPreset->clear();
    if (m_bHostDrivenPtz) {
        for (int row = 0; row < presets->TopLevelItemCount(); ++row)
            form->m_pComboPreset->addItem(presets->GetText(row, 1), presets->GetText(row, 0).toInt() - 1);
    } else {
        const int count = std::clamp(m_iPresetCount, 0, kPresetRecords);
        for (int n = 1; n <= count; ++n) {
            if (IsReservedPreset(m_presetAbility, n))
                continue;
            QString name;
            if (m_presetAbility.bNames && m_bPresetNamesRead) {
                const int number = m_presetNames[n - 1].wPresetNum;
                name = presets->GetText(number == 0 ? 255 : number - 1, 1);
            } else {
                name = GetPresetName(n, false);
            }
            form->m_pComboPreset->addItem(name, n);
        }
    }
    form->label_3->setVisible(!m_bHostDrivenPtz);
    form->m_pEditSpeed->setVisible(!m_bHostDrivenPtz);
    if (m_patrolAbility.dwell.bPresent) {
        form->m_pEditTime->setRange(m_patrolAbility.dwell.iMin, m_patrolAbility.dwell.iMax);
        form->m_pEditTime->setToolTip(QString::asprintf("%d-%d", m_patrolAbility.dwell.iMin, m_patrolAbility.dwell.iMax));
    }
    if (m_patrolAbility.speed.bPresent) {
        form->m_pEditSpeed->setRange(m_patrolAbility.speed.iMin, m_patrolAbility.speed.iMax);
        form->m_pEditSpeed->setToolTip(
            QString::asprintf("%d-%d", m_patrolAbility.speed.iMin, m_patrolAbility.speed.iMax));
    }
    form->m_pEditTime->setFocus();
}

bool CPTZControlWnd::GetPatrolPathInfo(QString& name, int& preset, int& dwell, int& speed)
{
    preset = dwell = speed = -1;
    const Ui_CPTZAddPatrolPath& form = *m_pUiAddPatrolPath;
    if (!form.m_pEditTime)
        return false;
    const QString message = form.m_pEditTime->cleanText().isEmpty()    ? tr("Time can't be empty.")
                            : form.m_pEditSpeed->cleanText().isEmpty() ? tr("Speed can't be empty.")
                                                                       : QString();
    if (!message.isEmpty()) {
        Information()->ShowInformationAtScreenRightBottom(message, this, false, false, false);
        return false;
    }
    dwell = form.m_pEditTime->value();
    speed = form.m_pEditSpeed->value();
    name = form.m_pComboPreset->currentText();
    preset = form.m_pComboPreset->currentData().toInt();
    return true;
}

bool CPTZControlWnd::RunPatrolPointDialog(const QString& title, int row, QString& name, int& preset, int& dwell,
                                          int& speed)
{
    CorvaGUIToolkit::CBaseDialogWithBottom dialog(this);
    m_pUiAddPatrolPath->setupUi(dialog.GetSetUpUiWidget());
    Ui_CPTZAddPatrolPath& form = *m_pUiAddPatrolPath;
    CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pTreeViewPatrol;
    const bool adding = row < 0;
    if (adding) {
        form.m_pEditTime->setValue(m_patrolAbility.bDwellDefault ? m_patrolAbility.iDwellDefault : kDefaultDwell);
        form.m_pEditSpeed->setValue(m_patrolAbility.bSpeedDefault ? m_patrolAbility.iSpeedDefault : kDefaultSpeed);
    }
    dialog.SetTitle(title);
    dialog.setFixedSize(300, 225);
    dialog.SetCloseBtnVisible(true);
    MoveWndAtSuitedPos(this, &dialog);
    InitPatrolPathCfgDlg(&form);
    if (!adding) {
        form.m_pComboPreset->setCurrentIndex(form.m_pComboPreset->findText(table->GetText(row, 2)));
        form.m_pEditTime->setValue(table->GetText(row, 3).remove(QLatin1Char('s')).toInt());
        form.m_pEditSpeed->setValue(table->GetText(row, 4).toInt());
    }
    // An empty field is refused with a notice and the dialog stays open.
    QPushButton* confirm = dialog.GetConfirmBtn();
    disconnect(confirm, &QPushButton::clicked, &dialog, nullptr);
    connect(confirm, &QPushButton::clicked, &dialog, [&] {
        if (GetPatrolPathInfo(name, preset, dwell, speed))
            dialog.accept();
    });
    const bool accepted = dialog.exec() == QDialog::Accepted && preset >= 0;
    // The form's widgets go with the dialog.
    *m_pUiAddPatrolPath = Ui_CPTZAddPatrolPath();
    return accepted;
}

const Livecore::FishEyePresetInfo* CPTZControlWnd::FishEyePreset(int index) const
{
    for (const Livecore::FishEyePresetInfo& preset : m_vecFishEyePresets) {
        if (int(preset.dwPresetIndex) == index)
            return &preset;
    }
    return nullptr;
}

bool CPTZControlWnd::WriteFishEyePoint(int point, int preset, int dwell, int speed)
{
    const auto route = unsigned(PatrolRoute());
    const Livecore::FishEyePresetInfo* entry = FishEyePreset(preset);
    Livecore::CFishEyePTZCtrlStream* stream = m_pPTZControl->FishEyeStream();
    return entry && stream->AddPresetToCruise(route, unsigned(point), *entry) &&
           stream->SetCruisePtDwell(route, unsigned(point), std::uint8_t(dwell)) &&
           stream->SetCruisePtSpeed(route, unsigned(point), std::uint8_t(speed));
}

bool CPTZControlWnd::WritePatrolPoint(int point, int preset, int dwell, int speed)
{
    const int route = PatrolRoute();
    if (m_bHostDrivenPtz)
        return WriteFishEyePoint(point, preset, dwell, speed);
    const auto r = static_cast<unsigned char>(route + 1);
    const auto p = static_cast<unsigned char>(point + 1);
    if (!(m_pPTZControl->PTZPatrol(41, r, p, std::uint16_t(preset)) &&
          m_pPTZControl->PTZPatrol(30, r, p, std::uint16_t(preset)) &&
          m_pPTZControl->PTZPatrol(31, r, p, std::uint16_t(dwell)) &&
          m_pPTZControl->PTZPatrol(32, r, p, std::uint16_t(speed))))
        return false;
    m_pPTZControl->PTZPatrol(42, r, p, std::uint16_t(preset));
    return true;
}

void CPTZControlWnd::AddPatrolPath(const QModelIndex& index)
{
    if (!IsUsable())
        return;
    if (HasValidCamera() && int(m_pPTZControl->m_pCamera->GetDeviceCategoty()) == int(corvane::Device::CloudDevice)) {
        Information()->ShowInformationAtScreenRightBottom(tr("Device is not support."), this, false, false, false);
        return;
    }
    CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pTreeViewPatrol;
    // The point command numbers points in a byte from 1.
    if (table->TopLevelItemCount() > std::min(PatrolMaxPoints(), int(UCHAR_MAX))) {
        Information()->ShowInformationAtScreenRightBottom(
            tr("The total patrol path number has already achieved maximum."), this, false, false, false);
        return;
    }
    QString name;
    int preset = 0;
    int dwell = 0;
    int speed = 0;
    if (!RunPatrolPointDialog(tr("Add patrol point"), -1, name, preset, dwell, speed))
        return;
    const int point = index.row();
    if (!WritePatrolPoint(point, preset, dwell, speed))
        return;
    SetPatrolRow(point, name, dwell, speed, preset);
    AppendPatrolAddRow();
}

void CPTZControlWnd::DeletePatrolPath(const QModelIndex& index)
{
    CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pTreeViewPatrol;
    const int deleted = index.row();
    const int points = table->TopLevelItemCount() - 1;
    if (!IsUsable() || !table->isEnabled() || deleted < 0 || deleted >= points || !Confirmed(this))
        return;
    std::vector<PatrolPoint> kept;
    for (int row = 0; row < points; ++row) {
        if (row != deleted)
            kept.push_back({table->GetText(row, 2), table->GetUserDefineData(row, kPresetColumn, Qt::UserRole).toInt(),
                            table->GetText(row, 3).remove(QLatin1Char('s')).toInt(), table->GetText(row, 4).toInt()});
    }
    // Each later point moves up over its predecessor before the last slot is
    // cleared, so a refused write loses no point the device had.
    bool moved = true;
    for (int point = deleted; moved && point < points - 1; ++point) {
        const PatrolPoint& next = kept[std::size_t(point)];
        moved = WritePatrolPoint(point, next.preset, next.dwell, next.speed);
    }
    if (moved) {
        const int last = points - 1;
        if (m_bHostDrivenPtz)
            m_pPTZControl->FishEyeStream()->RemovePresetFromCurisePt(unsigned(PatrolRoute()), unsigned(last));
        else
            m_pPTZControl->PTZPatrol(33, static_cast<unsigned char>(PatrolRoute() + 1),
                                     static_cast<unsigned char>(last + 1), 1);
    }
    if (!m_bHostDrivenPtz || m_bReducedPanel) {
        GetPatrolInfo();
        return;
    }
    if (!moved)
        return;
    table->Clear();
    for (const PatrolPoint& point : kept)
        SetPatrolRow(table->AddBottomLevelItem(), point.name, point.dwell, point.speed, point.preset);
    AppendPatrolAddRow();
}

void CPTZControlWnd::ModifyPatrolPath(const QModelIndex& index)
{
    CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pTreeViewPatrol;
    const int row = index.row();
    if (!IsUsable() || !index.isValid() || row < 0 || row >= table->TopLevelItemCount() - 1)
        return;
    QString name;
    int preset = 0;
    int dwell = 0;
    int speed = 0;
    if (!RunPatrolPointDialog(tr("Modify patrol point"), row, name, preset, dwell, speed))
        return;
    // A modified point is written without the opening and closing commands.
    const bool done = m_bHostDrivenPtz
                          ? WriteFishEyePoint(row, preset, dwell, speed)
                          : SavePatrolPathInfo(m_pPTZControl, PatrolRoute() + 1, row + 1, preset, dwell, speed);
    if (done)
        SetPatrolRow(row, name, dwell, speed, preset);
}

void CPTZControlWnd::EditPatrolPath(const QModelIndex& index)
{
    ModifyPatrolPath(index);
}

void CPTZControlWnd::OnDoubleClickedPatrol(const QModelIndex& index)
{
    if (IsEnableControl())
        ModifyPatrolPath(index);
}

void CPTZControlWnd::OnClickBtnPatrolEdit()
{
    ModifyPatrolPath(m_pUi->m_pTreeViewPatrol->currentIndex());
}

bool CPTZControlWnd::SavePatrolPathInfo(CPTZControl* control, int route, int point, int preset, int dwell, int speed)
{
    if (!control)
        return false;
    const auto r = static_cast<unsigned char>(route);
    const auto p = static_cast<unsigned char>(point);
    return control->PTZPatrol(30, r, p, std::uint16_t(preset)) && control->PTZPatrol(31, r, p, std::uint16_t(dwell)) &&
           control->PTZPatrol(32, r, p, std::uint16_t(speed));
}

void CPTZControlWnd::OnClickBtnPatrolRun()
{
    if (!m_bHostDrivenPtz) {
        if (!HasValidCamera())
            return;
        StopAutoPatternPatrol3DPos(true, true, false, false);
        if (m_pPTZControl->PTZPatrol(37, static_cast<unsigned char>(PatrolRoute() + 1), 0, 0)) {
            m_pPTZControl->SetRunPatrol(true);
            UpdatePatrolBtnState();
        }
    }
    emit SignalRunPratrol();
}

void CPTZControlWnd::OnClickBtnPatrolStop()
{
    if (!m_bHostDrivenPtz) {
        if (!HasValidCamera())
            return;
        m_pPTZControl->PTZPatrol(38, static_cast<unsigned char>(PatrolRoute() + 1), 0, 0);
        m_pPTZControl->SetRunPatrol(false);
        UpdatePatrolBtnState();
    }
    emit SinalStopPratrol();
}

void CPTZControlWnd::GetFishEyeCuriseInfo(std::vector<Livecore::FishEyeCruisePtInfo>& points)
{
    CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pTreeViewPatrol;
    for (int row = 0; row < table->TopLevelItemCount() - 1; ++row) {
        QString dwell = table->GetText(row, 3);
        dwell.chop(1);
        // The position counts from 1; the entry's index in the list from 0.
        const int position = GetPresetIndexByPatrolRow(row);
        if (position <= 0)
            continue;
        Livecore::FishEyeCruisePtInfo point;
        point.struPreset = m_vecFishEyePresets[std::size_t(position - 1)];
        point.byDwell = std::uint8_t(dwell.toInt());
        point.bySpeed = std::uint8_t(table->GetText(row, 4).toInt());
        points.push_back(point);
    }
}

int CPTZControlWnd::GetPresetIndexByPatrolRow(int row) const
{
    const int preset = m_pUi->m_pTreeViewPatrol->GetUserDefineData(row, kPresetColumn, Qt::UserRole).toInt();
    const int position = GetPresetIndexByPresetNum(preset);
    return position < 0 ? -1 : position + 1;
}

int CPTZControlWnd::GetPresetIndexByPresetNum(int index) const
{
    for (std::size_t i = 0; i < m_vecFishEyePresets.size(); ++i) {
        if (int(m_vecFishEyePresets[i].dwPresetIndex) == index)
            return int(i);
    }
    return -1;
}
