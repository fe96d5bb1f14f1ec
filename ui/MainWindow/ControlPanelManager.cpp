#include "ui/MainWindow/ControlPanelManager.h"

#include <algorithm>
#include <list>
#include <vector>

#include <QCoreApplication>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/IPersonelManager.h"
#include "Dataloom/PublicClientController.h"
#include "ui/MainWindow/IControlPanelManagerObserver.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/ViewElement.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/Public/ClientObjects.h"

namespace Corvane {

namespace {

using corvane::Device::DeviceCategory;
using Config = Dataloom::CClientConfigManager;
using ShowQuery = bool (Config::*)(bool&) const;
using CategoryList = std::list<DeviceCategory>;

// How the offer of one operation page is decided: the user's stored choice,
// or, for a page with default kinds while no choice is stored, whether the
// client supports any of those device kinds.
struct FilterRow
{
    const char* frameID;
    CControlPanelManager::PanelFlag flag;
    ShowQuery query;
    std::vector<DeviceCategory> defaultKinds;
    // The attendance page also needs the personnel records to keep attendance.
    bool needsAttendance = false;
};

const std::vector<FilterRow>& FilterTable()
{
    using namespace corvane::Device;
    using M = CControlPanelManager;
    static const std::vector<FilterRow> table = {
        {"PrimaryLiveView", M::MainViewFlag, &Config::IsMainViewShow, {EncodeDevice, CloudDevice, OutdoorStation}},
        {"Playback", M::PlaybackFlag, &Config::IsPlaybackShow, {EncodeDevice, CloudDevice, StorageServer}},
        {"PortalisPlugin",
         M::AccessAndIntercomFlag,
         &Config::IsAccessAndIntercomShow,
         {OutdoorStation, MasterStation, AccessControlDevice}},
        {"DoorwatchPlugin", M::AccessRealtimeControlFlag, &Config::IsAccessRealtimeControlShow, {AccessControlDevice}},
        {"RosterPlugin", M::WorkAttendanceFlag, &Config::IsWorkAttendanceShow, {AccessControlDevice}, true},
        {"PanelviewPlugin", M::AlarmHostFlag, &Config::IsAlarmHostShow, {AlarmHost}},
        {"FerrantAppPlugin", M::FerrantNodeFlag, &Config::IsFerrantNodeShow, {IntrusionAlarmPanel}},
        {"TriagePlugin", M::RealtimeAlarmFlag, &Config::IsRealtimeAlarmShow, {AlarmHost}},
        {"AlarmEvent",
         M::AlarmEventFlag,
         &Config::IsAlarmEventShow,
         {EncodeDevice, MasterStation, IndoorStation, DecodeDevice, AlarmHost, StorageServer, AccessControlDevice,
          OutdoorStation}},
        {"MosaiqPlugin", M::VideoWallFlag, &Config::IsVideoWallShow, {DecodeDevice}},
        {"CARTAPlugin", M::EMapFlag, &Config::IsEMapShow, {EncodeDevice, AlarmHost, AccessControlDevice}},
        {"SmartPictureFace", M::FaceDetectionFlag, &Config::IsFaceDetectionShow, {}},
        {"SmartPictureBehavior", M::BehaviorAnalyseFlag, &Config::IsBehaviorAnalyseShow, {}},
        {"SmartPictureVehicle", M::VechicalDetectionFlag, &Config::IsVechicalDetectionShow, {}},
        {"SmartPictureHuman", M::HumanDetectionFlag, &Config::IsHumanDetectionshow, {}},
        {"SmartPictureVehicleQVIX", M::VehicleQVIXDetectionFlag, &Config::IsVehicleQVIXDetectionShow, {}},
        {"Counting", M::CountingFlag, &Config::IsCountingShow, {}},
        {"HeatMap", M::HeatMapFlag, &Config::IsHeatMapShow, {}},
        {"PeopleCounting", M::PeopleCountingFlag, &Config::IsPeopleCountingShow, {}},
        {"RoadTraffic", M::RoadTrafficFlag, &Config::IsRoadTrafficShow, {}},
        {"FaceCapture", M::FaceCaptureFlag, &Config::IsFaceCaptureShow, {}},
        {"TemperatureMap", M::ThermometryMapFlag, &Config::IsThermometryMapShow, {}},
        {"AlarmFaceContrast", M::AlarmFaceContrastFlag, &Config::IsAlarmFaceContrastShow, {}},
        {"AlarmHumanSnap", M::AlarmHumanSnapFlag, &Config::IsAlarmHumanSnapShow, {}},
        {"WaitInLineDetection", M::WaitInLineDetectionFlag, &Config::IsWaitInLineDetectionShow, {}},
        {"MixedTargetDetectionAlarm", M::MixedTargetDetAlarmFlag, &Config::IsMixedTargetDetAlarmShow, {}},
        {"FaceCheckIn", M::FaceCheckInFlag, &Config::IsFaceCheckInShow, {}},
        {"FaceHighFrequencyAlarm", M::FaceHighFrequencyAlarmFlag, &Config::IsFaceHighFrequencyAlarmShow, {}},
    };
    return table;
}

const FilterRow* FindRow(const QString& frameID)
{
    const auto& table = FilterTable();
    const auto row = std::find_if(table.begin(), table.end(),
                                  [&frameID](const FilterRow& r) { return frameID == QLatin1String(r.frameID); });
    return row == table.end() ? nullptr : &*row;
}

// The page that chooses the offered pages is never hidden itself.
const char kControlPanelManagerEditFunction[] = "EditFunction";

bool OfferedByDefault(const FilterRow& row)
{
    CategoryList supported;
    CPublicClientController* controller = PublicController();
    if (controller)
        controller->GetSupportDeviceTypeList(supported);
    const bool anySupported = std::any_of(row.defaultKinds.begin(), row.defaultKinds.end(), [&](DeviceCategory kind) {
        return std::find(supported.begin(), supported.end(), kind) != supported.end();
    });
    if (!anySupported || !row.needsAttendance)
        return anySupported;
    const corvane::IPersonelManager* personnel = controller->GetPersonelManager();
    return !personnel || personnel->IsSupportAttendance();
}

PanelElementStruct ToPanelElement(const CViewElement& element)
{
    return {element.GetFrameID(), element.GetPluginPID(), element.GetPanelName(), element.GetPanelDescription(),
            element.GetPanelIcon()};
}

}  // namespace

CControlPanelManager::CControlPanelManager(QObject* parent) : QObject(parent)
{
    if (CPublicClientController* controller = PublicController()) {
        connect(controller, &CPublicClientController::SignalSupportDeviceTypeUpdated, this,
                &CControlPanelManager::OnControlPanelManagerChanged);
        connect(controller, &CPublicClientController::SignalACSSenceChanged, this,
                &CControlPanelManager::OnControlPanelManagerChanged);
        connect(controller, &CPublicClientController::SignalSupportDeviceTypeUpdated, this,
                &CControlPanelManager::SignalControlPanelManagerChanged);
    }
}

CControlPanelManager::~CControlPanelManager() = default;

void CControlPanelManager::ShowOperatorView(const QString& frameID, const QString& pluginPID) const
{
    CMainWindowManager::Instance()->ShowFrame(frameID, pluginPID);
}

QString CControlPanelManager::GetOperationPanelName() const
{
    return tr("Operation and control");
}

QString CControlPanelManager::GetManagermentPanelName() const
{
    return tr("Maintenance and management");
}

bool CControlPanelManager::GetOperationPanelElements(QVector<PanelElementStruct>& elements) const
{
    return GetViewElements(OperationView, elements, false);
}

bool CControlPanelManager::GetManagermentPanelElements(QVector<PanelElementStruct>& elements) const
{
    return GetViewElements(ManagementView, elements, false);
}

bool CControlPanelManager::GetPanelElements(ViewType type, QVector<PanelElementStruct>& elements) const
{
    switch (type) {
        case OperationView:
            return GetOperationPanelElements(elements);
        case ManagementView:
            return GetManagermentPanelElements(elements);
    }
    return false;
}

bool CControlPanelManager::GetFilterOperatorPanelElement(QVector<PanelElementStruct>& elements) const
{
    return GetViewElements(OperationView, elements, true);
}

bool CControlPanelManager::GetViewElements(ViewType type, QVector<PanelElementStruct>& elements, bool filtered) const
{
    QVector<CViewElement> descriptors;
    if (!CViewElementManager::Instance()->GetViewElements(type, descriptors))
        return false;
    elements.clear();
    for (const CViewElement& descriptor : qAsConst(descriptors)) {
        PanelElementStruct element = ToPanelElement(descriptor);
        // Every descriptor is filtered, so that each page's decision is fresh.
        const bool hidden = filtered && FilterOperatorView(element.FrameID);
        if (!hidden || element.FrameID == QLatin1String(kControlPanelManagerEditFunction))
            elements.append(element);
    }
    return true;
}

bool CControlPanelManager::RegisterObserver(IControlPanelManagerObserver* observer)
{
    if (m_listObservers.contains(observer))
        return false;
    m_listObservers.append(observer);
    return true;
}

bool CControlPanelManager::UnregisterObserver(IControlPanelManagerObserver* observer)
{
    return m_listObservers.removeOne(observer);
}

bool CControlPanelManager::FilterOperatorView(const QString& frameID) const
{
    const FilterRow* row = FindRow(frameID);
    if (!row)
        return false;
    bool hasChoice = false;
    const bool choice = (CorvaGUIToolkit::CUiSingleton<Config>::Instance()->*(row->query))(hasChoice);
    const bool offered = row->defaultKinds.empty() || hasChoice ? choice : OfferedByDefault(*row);
    m_arrFlags[row->flag] = offered;
    return !offered;
}

bool CControlPanelManager::IsPageInstalled(PanelFlag flag)
{
    const auto& table = FilterTable();
    const auto row = std::find_if(table.begin(), table.end(), [flag](const FilterRow& r) { return r.flag == flag; });
    if (row == table.end())
        return false;
    QVector<CViewElement> descriptors;
    CViewElementManager::Instance()->GetAllViewElements(descriptors);
    return std::any_of(descriptors.begin(), descriptors.end(), [&row](const CViewElement& descriptor) {
        return descriptor.GetFrameID() == QLatin1String(row->frameID);
    });
}

// A copy: an observer may unregister itself while it is told.
void CControlPanelManager::OnControlPanelManagerChanged()
{
    const IControlPanelManagerObserver::Param param;
    const QList<IControlPanelManagerObserver*> observers = m_listObservers;
    for (IControlPanelManagerObserver* observer : observers) {
        if (m_listObservers.contains(observer))
            observer->UpdateControlPanelManagerState(param);
    }
}

}  // namespace Corvane
