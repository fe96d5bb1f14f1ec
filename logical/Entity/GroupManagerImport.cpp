// Device imports of the group manager: one transaction, a target group found
// or created by the device's name, one node per listed element within the
// totals, every element copy either kept by its node or given back, and one
// import-result record for the observers.
#include <functional>
#include <string>
#include <vector>

#include "libFoundry/Log.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Entity/EntityTransaction.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/AbstractSkyletAccountStruct.h"
#include "logical/PublicInterface/AbstractSkyletStruct.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceManager.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractSkyletManager.h"
#include "logical/PublicInterface/IAbstractTransportThirdPartyDeviceManager.h"

namespace corvane {

namespace {

using GroupManagerImportParam = IGroupManagerObserver::Param;
using Foundry::Error::_ErrorCode;

constexpr _ErrorCode kNoManager{Foundry::Error::kSourceClient, 103};
constexpr _ErrorCode kNoSkyletAccount{Foundry::Error::kSourceClient, 121};

_ErrorCode ClientError(EntityError code)
{
    return {Foundry::Error::kSourceClient, static_cast<std::int32_t>(code)};
}

// What an element that reached its kind's total does to the record.
enum class LimitRecord
{
    kNothing,
    kError,         // error {0, code}
    kKindAndError,  // and the failed kind
};

// What a node creation that failed does to the record.
enum class FailureRecord
{
    kCode,          // the code only
    kKindAndError,  // the whole last error and the failed kind
};

// How one kind of element becomes nodes.
template <class Element, class NodePtr, class Failed>
struct PhaseRules
{
    std::function<bool(std::vector<Element*>&)> list;
    std::function<void(const Element*)> giveBack;
    std::function<NodePtr(CGroup&, Element*)> create;
    std::function<std::uint64_t()> total;
    std::uint64_t maximum;
    EntityError limitCode;
    LimitRecord onLimit;
    EntityError presentCode;
    FailureRecord onFailure;
    // False: the phase uses the group an earlier phase held, if any.
    bool lookUpGroup;
    std::vector<std::uint32_t>* created;
    std::vector<Failed>* failed;
};

// One import in progress: the record, the lists gathered apart from it, and
// the target group.
class CDeviceImport
{
public:
    CDeviceImport(CGroupManager& manager, GroupManagerImportParam record, std::int32_t failedKind, bool thirdParty)
        : m_manager(manager), m_record(std::move(record)), m_nFailedKind(failedKind), m_bThirdParty(thirdParty)
    {
    }

    // Lists the elements and imports them; false (with the record posted)
    // when the listing fails or the target group cannot be had.
    template <class Element, class NodePtr, class Failed>
    bool Phase(const PhaseRules<Element, NodePtr, Failed>& rules)
    {
        std::vector<Element*> elements;
        if (!rules.list(elements))
            return Stop(Foundry::Error::GetLastError());
        if (elements.empty())
            return true;
        if (rules.lookUpGroup || !m_group) {
            m_group = FindOrCreateGroup(elements.front()->GetDeviceName());
            if (!m_group) {
                const _ErrorCode error = Foundry::Error::GetLastError();
                for (Element* element : elements)
                    rules.giveBack(element);
                return Stop(error);
            }
        }
        ImportElements(*m_group, elements, rules.total(), rules);
        return true;
    }

    // Each element becomes a node of the group, within the total.
    template <class Element, class NodePtr, class Failed>
    void ImportElements(CGroup& group, const std::vector<Element*>& elements, std::uint64_t total,
                        const PhaseRules<Element, NodePtr, Failed>& rules)
    {
        for (Element* element : elements) {
            if (total >= rules.maximum) {
                rules.failed->push_back(element->ToAbstractStruct());
                rules.giveBack(element);
                RecordLimit(rules.onLimit, rules.limitCode);
                continue;
            }
            if (NodePtr node = rules.create(group, element)) {
                rules.created->push_back(node->GetID());
                ++total;
                continue;
            }
            const _ErrorCode error = Foundry::Error::GetLastError();
            if (error != ClientError(rules.presentCode)) {
                rules.failed->push_back(element->ToAbstractStruct());
                RecordFailure(rules.onFailure, error);
            }
            rules.giveBack(element);
        }
    }

