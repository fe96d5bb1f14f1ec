// The controller's construction and lifetime: the logical layer's interfaces
// it works over, the device managers of the plug-ins with the alarm listener
// over them, and what goes with each. The rest of the class is in the
// PublicClientController*.cpp files beside this one, each named for what it
// holds.
#include "Dataloom/PublicClientController.h"

#include <utility>
#include <variant>

#include "Dataloom/AlarmInputLogicModel.h"
#include "Dataloom/ClientAlarmEventQueue.h"
#include "Dataloom/ControllerAlarmListener.h"
#include "Dataloom/IFerrantDeviceMgrModel.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/ISkyletAccountMgrModel.h"
#include "Dataloom/ITransportThirdPartyDeviceMgrModel.h"
#include "Dataloom/LogicModel.h"
#include "Dataloom/MarbDevicePluginAPI.h"
#include "Dataloom/RegionLogicModel.h"
#include "Dataloom/ResourceGUIDIndex.h"
#include "logical/PublicInterface/IAlarmCenter.h"
#include "logical/PublicInterface/IGroupManager.h"

CPublicClientController::CPublicClientController(QObject* parent)
    : QObject(parent), m_pAlarmEventQueue(new Dataloom::CClientAlarmEventQueue(
                           [this](Dataloom::CClientAlarmEventQueue::Item item) {
                               if (auto* record = std::get_if<Dataloom::ClientAlarmEventRecord>(&item))
                                   EmitClientAlarmEvent(std::move(*record));
                               else
                                   EmitClientAlarmEventUrl(std::get<Dataloom::ClientAlarmUrlNotice>(item));
                           },
                           this))
{
    // The group resources of a device are removed through a blocking queued
    // connection; the offline notice comes from the device gateway's threads.
    qRegisterMetaType<corvane::StrGUID>("corvane::StrGUID");
    qRegisterMetaType<time_t>("time_t");
    qRegisterMetaType<corvane::UserID>("corvane::UserID");
    qRegisterMetaType<int>("corvane::Alarm::AlarmType");
}

CPublicClientController::~CPublicClientController()
{
    UninitController();
}

void CPublicClientController::InitController(corvane::ISystemManager* systemManager,
                                             corvane::ILocalDataManager* localData, corvane::IAlarmCenter* alarmCenter,
                                             corvane::IGroupManager* groupManager)
{
    UninitController();
    m_pSystemManager = systemManager;
    m_pLocalData = localData;
    m_pAlarmCenter = alarmCenter;
    m_pGroupManager = groupManager;
    if (groupManager) {
        m_pResourceIndex = std::make_unique<Dataloom::CResourceGUIDIndex>(*groupManager);
        groupManager->RegisterObserver(m_pResourceIndex.get());
    }
}

void CPublicClientController::UninitController()
{
    // Shutting down: nobody is told of the device kinds going.
    ReleaseDeviceManagers();
    m_nACSDeviceCount = 0;
    if (m_voiceTalk)
        EmitVoiceTalkState(m_voiceTalk->cameraID, m_voiceTalk->deviceTalk, false);
    m_voiceTalk.reset();
    m_cameraCopies.clear();
    m_alarmInputCopies.clear();
    m_regionCopies.clear();
    m_pAlarmInputGroupModel.reset();
    m_pDoorGroupModel.reset();
    m_pRegionGroupModel.reset();
    if (m_pResourceIndex)
        m_pGroupManager->SyncUnregisterObserver(m_pResourceIndex.get());
    m_pResourceIndex.reset();
    m_pSystemManager = nullptr;
    m_pLocalData = nullptr;
    m_pAlarmCenter = nullptr;
    m_pGroupManager = nullptr;
}

void CPublicClientController::InitAlarmListener(corvane::IAbstractMarbDeviceManager* marb,
                                                corvane::ISMSManager* streamMediaServers,
                                                corvane::IAbstractTransportThirdPartyDeviceManager* transportThirdParty,
                                                corvane::IAbstractSkyletManager* skylet,
                                                corvane::IAbstractFerrantDeviceManager* ferrant,
                                                corvane::IAbstractUpgradeServerManager* upgradeServer)
{
    ChangeSupportDeviceTypes([&] {
        ReleaseDeviceManagers();
        m_deviceManagers = {marb, streamMediaServers, transportThirdParty, skylet, ferrant, upgradeServer};
        m_pAlarmListener = std::make_unique<Dataloom::CControllerAlarmListener>(*this);
    });
}

void CPublicClientController::UninitAlarmListener()
{
    emit SignalAboutToUnintPlugin();
    ChangeSupportDeviceTypes([this] { ReleaseDeviceManagers(); });
    // Without the device managers there is no access-control device.
    if (m_nACSDeviceCount != 0) {
        m_nACSDeviceCount = 0;
        emit SignalACSDataChanged(0);
    }
}

void CPublicClientController::ReleaseDeviceManagers()
{
    if (m_bListening)
        m_pAlarmCenter->UnregisterListener(m_pAlarmListener.get());
    m_bListening = false;
    m_pAlarmListener.reset();
    m_deviceCopies.clear();
    m_pFerrantModel.reset();
    m_pMarbModel.reset();
    m_pSkyletModel.reset();
    m_pThirdPartyModel.reset();
    m_deviceManagers = DeviceManagers();
}
