// The frequent-person page's task list: comparison tasks created, followed,
// cancelled, deleted and cleared, and a finished task's results shown. A
// device task changes only with right 101 on the task's device; progress
// on a tab switch is asked on the pool, each answer shown as it comes.
#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyDlg.h"

#include <algorithm>

#include <QSpacerItem>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Error.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/ResizeWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/CreatTaskWnd.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/DeleteTaskWnd.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDConflictTaskWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDExportRight.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDTaskProgress.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"

namespace Corvane {

namespace {

const char kHFPDSelectedRowStyle[] =
    "QWidget#CHFPDConflictTaskWidget{ background-color: rgb(216, 216, 216);border: 1px solid; border-color: rgb(164, "
    "13, 13);}";
const char kHFPDRowStyle[] =
    "QWidget#CHFPDConflictTaskWidget{background-color: none;border: 1px solid; border-color: rgb(197, 197, 197);}";
// A device that no longer has the task: its row goes as if deleted.
constexpr std::int32_t kHFPDTaskGone = 2152;
constexpr int kHFPDRowsBeforeScrollBar = 7;

CPublicClientController* HFPDTaskController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

QString HFPDTaskError()
{
    const CPublicClientController* controller = HFPDTaskController();
    return controller ? controller->GetErrorInfo() : QString();
}

// A task on a device changes with the right a package export needs: 101 on that device.
bool MayChangeHFPDTask(QWidget* parent, const corvane::IAbstractDevice* device)
{
    return MayExportHFPD(parent, nullptr, device);
}

bool IsOpenTask(const CHFPDConflictTaskWidget& row)
{
    int status = -1;
    row.GetCompleteStatus(status);
    return status == -1 || status == CHFPDConflictTaskWidget::kRunning;
}

std::string TaskIDOf(const CHFPDConflictTaskWidget& row)
{
    std::string id;
    row.GetTaskID(id);
    return id;
}

}  // namespace

void CFaceHighFrequencyDlg::AddTaskRow(const std::string& taskID, const corvane::IAbstractDevice* device,
                                       const std::string& deviceGUID, corvane::Device::DeviceCategory category)
{
    auto* row = new CHFPDConflictTaskWidget(this);
    m_vecTaskRows.push_back(row);
    connect(row, &CHFPDConflictTaskWidget::SignalClicked, this, &CFaceHighFrequencyDlg::OnClickedTask);
    connect(row, &CHFPDConflictTaskWidget::SignalDelete, this, &CFaceHighFrequencyDlg::OnDeleteTask);
    row->SetDeviceName(device->GetDeviceName());
    row->SetTaskID(taskID);
    row->SetTaskDevice(device);
    row->SetIPDevice(deviceGUID, category);
    int progress = 0;
    m_pManager->GetHFPDTaskProgress(taskID, progress, nullptr, device);
    row->SetTaskProgress(progress);
    if (progress == 100)
        row->SetCancelShow(false);
    if (m_pTaskLayout->count() > 0)
        m_pTaskLayout->takeAt(m_pTaskLayout->count() - 1);
    m_iRowWidth = m_ui.m_pWidgetTaskList->width() - 16;
    m_iRowHeight = 80;
    row->setFixedSize(m_iRowWidth, m_iRowHeight);
    m_pTaskLayout->addWidget(row);
    m_pTaskLayout->addItem(m_pTaskSpacer);
    UpdateTaskButtons();
}

bool CFaceHighFrequencyDlg::ConfirmTask(const QString& title, const QString& text)
{
    if (!m_pConfirmDlg)
        m_pConfirmDlg = new CDeleteTaskWnd(this);
    m_pConfirmDlg->SetTitle(title);
    m_pConfirmDlg->SetWndShowText(text);
    m_pConfirmDlg->exec();
    bool confirmed = false;
    m_pConfirmDlg->GetKeepTaskStatus(confirmed);
    return confirmed;
}

void CFaceHighFrequencyDlg::SelectTaskRow(CHFPDConflictTaskWidget* row)
{
    m_pSelectedTaskRow = row;
    for (CHFPDConflictTaskWidget* other : m_vecTaskRows)
        other->setStyleSheet(QLatin1String(kHFPDRowStyle));
    row->setStyleSheet(QLatin1String(kHFPDSelectedRowStyle));
    m_iSelectedTaskIndex = m_pTaskLayout->indexOf(row);
}

void CFaceHighFrequencyDlg::MakeCurrentTask(const CHFPDConflictTaskWidget& row)
{
    const std::string taskID = TaskIDOf(row);
    if (taskID != m_strCurrentTaskID)
        m_bTaskNewSearch = true;
    m_strCurrentTaskID = taskID;
    m_pTaskDevice = row.GetTaskDevice();
}

// The row's results fill the task tab; the row shows the count as status.
void CFaceHighFrequencyDlg::ShowTaskResults(CHFPDConflictTaskWidget& row, int status, int progress)
{
    m_bTaskNewSearch = true;
    row.GetIPDevice(m_strTaskDeviceGUID, m_enumTaskDeviceCategory);
    SearchPictures(1);
    row.SetCompleteStatus(status, static_cast<int>(m_uTaskTotal), progress);
}

void CFaceHighFrequencyDlg::OnAddHFPDTask()
{
    CCreatTaskWnd dialog(this);
    dialog.SetTitle(tr("Create Frequently Appeared Person Comparison Task"));
    dialog.exec();
    dialog.GetIPDevice(m_strTaskDeviceGUID, m_enumTaskDeviceCategory);
    CPublicClientController* controller = HFPDTaskController();
    const corvane::IAbstractDevice* device =
        controller && !m_strTaskDeviceGUID.empty() ? controller->GetIDeviceByGUID(m_strTaskDeviceGUID) : nullptr;
    m_pTaskDevice = device;
    if (!device || !MayChangeHFPDTask(this, device))
        return;
    Rewindcore::HFPDCap capability;
    unsigned int reserved = 0;
    if (!m_pManager->GetTaskHFPDCap(capability, reserved, device) || !capability.byCollision) {
        ShowNotice(tr("High frequency comparison not supported."));
        return;
    }
    const std::vector<Rewindcore::HFPDCollisionTask> existing = m_pManager->GetHFPDCollisionTask(device);
    if (existing.empty()) {
        Rewindcore::HFPDCollisionInputData input;
        dialog.GetCollisionTaskData(input);
        std::string taskID;
        if (!m_pManager->CreatHFPDCollisionTask(input, taskID, nullptr, device)) {
            ShowNotice(tr("Creating task for frequently appeared person comparison failed.%1").arg(HFPDTaskError()));
            return;
        }
        AddTaskRow(taskID, device, m_strTaskDeviceGUID, m_enumTaskDeviceCategory);
        return;
    }
    const std::string& taskID = existing.front().strTaskID;
    const bool listed = std::any_of(m_vecTaskRows.begin(), m_vecTaskRows.end(),
                                    [&taskID](const CHFPDConflictTaskWidget* row) { return TaskIDOf(*row) == taskID; });
    if (listed) {
        ShowNotice(tr("Task already exists."));
        return;
    }
    ShowNotice(tr("The task already exists on the device. It is added to the client's task list automatically."));
    AddTaskRow(taskID, device, m_strTaskDeviceGUID, m_enumTaskDeviceCategory);
}

void CFaceHighFrequencyDlg::OnClickedTask()
{
    auto* row = qobject_cast<CHFPDConflictTaskWidget*>(sender());
    if (!row)
        return;
    m_ui.m_pPbtDel->setEnabled(true);
    SelectTaskRow(row);
    int status = -1;
    row->GetCompleteStatus(status);
    if (status == CHFPDConflictTaskWidget::kFailed) {
        InitCollisionUI();
        return;
    }
    MakeCurrentTask(*row);
    if (status == CHFPDConflictTaskWidget::kSucceeded || status == CHFPDConflictTaskWidget::kStopped) {
        ShowTaskResults(*row, CHFPDConflictTaskWidget::kSucceeded, 0);
        return;
    }
    int progress = 0;
    if (!m_pManager->GetHFPDTaskProgress(m_strCurrentTaskID, progress, nullptr, m_pTaskDevice)) {
        row->SetCompleteStatus(CHFPDConflictTaskWidget::kFailed, 0, 0);
        row->SetCancelShow(false);
        ShowNotice(tr("Obtaining task progress failed. %1").arg(HFPDTaskError()));
        return;
    }
    row->SetTaskProgress(progress);
    if (progress < 100) {
        row->SetCompleteStatus(CHFPDConflictTaskWidget::kRunning, 0, 0);
        return;
    }
    ShowTaskResults(*row, CHFPDConflictTaskWidget::kSucceeded, 0);
    row->SetCancelShow(false);
}

void CFaceHighFrequencyDlg::OnDeleteTask()
{
    auto* row = qobject_cast<CHFPDConflictTaskWidget*>(sender());
    if (!row || !ConfirmTask(tr("Cancel Task"), tr("Cancel Task?")) || !MayChangeHFPDTask(this, row->GetTaskDevice()))
        return;
    SelectTaskRow(row);
    MakeCurrentTask(*row);
    int progress = 0;
    if (!m_pManager->GetHFPDTaskProgress(m_strCurrentTaskID, progress, nullptr, m_pTaskDevice))
        ShowNotice(tr("Obtaining task progress failed. %1").arg(HFPDTaskError()));
    if (!m_pManager->CancelHFPDTask(m_strCurrentTaskID, nullptr, m_pTaskDevice)) {
        ShowNotice(tr("Canceling task failed. %1").arg(HFPDTaskError()));
        return;
    }
    row->SetCancelShow(false);
    ShowTaskResults(*row, CHFPDConflictTaskWidget::kStopped, progress);
}

// True when the device no longer has the task: it deleted it, or never had it.
bool CFaceHighFrequencyDlg::DeleteDeviceTask(const CHFPDConflictTaskWidget& row)
{
    if (!MayChangeHFPDTask(this, row.GetTaskDevice()))
        return false;
    if (m_pManager->DeleteHFPDTask(TaskIDOf(row), nullptr, row.GetTaskDevice()))
        return true;
    const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
    if (error.source == Foundry::Error::kSourceNetSDK && error.code == kHFPDTaskGone)
        return true;
    ShowNotice(tr("Deleting task for frequently appeared person comparison failed.%1").arg(HFPDTaskError()));
    return false;
}

void CFaceHighFrequencyDlg::RemoveTaskRow(CHFPDConflictTaskWidget* row)
{
    m_vecTaskRows.erase(std::remove(m_vecTaskRows.begin(), m_vecTaskRows.end(), row), m_vecTaskRows.end());
    if (row == m_pSelectedTaskRow)
        m_pSelectedTaskRow = nullptr;
    delete row;
}

void CFaceHighFrequencyDlg::OnDeleteHFPDTask()
{
    if (m_iSelectedTaskIndex < 0 || !m_pSelectedTaskRow ||
        !ConfirmTask(tr("Delete Task"), tr("Delete the selected task?")))
        return;
    CHFPDConflictTaskWidget* row = m_pSelectedTaskRow;
    if (!DeleteDeviceTask(*row))
        return;
    int status = -1;
    row->GetCompleteStatus(status);
    if (status != CHFPDConflictTaskWidget::kFailed && status != CHFPDConflictTaskWidget::kRunning)
        InitCollisionUI();
    RemoveTaskRow(row);
    m_iSelectedTaskIndex = -1;
    UpdateTaskButtons();
    m_ui.m_pPbtDel->setEnabled(false);
}

void CFaceHighFrequencyDlg::OnClearHFPDTask()
{
    if (m_pTaskLayout->count() <= 1 || !ConfirmTask(tr("Clear Task List"), tr("Clear Task List?")))
        return;
    // The rows in layout order; a refused delete keeps it and every row after it.
    std::vector<CHFPDConflictTaskWidget*> rows;
    for (int i = 0; i < m_pTaskLayout->count(); ++i) {
        if (auto* row = qobject_cast<CHFPDConflictTaskWidget*>(m_pTaskLayout->itemAt(i)->widget()))
            rows.push_back(row);
    }
    for (CHFPDConflictTaskWidget* row : rows) {
        if (!DeleteDeviceTask(*row))
            return;
        RemoveTaskRow(row);
    }
    m_iSelectedTaskIndex = -1;
    InitCollisionUI();
    UpdateTaskButtons();
    m_ui.m_pPbtDel->setEnabled(false);
}

void CFaceHighFrequencyDlg::OnWidgetResize()
{
    const int width = m_ui.m_pWidgetTaskList->width();
    m_iRowHeight = (m_ui.m_pWidgetTaskList->height() - 14) / 6;
    m_iRowWidth = width - (m_vecTaskRows.size() >= kHFPDRowsBeforeScrollBar ? 33 : 16);
    for (CHFPDConflictTaskWidget* row : m_vecTaskRows)
        row->setFixedSize(m_iRowWidth, m_iRowHeight);
}

const corvane::IAbstractDevice* CFaceHighFrequencyDlg::GetSelectTaskData(std::string& strTaskId)
{
    if (!m_pSelectedTaskRow)
        return nullptr;
    m_pSelectedTaskRow->GetTaskID(strTaskId);
    return m_pSelectedTaskRow->GetTaskDevice();
}

void CFaceHighFrequencyDlg::InitCollisionUI()
{
    ResetResultView(1);
}

void CFaceHighFrequencyDlg::AddDeviceHFPDTask(std::string strTaskID, std::string guidMarbDevice,
                                              corvane::Device::DeviceCategory enumType)
{
    CPublicClientController* controller = HFPDTaskController();
    const corvane::IAbstractDevice* device = controller ? controller->GetIDeviceByGUID(guidMarbDevice) : nullptr;
    m_pTaskDevice = device;
    if (device)
        AddTaskRow(strTaskID, device, guidMarbDevice, enumType);
}

void CFaceHighFrequencyDlg::RefreshOpenTaskProgress()
{
    m_vecAskedTaskRows.clear();
    std::vector<CHFPDTaskProgress::Task> tasks;
    for (CHFPDConflictTaskWidget* row : m_vecTaskRows) {
        if (!IsOpenTask(*row))
            continue;
        m_vecAskedTaskRows.emplace_back(row);
        tasks.emplace_back(TaskIDOf(*row), row->GetTaskDevice());
    }
    m_pTaskProgress->Ask(tasks);
}

// A row deleted, or settled by a click, while its device answered keeps what it shows.
void CFaceHighFrequencyDlg::OnTaskProgressAnswer(int index, const CHFPDTaskProgress::Answer& answer)
{
    CHFPDConflictTaskWidget* row =
        index >= 0 && std::size_t(index) < m_vecAskedTaskRows.size() ? m_vecAskedTaskRows[std::size_t(index)].data()
                                                                    : nullptr;
    if (!row || !IsOpenTask(*row))
        return;
    if (!answer.asked) {
        const CPublicClientController* controller = HFPDTaskController();
        ShowNotice(tr("Obtaining task progress failed. %1")
                       .arg(controller ? controller->GetErrorInfoByCode(answer.errorSource, answer.errorCode)
                                       : QString()));
        row->SetCompleteStatus(CHFPDConflictTaskWidget::kFailed, 0, 0);
        return;
    }
    if (answer.progress == 100)
        row->SetCancelShow(false);
    row->SetTaskProgress(answer.progress);
}

}  // namespace Corvane
