#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficSearchManager.h"

#include <QApplication>
#include <QWidget>

#include "Dataloom/DeviceLoginWaitManager.h"
#include "Dataloom/PublicClientController.h"

namespace Corvane {

CRoadTrafficSearchManager::CRoadTrafficSearchManager(QObject* parent)
    : QObject(parent), m_pLoginWaitManager(new Dataloom::CDeviceLoginWaitManager(this)), m_wait(m_pLoginWaitManager)
{
    qRegisterMetaType<SearchRoadTrafficParamStruct>("SearchRoadTrafficParamStruct");
    connect(this, &CRoadTrafficSearchManager::SignalRoadTrafficLoginFinished, this,
            &CRoadTrafficSearchManager::OnRoadTrafficLoginFinished, Qt::AutoConnection);
    m_pController = new CSearchRoadTrafficDataController(this);
    connect(m_pController, &CSearchRoadTrafficDataController::SignalSearchSucc, this,
            &CRoadTrafficSearchManager::OnSearchRoadTrafficSucc);
}

CRoadTrafficSearchManager::~CRoadTrafficSearchManager() = default;

void CRoadTrafficSearchManager::SetParentWidget(QWidget* widget)
{
    if (widget)
        m_pParentWidget = widget;
}

void CRoadTrafficSearchManager::SearchRoadTrafficData(const corvane::CameraStruct& camera, long startTime, long endTime,
                                                      int pictureType, const std::string& plate, int province)
{
    {
        KPX_Guard guard(m_mutexResult);
        m_struResult = RoadTrafficDataStruct();
    }
    m_pLoginWaitManager->NoWaitLogin(camera.DeviceGUID);

    SearchRoadTrafficParamStruct param;
    param.struCamera = camera;
    param.tStart = startTime;
    param.tEnd = endTime;
    param.iPictureType = pictureType;
    param.strPlate = plate;
    param.iProvince = province;

    CReportSearchWait::Phases phases;
    phases.waitLogins = [this] { m_pLoginWaitManager->EmptyWaiteFunction(); };
    phases.handOver = [this, &param] { emit SignalRoadTrafficLoginFinished(param); };
    phases.controllers = [this] { return std::vector<CAbstractSearchIntelligentController*>{m_pController}; };
    QWidget* parent = m_pParentWidget ? m_pParentWidget.data() : QApplication::activeWindow();
    m_wait.Run(parent, tr("Searching..."), phases, [this] { OnCancelSearch(); });
}

void CRoadTrafficSearchManager::GetRoadTrafficData(RoadTrafficDataStruct& out)
{
    out = RoadTrafficDataStruct();
    KPX_Guard guard(m_mutexResult);
    out = m_struResult;
}

void CRoadTrafficSearchManager::OnRoadTrafficLoginFinished(const SearchRoadTrafficParamStruct& struParam)
{
    if (!m_wait.BeginDispatch())
        return;
    CPublicClientController* client = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    const corvane::ICamera* camera = client ? client->GetICameraByID(struParam.struCamera.CameraID) : nullptr;
    if (camera && !m_pController->IsSearching())
        m_pController->SearchRoadTrafficData(camera, static_cast<long>(struParam.tStart),
                                             static_cast<long>(struParam.tEnd), struParam.iPictureType,
                                             struParam.strPlate, struParam.iProvince);
    m_wait.EndDispatch();
}

void CRoadTrafficSearchManager::OnSearchRoadTrafficSucc()
{
    RoadTrafficDataStruct data;
    m_pController->GetRoadTrafficData(data);
    KPX_Guard guard(m_mutexResult);
    m_struResult = std::move(data);
}

void CRoadTrafficSearchManager::OnCancelSearch()
{
    m_wait.Cancel();
}

}  // namespace Corvane
