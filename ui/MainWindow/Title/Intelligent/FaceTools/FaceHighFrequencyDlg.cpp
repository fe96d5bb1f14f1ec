// The frequent-person page: construction, the camera tree and conditions,
// the start of a search, tab switches and removed cameras. The result grid,
// the details and the task list live in the page's other files.
#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyDlg.h"

#include <algorithm>
#include <atomic>

#include <QDateTime>
#include <QThreadPool>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/DateTimeEdit.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/LocationViewWidget.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/Progress.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/TabWidget.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/Wait.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/NodeKind.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/ResizeWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/DeleteTaskWnd.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyModel.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDConflictTaskWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/PageDecoder.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"
#include "ui/MainWindow/Title/Intelligent/Vocabulary/DataTransPublic.h"
#include "ui/Public/PublicWidget/PageController.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"
#include "ui/Public/WaitAnimation.h"

namespace Corvane {

namespace {

// Left and vertically centred, for the tree's one header section.
constexpr int kHfpdHeaderAlignment = 0x81;

CPublicClientController* HfpdClientController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

QString HfpdLastError()
{
    const CPublicClientController* controller = HfpdClientController();
    return controller ? controller->GetErrorInfo() : QString();
}

}  // namespace

CFaceHighFrequencyDlg::CFaceHighFrequencyDlg(QWidget* parent)
    : QWidget(parent), m_pSearchDecoder(std::make_unique<PageDecoding::CPageDecoder>(this)),
      m_pTaskDecoder(std::make_unique<PageDecoding::CPageDecoder>(this))
{
    m_ui.setupUi(this);
    m_pManager = CorvaGUIToolkit::CObjectSingleton<corvane::CHFPDSearchManager>::Instance();
    CorvaGUIToolkit::CObjectSingleton<CDataTransPublic>::InstanceWith(this);
    m_pConfirmDlg = new CDeleteTaskWnd(this);
    InitCameraTree();
    ConnectSignals();
    m_pExportProgress = new CorvaGUIToolkit::CProgress(this);
    InitUI();
}

CFaceHighFrequencyDlg::~CFaceHighFrequencyDlg()
{
    m_downloadThread.stop();
    m_downloadThread.wait();
    WaitForDetailFetches();
    // The pictures still on their way hold copies only; their work is let finish.
    PageDecoding::Pool()->waitForDone(kDetailLimitMs);
    DeleteSearchTask();
}

void CFaceHighFrequencyDlg::InitCameraTree()
{
    m_ui.m_pLocationViewWidget->SetView(m_ui.m_pCameraTreeView);
    m_ui.m_pCameraTreeView->header()->hide();
    m_pCameraModel = new CFaceHighFrequencyModel(ResourceTreeParam::GroupManager(), this);
    m_pCameraProxy = new CorvaGUIToolkit::CSecondarySortFilterModel(this);
    m_pCameraProxy->setDynamicSortFilter(true);
    m_pCameraProxy->setFilterRole(Dataloom::GroupThirdPartyRole);
    m_pCameraProxy->setFilterRegExp(QStringLiteral("0"));
    m_pCameraProxy->SetSecondaryFilterRole(Dataloom::CameraKindRole);
    m_pCameraProxy->SetSecondaryFilterRegExp(QStringLiteral("0|1"));
    m_pCameraProxy->setSourceModel(m_pCameraModel);
    m_ui.m_pCameraTreeView->setModel(m_pCameraProxy);
    m_pCameraModel->setHeaderData(0, Qt::Horizontal, kHfpdHeaderAlignment, Qt::TextAlignmentRole);
}

void CFaceHighFrequencyDlg::ConnectSignals()
{
    connect(m_pCameraModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &CFaceHighFrequencyDlg::OnRowsAboutToBeRemoved);
    connect(m_ui.tabWidget, &QTabWidget::currentChanged, this, &CFaceHighFrequencyDlg::OnCurrentTabChanged);
    for (CBigPictureFrame* picture : {m_ui.m_pHFPDSearchFrameBigPicture, m_ui.m_pHFPDConfFrameBigPicture})
        connect(picture, &CBigPictureFrame::SignalMaxBtnClicked, this, &CFaceHighFrequencyDlg::OnSignalDoubleClicked);
    for (CSmartPicturePlayWnd* clip : {m_ui.m_pHFPDSearchFrame_BigPicture, m_ui.m_pHFPDConfFrame_BigPicture})
        connect(clip, &CSmartPicturePlayWnd::SignalMaxBtnClicked, this, &CFaceHighFrequencyDlg::OnSignalDoubleClicked);
    connect(m_pManager, &corvane::CHFPDSearchManager::SignalSearchFileComplete, this,
            &CFaceHighFrequencyDlg::OnSearchFileComplete);
    connect(m_ui.m_pSearchBtn, &QPushButton::clicked, this, &CFaceHighFrequencyDlg::OnBtnSearch);
    for (CorvaGUIToolkit::CPicLabelList* grid : {m_ui.m_pPicResultFrame, m_ui.m_pHumanConflictPicResult}) {
        connect(grid, &CorvaGUIToolkit::CPicLabelList::SignalPicLabelClickedWithLsh, this,
                &CFaceHighFrequencyDlg::OnPictrueClicked);
        connect(grid, &CorvaGUIToolkit::CPicLabelList::SignalHFPDDetailClicked, this,
                &CFaceHighFrequencyDlg::OnGetDetailClicked);
        connect(grid, &CorvaGUIToolkit::CPicLabelList::SignalHFPDAddFDLibClicked, this,
                &CFaceHighFrequencyDlg::OnAddFDLibClicked);
    }
    for (QPushButton* button : {m_ui.m_pExportBtnAlarm, m_ui.m_pPbtExportCurrent, m_ui.m_pExportBtnConflict})
        connect(button, &QPushButton::clicked, this, &CFaceHighFrequencyDlg::OnDownloadBtnClicked);
    connect(m_ui.m_pPbtAdd, &QPushButton::clicked, this, &CFaceHighFrequencyDlg::OnAddHFPDTask);
    connect(m_ui.m_pPbtDel, &QPushButton::clicked, this, &CFaceHighFrequencyDlg::OnDeleteHFPDTask);
    connect(m_ui.m_pPbtDelAll, &QPushButton::clicked, this, &CFaceHighFrequencyDlg::OnClearHFPDTask);
    connect(m_ui.m_pWidgetTaskList, &CResizeWidget::SignalResizeEvent, this, &CFaceHighFrequencyDlg::OnWidgetResize);
    m_pTaskProgress = new CHFPDTaskProgress(m_pManager, this);
    connect(m_pTaskProgress, &CHFPDTaskProgress::SignalAnswer, this, &CFaceHighFrequencyDlg::OnTaskProgressAnswer);
    connect(&m_downloadThread, &QThread::finished, this, &CFaceHighFrequencyDlg::OnDownLoadFinished);
}

void CFaceHighFrequencyDlg::InitUI()
{
    m_ui.m_pPageController->InitPageInfo(1, 0);
    m_ui.m_pPageController_2->InitPageInfo(1, 0);
    m_ui.m_pPbtExportCurrent->setEnabled(false);
    m_ui.m_pExportBtnAlarm->setEnabled(false);
    for (CSmartPicturePlayWnd* clip : {m_ui.m_pHFPDSearchFrame_BigPicture, m_ui.m_pHFPDConfFrame_BigPicture})
        clip->InitControls();
    for (CBigPictureFrame* picture : {m_ui.m_pHFPDSearchFrameBigPicture, m_ui.m_pHFPDConfFrameBigPicture})
        picture->SetMaxBtnVisible(true);
    // The cells' detail and add-to-library buttons come with the
    // frequent-person look their captions give them.
    for (CorvaGUIToolkit::CPicLabelList* grid : {m_ui.m_pPicResultFrame, m_ui.m_pHumanConflictPicResult})
        grid->SetPageSize(kPageSize);
    m_ui.m_pStartDateTime->setTime(QTime(0, 0, 0));
    m_ui.m_pEndDateTime->setTime(QTime(23, 59, 59));
    m_pTaskLayout = new QVBoxLayout(m_ui.scrollAreaWidgetContents);
    m_pTaskLayout->setContentsMargins(6, 6, 6, 0);
    m_pTaskLayout->setSpacing(14);
    // The spacer stays last, below the task rows; the layout owns it from
    // the start, also when no task is ever listed.
    m_pTaskSpacer = new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_pTaskLayout->addItem(m_pTaskSpacer);
    m_ui.m_pExportBtnConflict->setEnabled(false);
    QScrollBar* horizontal = m_ui.scrollArea->horizontalScrollBar();
    horizontal->setValue(horizontal->maximum());
    UpdateTaskButtons();
    m_ui.m_pPbtDel->setEnabled(false);
    for (QPushButton* button : {m_ui.m_pPbtAdd, m_ui.m_pPbtDel, m_ui.m_pPbtDelAll})
        button->setFocusPolicy(Qt::NoFocus);
}

void CFaceHighFrequencyDlg::ShowNotice(const QString& text)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

// Resolves the checked cameras; they must all be on one device.
bool CFaceHighFrequencyDlg::CheckSearchCameras(std::vector<corvane::ICamera*>& cameras)
{
    cameras.clear();
    corvane::ICamera* first =
        m_vecCheckedCameras.isEmpty() ? nullptr : m_pCameraModel->FindCameraByCameraID(m_vecCheckedCameras[0].CameraID);
    if (!first) {
        ShowNotice(tr("Please select a camera."));
        return false;
    }
    cameras.push_back(first);
    for (int i = 1; i < m_vecCheckedCameras.size(); ++i) {
        corvane::ICamera* camera = m_pCameraModel->FindCameraByCameraID(m_vecCheckedCameras[i].CameraID);
        if (!camera || camera->GetDeviceGUID() != first->GetDeviceGUID()) {
            ShowNotice(tr("Select a device."));
            return false;
        }
        cameras.push_back(camera);
    }
    return true;
}

void CFaceHighFrequencyDlg::OnBtnSearch()
{
    m_vecCheckedCameras.clear();
    m_pCameraModel->GetCheckedCameraStructs(m_vecCheckedCameras);
    std::vector<corvane::ICamera*> cameras;
    if (!CheckSearchCameras(cameras))
        return;
    CPublicClientController* controller = HfpdClientController();
    const std::string deviceGUID = cameras.front()->GetDeviceGUID();
    const corvane::IAbstractDevice* device = controller ? controller->GetIDeviceByGUID(deviceGUID) : nullptr;
    Rewindcore::HFPDCap capability;
    unsigned int reserved = 0;
    if (!device || !m_pManager->GetTaskHFPDCap(capability, reserved, device) || !capability.bySearch) {
        ShowNotice(tr("High frequency search not supported."));
        return;
    }
    const QDateTime start = m_ui.m_pStartDateTime->dateTime();
    const QDateTime end = m_ui.m_pEndDateTime->dateTime();
    if (start >= end) {
        ShowNotice(tr("The start time can't be later than or equal to end time."));
        return;
    }
    Rewindcore::SearchHFPDSearchTaskParam param;
    param.strStartTime = start.toString(Qt::ISODate).toStdString();
    param.strEndTime = end.toString(Qt::ISODate).toStdString();
    for (const corvane::ICamera* camera : cameras)
        param.vecChannels.push_back(std::to_string(camera->GetChannelNo()));
    // The page's task and its results stay until a new task has come through.
    std::string taskID;
    if (!m_pManager->CreatHFPDSearchTask(cameras.front(), param, taskID)) {
        ShowNotice(QStringLiteral("%1").arg(HfpdLastError()));
        return;
    }
    // The wait may see the checked cameras go: they are looked up again after it.
    if (!WaitForSearchTask(taskID, cameras.front()) || !CheckSearchCameras(cameras)) {
        DeleteDeviceSearchTask(taskID, deviceGUID);
        return;
    }
    DeleteSearchTask();
    m_bSearchNewSearch = true;
    m_vecSearchedCameras = std::move(cameras);
    m_pSearchedCamera = m_vecSearchedCameras.front();
    m_searchParam = std::move(param);
    m_strSearchTaskID = taskID;
    m_strSearchTaskDeviceGUID = deviceGUID;
    SearchPictures(1);
}

// A device answers a task's results only once the task is done: its progress
// is followed on the pool behind a wait the operator may cancel.
bool CFaceHighFrequencyDlg::WaitForSearchTask(const std::string& taskID, const corvane::ICamera* camera)
{
    struct Progress
    {
        std::atomic<bool> stop{false};
        bool asked = true;
        int percent = 0;
    };
    auto progress = std::make_shared<Progress>();
    corvane::CHFPDSearchManager* manager = m_pManager;
    const std::function<void(int)> pause = WaitPause();
    auto follow = [=] {
        while (!progress->stop.load()) {
            progress->asked = manager->GetHFPDTaskProgress(taskID, progress->percent, camera, nullptr);
            if (!progress->asked || progress->percent >= 100)
                return;
            pause(corvane::CHFPDSearchManager::kPollMs);
        }
    };
    using WaitEnd = CorvaGUIToolkit::CWaitWatcher::WaitEnd;
    const WaitEnd end = CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->RunWithLimit(
        CorvaGUIToolkit::GetParentWindow(this), QLatin1String(kWaitAnimationPath), tr("Searching..."), follow,
        corvane::CHFPDSearchManager::kResultSearchLimitMs);
    if (end != WaitEnd::Finished) {
        progress->stop.store(true);
        return false;
    }
    if (!progress->asked)
        ShowNotice(QStringLiteral("%1").arg(HfpdLastError()));
    return progress->asked;
}

std::function<void(int)> CFaceHighFrequencyDlg::WaitPause() const
{
    return m_waitPause ? m_waitPause : std::function<void(int)>(CorvaGUIToolkit::qWait);
}

void CFaceHighFrequencyDlg::DeleteSearchTask()
{
    DeleteDeviceSearchTask(m_strSearchTaskID, m_strSearchTaskDeviceGUID);
    m_strSearchTaskID.clear();
    m_strSearchTaskDeviceGUID.clear();
}

void CFaceHighFrequencyDlg::DeleteDeviceSearchTask(const std::string& taskID, const std::string& deviceGUID)
{
    if (taskID.empty())
        return;
    CPublicClientController* controller = HfpdClientController();
    const corvane::IAbstractDevice* device = controller ? controller->GetIDeviceByGUID(deviceGUID) : nullptr;
    if (device && !m_pManager->DeleteHFPDTask(taskID, nullptr, device))
        qWarning("The device kept frequent-person search task %s", taskID.c_str());
}

void CFaceHighFrequencyDlg::OnCurrentTabChanged(int index)
{
    m_iCurrentTab = index == 0 ? 0 : 1;
    if (m_iCurrentTab == 1)
        RefreshOpenTaskProgress();
    ChangePictureSize();
}

void CFaceHighFrequencyDlg::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int /*last*/)
{
    const QModelIndex row = m_pCameraModel->index(first, 0, parent);
    const QVariant resource = row.data(CorvaGUIToolkit::CameraIDRole);
    if (row.data(CorvaGUIToolkit::NodeKindRole).toInt() == Dataloom::CameraNode && resource.isValid()) {
        const std::string deviceGUID = row.data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString();
        const unsigned int cameraID = resource.toUInt();
        if (m_pSearchedCamera && m_pSearchedCamera->GetCameraID() == cameraID) {
            for (int tab : {0, 1})
                ResetResultView(tab);
            m_pSearchedCamera = nullptr;
        }
        // The camera's copy goes with its row: nothing may reach it later.
        m_vecSearchedCameras.erase(std::remove_if(m_vecSearchedCameras.begin(), m_vecSearchedCameras.end(),
                                                  [cameraID](const corvane::ICamera* camera) {
                                                      return camera->GetCameraID() == cameraID;
                                                  }),
                                   m_vecSearchedCameras.end());
        if (!deviceGUID.empty())
            RemoveDeviceTaskRows(deviceGUID);
    }
    UpdateTaskButtons();
}

