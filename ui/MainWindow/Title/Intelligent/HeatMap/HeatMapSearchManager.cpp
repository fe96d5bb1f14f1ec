#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearchManager.h"

#include <QApplication>
#include <QList>
#include <QWidget>

#include "Dataloom/DeviceLoginWaitManager.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/SearchHeatMapDataController.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"

namespace Corvane {

namespace heat_map_search_manager {
constexpr int kMaxControllers = 16;
}  // namespace heat_map_search_manager

CHeatMapSearchManager::CHeatMapSearchManager(QObject* parent)
    : QObject(parent), m_pLoginWaitManager(new Dataloom::CDeviceLoginWaitManager(this)), m_wait(m_pLoginWaitManager)
{
    qRegisterMetaType<SearchHeatMapParamStruct>("SearchHeatMapParamStruct");
    connect(this, &CHeatMapSearchManager::SignalHeatMapLoginFinished, this,
            &CHeatMapSearchManager::OnHeatMapLoginFinished, Qt::AutoConnection);
}

CHeatMapSearchManager::~CHeatMapSearchManager() = default;

void CHeatMapSearchManager::SetParentWidget(QWidget* widget)
{
    if (widget)
        m_pParentWidget = widget;
}

void CHeatMapSearchManager::SearchHeatMapData(QVector<corvane::CameraStruct> cameras, long beginTime, long endTime,
                                              int type)
{
    {
        KPX_Guard guard(m_mutexResult);
        m_mapResults.clear();
    }
    QList<std::string> guids;
    for (const corvane::CameraStruct& camera : cameras) {
        if (!camera.DeviceGUID.empty())
            guids.append(camera.DeviceGUID);
    }
    m_pLoginWaitManager->MultiNoWaitLogin(guids);

    SearchHeatMapParamStruct param;
    param.vecCameras = std::move(cameras);
    param.tBegin = beginTime;
    param.tEnd = endTime;
    param.nType = type;

    CReportSearchWait::Phases phases;
    phases.waitLogins = [this] { m_pLoginWaitManager->EmptyWaiteFunctionForMultiDevice(); };
    phases.handOver = [this, &param] { emit SignalHeatMapLoginFinished(param); };
    phases.controllers = [this] {
        return std::vector<CAbstractSearchIntelligentController*>(m_vecControllers.begin(), m_vecControllers.end());
    };
    QWidget* parent = m_pParentWidget ? m_pParentWidget.data() : QApplication::activeWindow();
    m_wait.Run(parent, tr("Searching..."), phases, [this] { OnCancelSearch(); });
}

void CHeatMapSearchManager::GetHeatMapData(QMap<unsigned int, HeatMapDataStruct>& out)
{
    out.clear();
    KPX_Guard guard(m_mutexResult);
    out = m_mapResults;
}

void CHeatMapSearchManager::OnCancelSearch()
{
    m_wait.Cancel();
}

void CHeatMapSearchManager::OnHeatMapLoginFinished(SearchHeatMapParamStruct struParam)
{
    if (!m_wait.BeginDispatch())
        return;
    const CHeatMapCameraModel* model = CHeatMapCameraModel::ExistingInstance();
    for (int i = 0; model && i < struParam.vecCameras.size(); ++i) {
        const corvane::ICamera* camera = model->FindCameraByCameraID(struParam.vecCameras[i].CameraID);
        if (!camera)
            continue;
        CSearchHeatMapDataController* controller = GetFreeSearchHeatMapDataController();
        if (!controller)
            controller = WaitForReusableController();
        if (!controller)
            break;
        controller->SearchHeatMapData(camera, static_cast<long>(struParam.tBegin), static_cast<long>(struParam.tEnd),
                                      struParam.nType);
    }
    m_wait.EndDispatch();
}

CSearchHeatMapDataController* CHeatMapSearchManager::WaitForReusableController()
{
    while (!m_wait.IsCancelled()) {
        CSearchHeatMapDataController* found = nullptr;
        for (CSearchHeatMapDataController* controller : m_vecControllers) {
            if (!controller->IsSearching() && HasOutcome(controller->GetCameraStruct().CameraID)) {
                found = controller;
                break;
            }
        }
        CReportSearchWait::Poll();
        // The wait ran the GUI thread's events: the controller may be busy again.
        if (found && !found->IsSearching())
            return found;
    }
    return nullptr;
}

bool CHeatMapSearchManager::HasOutcome(unsigned int idCamera)
{
    KPX_Guard guard(m_mutexResult);
    return m_mapResults.contains(idCamera) || m_vecFailedCameras.contains(idCamera);
}

CSearchHeatMapDataController* CHeatMapSearchManager::GetFreeSearchHeatMapDataController()
{
    for (CSearchHeatMapDataController* controller : m_vecControllers) {
        if (!controller->IsSearching())
            return controller;
    }
    if (m_vecControllers.size() >= heat_map_search_manager::kMaxControllers)
        return nullptr;
    auto* controller = new CSearchHeatMapDataController(this);
    connect(controller, &CSearchHeatMapDataController::SignalSearchSucc, this,
            &CHeatMapSearchManager::OnSearchHeatMapSucc);
    connect(controller, &CSearchHeatMapDataController::SignalSearchFailed, this,
            &CHeatMapSearchManager::OnSearchHeatMapFailed);
    m_vecControllers.append(controller);
    return controller;
}

void CHeatMapSearchManager::OnSearchHeatMapSucc(uint idCamera)
{
    KPX_Guard guard(m_mutexResult);
    if (m_mapResults.contains(idCamera))
        return;
    for (const CSearchHeatMapDataController* controller : m_vecControllers) {
        if (controller->GetCameraStruct().CameraID != idCamera)
            continue;
        HeatMapDataStruct data;
        controller->GetHeatMapData(data);
        m_mapResults.insert(idCamera, data);
        return;
    }
}

void CHeatMapSearchManager::OnSearchHeatMapFailed(uint idCamera)
{
    KPX_Guard guard(m_mutexResult);
    m_vecFailedCameras.append(idCamera);
}

}  // namespace Corvane
