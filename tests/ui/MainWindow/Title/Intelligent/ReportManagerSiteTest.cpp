#include "ReportManagerSiteTest.h"

#include <QApplication>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/DeviceLoginWaitManager.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/ReportSearchWait.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/PageDecoder.h"
#include "ui/ResourceManage/GroupMgr.h"

namespace corvane::test {

void CDeviceGate::Hold(const std::string& function)
{
    if (function != m_strFunction)
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_nHeld;
    m_changed.wait(lock, [this] { return m_bOpen; });
}

int CDeviceGate::Held() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nHeld;
}

void CDeviceGate::Open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bOpen = true;
    m_changed.notify_all();
}

ReportManagerSiteTest::ReportManagerSiteTest() = default;

ReportManagerSiteTest::~ReportManagerSiteTest() = default;

void ReportManagerSiteTest::SetUp()
{
    ResourceSiteTest::SetUp();
    Deliver();
    m_pController = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    m_pController->InitController(nullptr, nullptr, nullptr, Host().GetIGroupManager());
    m_pController->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                     nullptr);
    Dataloom::LogicNodeParam cameras;
    cameras.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = 1;
    m_pCameras = std::make_unique<Dataloom::CEncodeLogicModel>(Host().GetIGroupManager(), nullptr, cameras);
    m_pController->SetEncodeGroupMgrModel(m_pCameras.get());
    // The group model is taken from the controller when CGroupMgr is made.
    CorvaGUIToolkit::CUiSingleton<CGroupMgr>::ReleaseInstance();
    Corvane::CReportSearchWait::SetPollInterval(1);
}

void ReportManagerSiteTest::TearDown()
{
    OpenGate();
    Settle();
    Site().SetCallDelay(nullptr);
    Corvane::CReportSearchWait::SetPollInterval(Corvane::CReportSearchWait::kDefaultPollMs);
    Corvane::CReportSearchWait::SetSearchBound(Corvane::CReportSearchWait::kDefaultSearchBound);
    CorvaGUIToolkit::CUiSingleton<CGroupMgr>::ReleaseInstance();
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ClearEventList();
    m_pController->SetEncodeGroupMgrModel(nullptr);
    m_pController->UninitAlarmListener();
    m_pController->UninitController();
    m_pCameras.reset();
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    ResourceSiteTest::TearDown();
}

corvane::CameraStruct ReportManagerSiteTest::Camera(const std::string& name) const
{
    const corvane::ICamera* camera = m_pController->GetICameraByID(CameraID(name));
    return camera ? camera->ToStruct() : corvane::CameraStruct();
}

QVector<corvane::CameraStruct> ReportManagerSiteTest::Cameras(std::initializer_list<const char*> names) const
{
    QVector<corvane::CameraStruct> cameras;
    for (const char* name : names)
        cameras.append(Camera(name));
    return cameras;
}

int ReportManagerSiteTest::LoginOf(const std::string& guid)
{
    return static_cast<int>(Site().FindDeviceByGUID(guid)->loginID);
}

int ReportManagerSiteTest::SiteLogIn(const std::string& guid)
{
    const auto device = Site().FindDeviceByGUID(guid);
    return device ? Site().LogIn(device->address, device->port) : -1;
}

void ReportManagerSiteTest::HoldCalls(const std::string& function)
{
    m_pGate = std::make_unique<CDeviceGate>(function);
    CDeviceGate* gate = m_pGate.get();
    Site().SetCallDelay([gate](const std::string& called) { gate->Hold(called); });
}

void ReportManagerSiteTest::OpenGate()
{
    if (m_pGate)
        m_pGate->Open();
}

void ReportManagerSiteTest::CancelWhenHeld(int count)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer, count] {
        auto* dialog = qobject_cast<CorvaGUIToolkit::CChaseDialog*>(QApplication::activeModalWidget());
        if (!dialog || m_pGate->Held() < count)
            return;
        QTest::keyClick(dialog, Qt::Key_Escape);
        timer->deleteLater();
        timer->stop();
    });
    timer->start(1);
}

void ReportManagerSiteTest::Settle()
{
    for (int i = 0; i < 3; ++i) {
        CRunningLoops::Flush();
        Corvane::PageDecoding::Pool()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

std::vector<std::vector<std::string>> ReportManagerSiteTest::LibraryCalls(const std::string& function)
{
    std::vector<std::vector<std::string>> calls;
    for (const simsite::SdkCall& call : Site().GetJournal()) {
        if (call.function == "Rewindcore." + function)
            calls.push_back(call.arguments);
    }
    return calls;
}

}  // namespace corvane::test