void CFaceHighFrequencyDlg::UpdateTaskButtons()
{
    const bool rows = m_pTaskLayout->count() > 1;
    m_ui.m_pPbtDelAll->setEnabled(rows);
    if (!rows)
        m_ui.m_pPbtDel->setEnabled(false);
}

// Every row of the device goes: none may reach a device that is gone.
void CFaceHighFrequencyDlg::RemoveDeviceTaskRows(const std::string& deviceGUID)
{
    bool removed = false;
    for (auto row = m_vecTaskRows.begin(); row != m_vecTaskRows.end();) {
        std::string guid;
        corvane::Device::DeviceCategory category = corvane::Device::UnknownCategory;
        (*row)->GetIPDevice(guid, category);
        if (guid != deviceGUID) {
            ++row;
            continue;
        }
        const int index = m_pTaskLayout->indexOf(*row);
        if (index == m_iSelectedTaskIndex)
            m_iSelectedTaskIndex = -1;
        else if (index >= 0 && index < m_iSelectedTaskIndex)
            --m_iSelectedTaskIndex;
        if (*row == m_pSelectedTaskRow)
            m_pSelectedTaskRow = nullptr;
        delete *row;
        row = m_vecTaskRows.erase(row);
        removed = true;
    }
    if (m_strTaskDeviceGUID == deviceGUID) {
        m_pTaskDevice = nullptr;
        m_strTaskDeviceGUID.clear();
    }
    if (!removed)
        ResetResultView(1);
}

}  // namespace Corvane
