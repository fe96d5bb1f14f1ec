#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearchManager.h"

#include <algorithm>

#include <QList>
#include <QWidget>

#include "Dataloom/DeviceLoginWaitManager.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch.h"

namespace Corvane {

namespace face_capture_search_manager {

constexpr int kMaxControllers = 16;

}  // namespace face_capture_search_manager

CFaceCaptureSearchManager::CFaceCaptureSearchManager(QObject* parent)
    : QObject(parent), m_pLoginWaitManager(new Dataloom::CDeviceLoginWaitManager(this)), m_wait(m_pLoginWaitManager)
{
    qRegisterMetaType<SearchFaceCaptureParamStruct>("SearchFaceCaptureParamStruct");
    connect(this, &CFaceCaptureSearchManager::SignalFaceCaptureLoginFinished, this,
            &CFaceCaptureSearchManager::OnFaceCaptureLoginFinished, Qt::AutoConnection);
}

CFaceCaptureSearchManager::~CFaceCaptureSearchManager() = default;

void CFaceCaptureSearchManager::SetParentWidget(QWidget* widget)
{
    if (widget)
        m_pParentWidget = widget;
}

void CFaceCaptureSearchManager::SearchFaceCaptureData(const corvane::CameraStruct& camera, QVector<long> beginTimes,
                                                      QVector<long> endTimes, int reportType, bool flag)
{
    SearchFaceCaptureParamStruct param;
    param.vecCameras.append({-1, camera});
    param.vecBeginTimes = ReportSearchItems::ToTimes(beginTimes);
    param.vecEndTimes = ReportSearchItems::ToTimes(endTimes);
    param.iReportType = reportType;
    param.bFlag = flag;
    RunSearch(param, true);
}

void CFaceCaptureSearchManager::SearchFaceCaptureData(unsigned int groupId, QVector<long> beginTimes,
                                                      QVector<long> endTimes, int reportType, bool flag)
{
    SearchFaceCaptureParamStruct param;
    if (!ReportSearchItems::AppendGroupCameras(param.vecCameras, {groupId})) {
        KPX_Guard guard(m_mutexResult);
        m_vecResults.clear();
        return;
    }
    param.vecBeginTimes = ReportSearchItems::ToTimes(beginTimes);
    param.vecEndTimes = ReportSearchItems::ToTimes(endTimes);
    param.iReportType = reportType;
    param.bFlag = flag;
    RunSearch(param, false);
}

void CFaceCaptureSearchManager::SearchFaceCaptureData(QVector<corvane::CameraStruct> cameras, long beginTime,
                                                      long endTime, int reportType, bool flag)
{
    SearchFaceCaptureParamStruct param;
    if (!ReportSearchItems::HasGroupModel()) {
        KPX_Guard guard(m_mutexResult);
        m_vecResults.clear();
        return;
    }
    param.vecCameras = ReportSearchItems::Ungrouped(cameras);
    param.vecBeginTimes = {beginTime};
    param.vecEndTimes = {endTime};
    param.iReportType = reportType;
    param.bFlag = flag;
    RunSearch(param, false);
}

void CFaceCaptureSearchManager::SearchFaceCaptureData(QVector<unsigned int> groupIds, long beginTime, long endTime,
                                                      int reportType, bool flag)
{
    SearchFaceCaptureParamStruct param;
    if (!ReportSearchItems::AppendGroupCameras(param.vecCameras, groupIds)) {
        KPX_Guard guard(m_mutexResult);
        m_vecResults.clear();
        return;
    }
    param.vecBeginTimes = {beginTime};
    param.vecEndTimes = {endTime};
    param.iReportType = reportType;
    param.bFlag = flag;
    RunSearch(param, false);
}

void CFaceCaptureSearchManager::RunSearch(const SearchFaceCaptureParamStruct& param, bool bLoginEmptyGUID)
{
    {
        KPX_Guard guard(m_mutexResult);
        m_vecResults.clear();
    }
    m_pLoginWaitManager->MultiNoWaitLogin(ReportSearchItems::DeviceGUIDs(param.vecCameras, bLoginEmptyGUID));

    CReportSearchWait::Phases phases;
    phases.waitLogins = [this] { m_pLoginWaitManager->EmptyWaiteFunctionForMultiDevice(); };
    phases.handOver = [this, &param] { emit SignalFaceCaptureLoginFinished(param); };
    phases.controllers = [this] {
        return std::vector<CAbstractSearchIntelligentController*>(m_vecControllers.begin(), m_vecControllers.end());
    };
    m_wait.Run(m_pParentWidget.data(), tr("Searching..."), phases, [this] { OnCancelSearch(); });
}

void CFaceCaptureSearchManager::GetFaceCaptureData(QVector<FaceCaptureResultStruct>& out)
{
    out.clear();
    KPX_Guard guard(m_mutexResult);
    out = m_vecResults;
}

CSearchFaceCaptureDataController* CFaceCaptureSearchManager::GetFreeSearchFaceCaptureDataController()
{
    for (CSearchFaceCaptureDataController* controller : m_vecControllers) {
        if (!controller->IsSearching())
            return controller;
    }
    if (m_vecControllers.size() >= face_capture_search_manager::kMaxControllers)
        return nullptr;
    auto* controller = new CSearchFaceCaptureDataController(this);
    connect(controller, &CSearchFaceCaptureDataController::SignalSearchSucc, this,
            &CFaceCaptureSearchManager::OnSearchFaceCaptureSucc);
    m_vecControllers.append(controller);
    return controller;
}

void CFaceCaptureSearchManager::OnFaceCaptureLoginFinished(SearchFaceCaptureParamStruct struParam)
{
    if (!m_wait.BeginDispatch())
        return;
    CPublicClientController* client = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    const int ranges = std::min(struParam.vecBeginTimes.size(), struParam.vecEndTimes.size());
    bool bStopped = client == nullptr;
    for (int i = 0; !bStopped && i < ranges; ++i) {
        for (const GroupCameraStruct& item : struParam.vecCameras) {
            const corvane::ICamera* camera = client->GetICameraByID(item.struCamera.CameraID);
            if (!camera)
                continue;
            CSearchFaceCaptureDataController* controller = GetFreeSearchFaceCaptureDataController();
            if (!controller)
                controller = WaitForReusableController();
            if (!controller) {
                bStopped = true;
                break;
            }
            controller->SearchFaceCaptureData(camera, static_cast<long>(struParam.vecBeginTimes[i]),
                                              static_cast<long>(struParam.vecEndTimes[i]), struParam.iReportType,
                                              static_cast<unsigned int>(item.iGroupID), struParam.bFlag);
        }
    }
    m_wait.EndDispatch();
}

CSearchFaceCaptureDataController* CFaceCaptureSearchManager::WaitForReusableController()
{
    while (!m_wait.IsCancelled()) {
        CSearchFaceCaptureDataController* candidate = nullptr;
        for (CSearchFaceCaptureDataController* controller : m_vecControllers) {
            if (controller->IsSearching())
                continue;
            FaceCaptureDataStruct data;
            controller->GetFaceCaptureData(data);
            if (data.vecStatistics.empty()) {
                candidate = controller;
                break;
            }
            if (IsCollected(*controller))
                candidate = controller;
        }
        CReportSearchWait::Poll();
        // The wait ran the GUI thread's events: the controller may be busy again.
        if (candidate && !candidate->IsSearching())
            return candidate;
    }
    return nullptr;
}

bool CFaceCaptureSearchManager::IsCollected(const CSearchFaceCaptureDataController& controller) const
{
    const auto cameraId = static_cast<std::int32_t>(controller.GetCameraStruct().CameraID);
    return std::any_of(m_vecResults.begin(), m_vecResults.end(),
                       [cameraId](const FaceCaptureResultStruct& result) { return result.iCameraID == cameraId; });
}

// The controller that sent the success is the one collected: several
// controllers may search the same camera over different periods.
void CFaceCaptureSearchManager::OnSearchFaceCaptureSucc(uint cameraId)
{
    auto* sent = qobject_cast<CSearchFaceCaptureDataController*>(sender());
    KPX_Guard guard(m_mutexResult);
    for (const CSearchFaceCaptureDataController* controller : m_vecControllers) {
        if (controller->GetCameraStruct().CameraID != cameraId || controller->IsSearching() ||
            (sent && controller != sent))
            continue;
        FaceCaptureDataStruct data;
        controller->GetFaceCaptureData(data);
        FaceCaptureResultStruct result;
        result.iGroupID = controller->GetGroupID();
        result.iCameraID = static_cast<std::int32_t>(cameraId);
        result.tBegin = controller->GetBeginTime();
        result.vecStatistics = std::move(data.vecStatistics);
        m_vecResults.append(std::move(result));
        return;
    }
}

void CFaceCaptureSearchManager::OnCancelSearch()
{
    m_wait.Cancel();
}

}  // namespace Corvane