    CGroupManager::GroupPtr FindOrCreateGroup(const std::string& name)
    {
        CGroupManager::GroupPtr group = m_manager.FindGroupByNameAndIsThirdParty(name, m_bThirdParty);
        if (group)
            return group;
        group = m_manager.CreateGroup(name, m_bThirdParty, CGroupManager::kEnd);
        if (group)
            m_record.createdGroupName = group->GetName();
        return group;
    }

    // Posts the record as it stands, without the gathered lists.
    bool Stop(const _ErrorCode& error)
    {
        m_record.kind = m_nFailedKind;
        m_record.error = error;
        m_manager.AddToNotifyQueue(m_record);
        return false;
    }

    // Moves the gathered lists into the record and posts it.
    bool Finish()
    {
        GroupManagerImportParam& lists = m_lists;
        m_record.cameraIDs = std::move(lists.cameraIDs);
        m_record.alarmInputIDs = std::move(lists.alarmInputIDs);
        m_record.regionIDs = std::move(lists.regionIDs);
        m_record.doorIDs = std::move(lists.doorIDs);
        m_record.channelControllerIDs = std::move(lists.channelControllerIDs);
        m_record.alarmOutputIDs = std::move(lists.alarmOutputIDs);
        m_record.failedChannels = std::move(lists.failedChannels);
        m_record.failedAlarmInputs = std::move(lists.failedAlarmInputs);
        m_record.failedRegions = std::move(lists.failedRegions);
        m_record.failedDoors = std::move(lists.failedDoors);
        m_record.failedControllers = std::move(lists.failedControllers);
        m_record.failedAlarmOutputs = std::move(lists.failedAlarmOutputs);
        m_manager.AddToNotifyQueue(m_record);
        return true;
    }

    GroupManagerImportParam& Lists() { return m_lists; }
    GroupManagerImportParam& Record() { return m_record; }

private:
    void RecordLimit(LimitRecord onLimit, EntityError code)
    {
        if (onLimit == LimitRecord::kNothing)
            return;
        m_record.error = {0, static_cast<std::int32_t>(code)};
        if (onLimit == LimitRecord::kKindAndError)
            m_record.kind = m_nFailedKind;
    }

    void RecordFailure(FailureRecord onFailure, const _ErrorCode& error)
    {
        if (onFailure == FailureRecord::kCode) {
            m_record.error.code = error.code;
            return;
        }
        m_record.error = error;
        m_record.kind = m_nFailedKind;
    }

