#include "controller/Plugin/ResourceAttach.h"

#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceManager.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractSkyletManager.h"
#include "logical/PublicInterface/IAbstractTransportThirdPartyDeviceManager.h"

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace corvane {

namespace {

using corvane::loggers::kLogical;

// One manager a node of that kind may find its element in, and how.
template <class Node, class Element>
struct Candidate
{
    const IBaseAbstractDeviceManager* manager;
    const char* elementName;
    // How the node's key is named in the log: "guid" or "id".
    const char* keyLabel;
    std::function<std::string(const Node&)> key;
    // A new element copy for the key, or null.
    std::function<Element*(const std::string& key)> find;
    // Gives back a copy the node did not take.
    std::function<void(Element*)> giveBack;
};

template <class Node, class Element>
using Candidates = std::vector<Candidate<Node, Element>>;

int ReadDecimal(const std::string& text)
{
    int number = 0;
    std::istringstream(text) >> number;
    return number;
}

// The plug-in ID of each candidate's manager, asked once for all the nodes;
// none for a candidate without a manager.
template <class Node, class Element>
std::vector<std::optional<std::string>> PluginIDsOf(const Candidates<Node, Element>& candidates)
{
    std::vector<std::optional<std::string>> pluginIDs;
    pluginIDs.reserve(candidates.size());
    for (const Candidate<Node, Element>& candidate : candidates)
        pluginIDs.push_back(candidate.manager ? std::optional<std::string>(candidate.manager->GetPluginID())
                                              : std::nullopt);
    return pluginIDs;
}

// Asks the candidates whose plug-in ID is the node's, in order, until one has
// its element; logs each that has not.
template <class Node, class Element>
void AttachNode(Node& node, const Candidates<Node, Element>& candidates,
                const std::vector<std::optional<std::string>>& pluginIDs, bool (Node::*attach)(Element*),
                const char* kind)
{
    const std::string pluginID = node.GetPluginID();
    bool asked = false;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (pluginIDs[i] != pluginID)
            continue;
        const Candidate<Node, Element>& candidate = candidates[i];
        asked = true;
        const std::string key = candidate.key(node);
        if (Element* element = candidate.find(key)) {
            // A node that has an element already keeps it.
            if (!(node.*attach)(element))
                candidate.giveBack(element);
            return;
        }
        FOUNDRY_LOG_ERROR(kLogical, "Failed to find %s from plugin, %s %s: %s, plugin id: %s", candidate.elementName,
                          candidate.elementName, candidate.keyLabel, key.c_str(), pluginID.c_str());
    }
    if (asked)
        FOUNDRY_LOG_WARN(kLogical, "%s %u of group %u is kept without its element and shown as unavailable.", kind,
                         node.GetID(), node.GetGroupID());
}

template <class Node, class Element>
void AttachNodes(const std::vector<Foundry::CScopedRefptr<Node>>& nodes, const Candidates<Node, Element>& candidates,
                 bool (Node::*attach)(Element*), const char* kind)
{
    if (nodes.empty())
        return;
    const std::vector<std::optional<std::string>> pluginIDs = PluginIDsOf(candidates);
    for (const Foundry::CScopedRefptr<Node>& node : nodes)
        AttachNode(*node, candidates, pluginIDs, attach, kind);
}

// The maker-device manager's look-up by GUID of one kind.
template <class Node, class Element>
Candidate<Node, Element> ByGUID(IAbstractMarbDeviceManager* manager, const char* elementName,
                                std::string (Node::*guid)() const,
                                Element* (IAbstractMarbDeviceManager::*find)(const std::string&),
                                std::function<void(Element*)> giveBack)
{
    return {manager,
            elementName,
            "id",
            [guid](const Node& node) { return (node.*guid)(); },
            [manager, find](const std::string& key) { return (manager->*find)(key); },
            std::move(giveBack)};
}

// The transport or cloud manager's channel look-up by the camera's channel ID.
template <class Manager>
Candidate<CCamera, IAbstractChannel> ChannelByID(Manager* manager)
{
    return {manager,
            "IAbstractChannel",
            "id",
            [](const CCamera& camera) { return std::to_string(static_cast<int>(camera.GetChannelID())); },
            [manager](const std::string& key) { return manager->FindChannelByID(ReadDecimal(key)); },
            [manager](IAbstractChannel* channel) { manager->DestroyAbstractChannelCopy(channel); }};
}

Candidates<CCamera, IAbstractChannel> CameraCandidates(const AttachManagers& managers)
{
    IAbstractMarbDeviceManager* marb = managers.marb;
    Candidate<CCamera, IAbstractChannel> byGUID = ByGUID<CCamera, IAbstractChannel>(
        marb, "IAbstractChannel", &CCamera::GetChannelGUID, &IAbstractMarbDeviceManager::FindChannelByGUID,
        [marb](IAbstractChannel* channel) { marb->DestroyAbstractChannelCopy(channel); });
    byGUID.keyLabel = "guid";
    return {byGUID, ChannelByID(managers.transport), ChannelByID(managers.skylet)};
}

Candidates<CRegionNode, IAbstractRegion> RegionCandidates(const AttachManagers& managers)
{
    IAbstractMarbDeviceManager* marb = managers.marb;
    IAbstractFerrantDeviceManager* ferrant = managers.ferrant;
    return {ByGUID<CRegionNode, IAbstractRegion>(
                marb, "IAbstractRegion", &CRegionNode::GetAbsRegionGUID, &IAbstractMarbDeviceManager::FindRegionByGUID,
                [marb](IAbstractRegion* region) { marb->DestroyAbstractRegionCopy(region); }),
            {ferrant, "IAbstractRegion", "id", [](const CRegionNode& node) { return node.GetAbsRegionGUID(); },
             [ferrant](const std::string& key) { return ferrant->FindRegionByID(ReadDecimal(key)); },
             [ferrant](IAbstractRegion* region) { ferrant->DestroyAbstractRegionCopy(region); }}};
}

void AttachGroup(CGroup& group, const AttachManagers& managers)
{
    IAbstractMarbDeviceManager* marb = managers.marb;

    CCameraGroup::CameraList cameras;
    group.GetAllCameras(cameras);
    AttachNodes(cameras, CameraCandidates(managers), &CCamera::AttachChannel, "Camera");

    CAlarmInputGroup::AlarmInputList alarmInputs;
    group.GetAllAlarmInputs(alarmInputs, true);
    AttachNodes(alarmInputs,
                {ByGUID<CAlarmInputNode, IAbstractAlarmInput>(
                    marb, "IAbstractAlarmInput", &CAlarmInputNode::GetAbsAlarmInputGUID,
                    &IAbstractMarbDeviceManager::FindAlarmInputByGUID,
                    [marb](IAbstractAlarmInput* input) { marb->DestroyAbstractAlarmInputCopy(input); })},
                &CAlarmInputNode::AttachAbsAlarmInput, "Alarm input");

    CAlarmOutputGroup::NodeList alarmOutputs;
    group.GetAllAlarmOutputs(alarmOutputs);
    AttachNodes(alarmOutputs,
                {ByGUID<CAlarmOutputNode, IAbstractAlarmOutput>(
                    marb, "IAbstractAlarmOutput", &CAlarmOutputNode::GetAbsAlarmOutputGUID,
                    &IAbstractMarbDeviceManager::FindAlarmOutputByGUID,
                    [marb](IAbstractAlarmOutput* output) { marb->DestroyAbstractAlarmOutputCopy(output); })},
                &CAlarmOutputNode::AttachAbsAlarmOutput, "Alarm output");

    CRegionGroup::RegionList regions;
    group.GetAllRegions(regions);
    AttachNodes(regions, RegionCandidates(managers), &CRegionNode::AttachAbsRegion, "Region");

    CDoorGroup::NodeList doors;
    group.GetAllDoors(doors);
    AttachNodes(doors,
                {ByGUID<CDoorNode, IAbstractACSDoor>(
                    marb, "IAbstractACSDoor", &CDoorNode::GetAbsDoorGUID, &IAbstractMarbDeviceManager::FindDoorByGUID,
                    [marb](IAbstractACSDoor* door) { marb->DestroyAbstractACSDoorCopy(door); })},
                &CDoorNode::AttachAbsDoor, "Door");

    CChannelControllerGroup::NodeList controllers;
    group.GetAllChannelControllers(controllers);
    AttachNodes(controllers,
                {ByGUID<CChannelControllerNode, IAbstractController>(
                    marb, "IAbstractController", &CChannelControllerNode::GetAbsControllerGUID,
                    &IAbstractMarbDeviceManager::FindControllerByGUID,
                    [marb](IAbstractController* controller) { marb->DestroyAbstractControllerCopy(controller); })},
                &CChannelControllerNode::AttachAbsController, "Channel controller");
}

}  // namespace

void AttachResourceTree(const AttachManagers& managers)
{
    CGroupManager::GroupList groups;
    Foundry::CSingleton<CGroupManager>::Instance()->GetAllGroups(groups);
    for (const CGroupManager::GroupPtr& group : groups)
        AttachGroup(*group, managers);
}

}  // namespace corvane