    CGroupManager& m_manager;
    GroupManagerImportParam m_record;
    GroupManagerImportParam m_lists;
    const std::int32_t m_nFailedKind;
    const bool m_bThirdParty;
    CGroupManager::GroupPtr m_group;
};

GroupManagerImportParam ImportRecord(IGroupManagerObserver::Kind kind, std::uint32_t deviceID,
                                     const std::string& deviceGUID, const std::string& pluginID)
{
    GroupManagerImportParam record;
    record.kind = kind;
    record.deviceID = deviceID;
    record.deviceGUID = deviceGUID;
    record.pluginID = pluginID;
    return record;
}

// Camera phases of the cloud, third-party and account imports.
template <class Channel>
PhaseRules<Channel, CGroupManager::CameraPtr, AbstractChannelStruct> CameraRules(
    CGroupManager& manager, GroupManagerImportParam& lists, std::function<void(const Channel*)> giveBack)
{
    PhaseRules<Channel, CGroupManager::CameraPtr, AbstractChannelStruct> rules;
    rules.giveBack = std::move(giveBack);
    rules.create = [](CGroup& group, Channel* channel) {
        return CGroupManager::CameraPtr(group.CreateCamera(channel, CGroupManager::kEnd));
    };
    rules.total = [&manager] { return manager.GetCurrentCameraCount(); };
    rules.maximum = CustomLimits().GetMaxCameraCount();
    rules.limitCode = EntityError::kCameraLimitReached;
    rules.onLimit = LimitRecord::kNothing;
    rules.presentCode = EntityError::kCameraAlreadyInGroup;
    rules.onFailure = FailureRecord::kCode;
    rules.lookUpGroup = true;
    rules.created = &lists.cameraIDs;
    rules.failed = &lists.failedChannels;
    return rules;
}

}  // namespace

bool CGroupManager::ImportDevice2Group(std::uint32_t deviceID, const std::string& deviceGUID,
                                       const std::string& pluginID, Device::DeviceCategory /*category*/, bool flag)
{
    IBaseAbstractDeviceManager* manager =
        Foundry::CSingleton<CInterfaceSet>::Instance()->GetIAbstractDeviceManager(pluginID);
    IAbstractTransportThirdPartyDeviceManager* thirdParty = nullptr;
    IAbstractSkyletManager* skylet = nullptr;
    IAbstractFerrantDeviceManager* panels = nullptr;
    IAbstractMarbDeviceManager* marb = nullptr;
    if (manager) {
        switch (manager->GetManagerType()) {
            case DeviceManager::TransportThirdPartyDevice:
                thirdParty = dynamic_cast<IAbstractTransportThirdPartyDeviceManager*>(manager);
                break;
            case DeviceManager::Skylet:
                skylet = dynamic_cast<IAbstractSkyletManager*>(manager);
                break;
            case DeviceManager::FerrantDevice:
                panels = dynamic_cast<IAbstractFerrantDeviceManager*>(manager);
                break;
            default:
                marb = dynamic_cast<IAbstractMarbDeviceManager*>(manager);
                break;
        }
    }
    if (thirdParty)
        return ImportTransportThirdPartyDevice2Group(thirdParty, deviceID, pluginID);
    if (skylet)
        return ImportSkylet2Group(skylet, deviceID, pluginID, flag);
    if (panels)
        return ImportFerrant2Group(panels, deviceID, pluginID);
    if (marb)
        return ImportMarbDevice2Group(marb, deviceGUID, pluginID, flag);
    // No manager, or one whose kind no import handles (the upgrade server's).
    if (manager)
        FOUNDRY_LOG_ERROR("Entity", "The device manager of plug-in %s imports no devices (kind %d).", pluginID.c_str(),
                          manager->GetManagerType());
    GroupManagerImportParam record = ImportRecord(IGroupManagerObserver::kImportFailed, deviceID, deviceGUID, pluginID);
    record.error = kNoManager;
    AddToNotifyQueue(record);
    return false;
}

bool CGroupManager::ImportMarbDevice2Group(IAbstractMarbDeviceManager* manager, const std::string& deviceGUID,
                                           const std::string& pluginID, bool flag)
{
    CEntityTransaction transaction;
    CDeviceImport import(
        *this, ImportRecord(IGroupManagerObserver::kImportFinished, IGroupManagerObserver::kNoID, deviceGUID, pluginID),
        IGroupManagerObserver::kImportFailed, false);
    GroupManagerImportParam& lists = import.Lists();
    const CCustomConfig& limits = CustomLimits();

    PhaseRules<IAbstractChannel, CameraPtr, AbstractChannelStruct> channels;
    channels.list = [&](std::vector<IAbstractChannel*>& out) {
        return flag ? manager->CreateAbstractChannelCopys(out, deviceGUID)
                    : manager->CreateAbstractChannelCopysEx(out, deviceGUID);
    };
    channels.giveBack = [manager](const IAbstractChannel* e) { manager->DestroyAbstractChannelCopy(e); };
    channels.create = [](CGroup& group, IAbstractChannel* e) { return group.CreateCamera(e, kEnd); };
    channels.total = [this] { return GetCurrentCameraCount(); };
    channels.maximum = limits.GetMaxCameraCount();
    channels.limitCode = EntityError::kCameraLimitReached;
    channels.onLimit = LimitRecord::kKindAndError;
    channels.presentCode = EntityError::kCameraAlreadyInGroup;
    channels.onFailure = FailureRecord::kKindAndError;
    channels.lookUpGroup = false;
    channels.created = &lists.cameraIDs;
    channels.failed = &lists.failedChannels;
    if (!import.Phase(channels))
        return false;

    PhaseRules<IAbstractAlarmInput, AlarmInputPtr, AbstractAlarmInputStruct> alarmInputs;
    alarmInputs.list = [&](std::vector<IAbstractAlarmInput*>& out) {
        return manager->CreateAbstractAlarmInputCopys(out, deviceGUID);
    };
    alarmInputs.giveBack = [manager](const IAbstractAlarmInput* e) { manager->DestroyAbstractAlarmInputCopy(e); };
    alarmInputs.create = [](CGroup& group, IAbstractAlarmInput* e) { return group.CreateAlarmInput(e, kEnd); };
    alarmInputs.total = [this] { return GetCurrentAlarmInputCount(); };
    alarmInputs.maximum = limits.GetMaxAlarmInputCount();
    alarmInputs.limitCode = EntityError::kAlarmInputLimitReached;
    alarmInputs.onLimit = LimitRecord::kError;
    alarmInputs.presentCode = EntityError::kAlarmInputAlreadyInGroup;
    alarmInputs.onFailure = FailureRecord::kKindAndError;
    alarmInputs.lookUpGroup = false;
    alarmInputs.created = &lists.alarmInputIDs;
    alarmInputs.failed = &lists.failedAlarmInputs;
    if (!import.Phase(alarmInputs))
        return false;

    PhaseRules<IAbstractRegion, RegionPtr, AbstractRegionStruct> regions;
    regions.list = [&](std::vector<IAbstractRegion*>& out) {
        return manager->CreateAbstractRegionCopys(out, deviceGUID);
    };
    regions.giveBack = [manager](const IAbstractRegion* e) {
        manager->DestroyAbstractRegionCopy(const_cast<IAbstractRegion*>(e));
    };
    regions.create = [](CGroup& group, IAbstractRegion* e) { return group.CreateRegion(e, kEnd); };
    regions.total = [this] { return GetCurrentRegionInputCount(); };
    regions.maximum = limits.GetMaxRegionCount();
    regions.limitCode = EntityError::kRegionLimitReached;
    regions.onLimit = LimitRecord::kError;
    regions.presentCode = EntityError::kRegionAlreadyInGroup;
    regions.onFailure = FailureRecord::kKindAndError;
    regions.lookUpGroup = false;
    regions.created = &lists.regionIDs;
    regions.failed = &lists.failedRegions;
    if (!import.Phase(regions))
        return false;

    PhaseRules<IAbstractACSDoor, DoorPtr, AbstractACSDoorStruct> doors;
    doors.list = [&](std::vector<IAbstractACSDoor*>& out) {
        return manager->CreateAbstractACSDoorCopys(out, deviceGUID, 0);
    };
    doors.giveBack = [manager](const IAbstractACSDoor* e) { manager->DestroyAbstractACSDoorCopy(e); };
    doors.create = [](CGroup& group, IAbstractACSDoor* e) { return group.CreateDoor(e, kEnd); };
    doors.total = [this] { return GetCurrentDoorCount(); };
    doors.maximum = limits.GetMaxDoorCount();
    doors.limitCode = EntityError::kDoorLimitReached;
    doors.onLimit = LimitRecord::kError;
    doors.presentCode = EntityError::kDoorAlreadyInGroup;
    doors.onFailure = FailureRecord::kKindAndError;
    doors.lookUpGroup = true;
    doors.created = &lists.doorIDs;
    doors.failed = &lists.failedDoors;
    if (!import.Phase(doors))
        return false;

    PhaseRules<IAbstractController, ChannelControllerPtr, AbstractControllerStruct> controllers;
    controllers.list = [&](std::vector<IAbstractController*>& out) {
        return manager->CreateAbstractControllerCopys(out, deviceGUID);
    };
    controllers.giveBack = [manager](const IAbstractController* e) { manager->DestroyAbstractControllerCopy(e); };
    controllers.create = [](CGroup& group, IAbstractController* e) { return group.CreateChannelController(e, kEnd); };
    controllers.total = [this] { return GetCurrentChannelControllerCount(); };
    controllers.maximum = limits.GetMaxChannelControllerCount();
    controllers.limitCode = EntityError::kControllerLimitReached;
    controllers.onLimit = LimitRecord::kError;
    controllers.presentCode = EntityError::kControllerAlreadyInGroup;
    controllers.onFailure = FailureRecord::kKindAndError;
    controllers.lookUpGroup = true;
    controllers.created = &lists.channelControllerIDs;
    controllers.failed = &lists.failedControllers;
    if (!import.Phase(controllers))
        return false;

    PhaseRules<IAbstractAlarmOutput, AlarmOutputPtr, AbstractAlarmOutputStruct> alarmOutputs;
    alarmOutputs.list = [&](std::vector<IAbstractAlarmOutput*>& out) {
        return manager->CreateAbstractAlarmOutputCopys(out, deviceGUID, 0);
    };
    alarmOutputs.giveBack = [manager](const IAbstractAlarmOutput* e) { manager->DestroyAbstractAlarmOutputCopy(e); };
    alarmOutputs.create = [](CGroup& group, IAbstractAlarmOutput* e) { return group.CreateAlarmOutput(e, kEnd); };
    alarmOutputs.total = [this] { return GetCurrentAlarmOutputCount(); };
    alarmOutputs.maximum = limits.GetMaxAlarmOutputCount();
    alarmOutputs.limitCode = EntityError::kAlarmOutputLimitReached;
    alarmOutputs.onLimit = LimitRecord::kError;
    alarmOutputs.presentCode = EntityError::kAlarmOutputAlreadyInGroup;
    alarmOutputs.onFailure = FailureRecord::kKindAndError;
    alarmOutputs.lookUpGroup = true;
    alarmOutputs.created = &lists.alarmOutputIDs;
    alarmOutputs.failed = &lists.failedAlarmOutputs;
    if (!import.Phase(alarmOutputs))
        return false;

    return import.Finish();
}

bool CGroupManager::ImportSkylet2Group(IAbstractSkyletManager* manager, std::uint32_t deviceID,
                                       const std::string& pluginID, bool flag)
{
    CEntityTransaction transaction;
    CDeviceImport import(*this, ImportRecord(IGroupManagerObserver::kImportFinished, deviceID, {}, pluginID),
                         IGroupManagerObserver::kImportFailed, false);
    auto rules = CameraRules<IAbstractSkyletChannel>(*this, import.Lists(), [manager](const IAbstractSkyletChannel* e) {
        manager->DestroyAbstractSkyletChannelCopy(e);
    });
    rules.list = [&](std::vector<IAbstractSkyletChannel*>& out) {
        return flag ? manager->CreateAbstractSkyletChannelCopys(out, deviceID)
                    : manager->CreateAbstractSkyletChannelCopysEx(out, deviceID);
    };
    return import.Phase(rules) && import.Finish();
}

bool CGroupManager::ImportTransportThirdPartyDevice2Group(IAbstractTransportThirdPartyDeviceManager* manager,
                                                          std::uint32_t deviceID, const std::string& pluginID)
{
    CEntityTransaction transaction;
    CDeviceImport import(*this, ImportRecord(IGroupManagerObserver::kImportFinished, deviceID, {}, pluginID),
                         IGroupManagerObserver::kImportFailed, true);
    auto rules = CameraRules<IAbstractChannel>(
        *this, import.Lists(), [manager](const IAbstractChannel* e) { manager->DestroyAbstractChannelCopy(e); });
    rules.list = [&](std::vector<IAbstractChannel*>& out) {
        return manager->CreateAbstractChannelCopys(out, deviceID);
    };
    return import.Phase(rules) && import.Finish();
}

bool CGroupManager::ImportFerrant2Group(IAbstractFerrantDeviceManager* manager, std::uint32_t deviceID,
                                        const std::string& pluginID)
{
    CEntityTransaction transaction;
    // A panel is known by its number; the record carries it as text.
    CDeviceImport import(*this,
                         ImportRecord(IGroupManagerObserver::kImportFinished, IGroupManagerObserver::kNoID,
                                      std::to_string(deviceID), pluginID),
                         IGroupManagerObserver::kImportFailed, false);
    PhaseRules<IAbstractRegion, RegionPtr, AbstractRegionStruct> zones;
    zones.list = [&](std::vector<IAbstractRegion*>& out) { return manager->CreateAbstractZoneCopys(out, deviceID); };
    zones.giveBack = [manager](const IAbstractRegion* e) {
        manager->DestroyAbstractRegionCopy(const_cast<IAbstractRegion*>(e));
    };
    zones.create = [](CGroup& group, IAbstractRegion* e) { return group.CreateRegion(e, kEnd); };
    zones.total = [this] { return GetCurrentRegionInputCount(); };
    zones.maximum = CustomLimits().GetMaxRegionCount();
    zones.limitCode = EntityError::kRegionLimitReached;
    zones.onLimit = LimitRecord::kError;
    zones.presentCode = EntityError::kRegionAlreadyInGroup;
    zones.onFailure = FailureRecord::kKindAndError;
    zones.lookUpGroup = true;
    zones.created = &import.Lists().regionIDs;
    zones.failed = &import.Lists().failedRegions;
    return import.Phase(zones) && import.Finish();
}

bool CGroupManager::ImportSkyletAccount2Group(std::uint32_t accountID, const std::string& pluginID)
{
    GroupManagerImportParam record =
        ImportRecord(IGroupManagerObserver::kAccountImportFinished, IGroupManagerObserver::kNoID, {}, pluginID);
    record.accountID = static_cast<std::int32_t>(accountID);
    CDeviceImport import(*this, record, IGroupManagerObserver::kAccountImportFailed, false);

    IAbstractSkyletManager* manager = Foundry::CSingleton<CInterfaceSet>::Instance()->GetIAbstractSkyletManager();
    AbstractSkyletAccountStruct account;
    if (!manager || manager->GetPluginID() != pluginID || !manager->GetSkyletAccountStruct(account, accountID))
        return import.Stop(kNoSkyletAccount);
    std::vector<AbstractSkyletStruct> devices;
    if (!manager->GetAllSkyletStructs(devices))
        return import.Stop(Foundry::Error::GetLastError());

    CEntityTransaction transaction;
    GroupPtr group = import.FindOrCreateGroup(account.AccountName);
    if (!group)
        return import.Stop(Foundry::Error::GetLastError());
    import.Record().createdGroupName = account.AccountName;

    auto rules = CameraRules<IAbstractSkyletChannel>(*this, import.Lists(), [manager](const IAbstractSkyletChannel* e) {
        manager->DestroyAbstractSkyletChannelCopy(e);
    });
    for (const AbstractSkyletStruct& device : devices) {
        // A device whose channels cannot be listed counts as one without.
        std::vector<IAbstractSkyletChannel*> channels;
        manager->CreateAbstractSkyletChannelCopys(channels, static_cast<std::uint32_t>(device.DeviceID));
        if (!channels.empty())
            import.ImportElements(*group, channels, GetCurrentCameraCount(), rules);
    }
    return import.Finish();
}

}  // namespace corvane
