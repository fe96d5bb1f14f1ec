// The import run of the page: one node per element row through the
// group-management facade, the codes and texts of each element kind, and the
// notice that says what an import did.
#include "ui/ResourceManage/ImportResource.h"

#include <algorithm>
#include <functional>

#include <QStackedWidget>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/NodeKind.h"
#include "Dataloom/PublicClientController.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Error.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/DatabaseSession/RegionNodeSession.h"
#include "logical/Entity/DatabaseSession/ChannelControllerNodeSession.h"
#include "logical/Entity/DatabaseSession/ACSDoorNodeSession.h"
#include "logical/Entity/RegionNode.h"
#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "logical/PublicInterface/IAbstractACSDoor.h"
#include "logical/PublicInterface/IAbstractAlarmInput.h"
#include "logical/PublicInterface/IAbstractAlarmOutput.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/IAbstractController.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractRegion.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceManager.h"
#include "logical/PublicInterface/IAbstractSkyletChannel.h"
#include "logical/PublicInterface/IAbstractSkyletManager.h"
#include "logical/PublicInterface/IAbstractTransportThirdPartyDeviceManager.h"
#include "logical/PublicInterface/TriggerActionStruct.h"
#include "ui/Public/ClientObjects.h"
#include "ui/ResourceManage/GroupMgrInterface.h"
#include "ui/ResourceManage/ImportGroupResModel.h"
#include "ui/ResourceManage/ImportGroupWidget.h"
#include "ui/ResourceManage/ImportResourceShared.h"
#include "logical/Entity/ImportedLinkage.h"

namespace import_resource_page {

// The client's code for an element no device manager of this page handles.
constexpr std::int32_t kNoDeviceManager = 103;

// A failed element's line: its name, after its device's where the two differ,
// and why it failed.
QString FailureLine(const QModelIndex& element, const Foundry::Error::_ErrorCode& error)
{
    const QString device = element.parent().data(Qt::DisplayRole).toString();
    const QString name = element.data(Qt::DisplayRole).toString();
    QString line = device.isEmpty() || device == name ? name : device + QLatin1Char(' ') + name;
    if (const CPublicClientController* controller = Corvane::PublicController())
        line += QStringLiteral(": ") + controller->GetErrorInfoByCode(error.source, error.code);
    return line;
}

// Keeps the copy that matches and gives every other back.
template <class Copy, class Match, class Destroy>
Copy* TakeMatching(const std::vector<Copy*>& copies, Match match, Destroy destroy)
{
    Copy* found = nullptr;
    for (Copy* copy : copies) {
        if (!found && match(*copy))
            found = copy;
        else
            destroy(copy);
    }
    return found;
}

// The zone of an alarm panel's zone row, by the zone ID the row holds.
corvane::IAbstractRegion* PanelZone(const QModelIndex& zone)
{
    corvane::IAbstractFerrantDeviceManager* panels = Host().GetIAbstractFerrantManager();
    if (!panels)
        return nullptr;
    std::vector<corvane::IAbstractRegion*> zones;
    panels->CreateAbstractZoneCopys(zones, zone.parent().data(CorvaGUIToolkit::DeviceIDRole).toUInt());
    const int id = zone.data(Dataloom::FerrantZoneIDRole).toInt();
    return TakeMatching(
        zones, [id](const corvane::IAbstractRegion& z) { return QString::fromStdString(z.GetRegionGUID()).toInt() == id; },
        [panels](corvane::IAbstractRegion* z) { panels->DestroyAbstractRegionCopy(z); });
}

void GiveBackPanelZone(corvane::IAbstractRegion* zone)
{
    if (corvane::IAbstractFerrantDeviceManager* panels = Host().GetIAbstractFerrantManager())
        panels->DestroyAbstractRegionCopy(zone);
}

// Runs the loop inside one transaction of the entity database: the nodes it
// creates reach the disk in one commit, also when the loop stops early.
template <class Session, class Loop>
void InOneTransaction(Loop loop)
{
    Session::Begin();
    loop();
    Session::Commit();
}

}  // namespace import_resource_page

// The codes and texts of one element kind's import.
struct CImportResource::KindRules
{
    std::int32_t totalLimitCode;
    std::int32_t groupLimitCode;
    std::int32_t duplicateCode;
    // Told for an element whose copy could not be had when nothing said why.
    std::int32_t missingCode;
    const char* totalLimitText;
    const char* groupLimitText;
    const char* allOfDeviceText;
    const char* allSelectedText;
    // The element rows the kind takes, by node kind; empty: every row.
    std::vector<unsigned int> elementKinds;
};

// What one import call counts; nothing survives the call.
struct CImportResource::ImportRun
{
    enum Outcome
    {
        Created,
        Refused,
        NoElement,
    };

    unsigned long created = 0;
    int duplicates = 0;
    // One line per element not imported: its name and why.
    QStringList failed;
    QString limitText;
};

namespace import_resource_page {

using Rules = CImportResource::KindRules;

const Rules kChannelRules{
    201,
    212,
    204,
    115,
    QT_TRANSLATE_NOOP("CImportResource", "Already has maximum cameras."),
    QT_TRANSLATE_NOOP("CImportResource", "This group has maximum cameras."),
    QT_TRANSLATE_NOOP("CImportResource", "All channel(s) of this device are already existed in the group."),
    QT_TRANSLATE_NOOP("CImportResource", "The selected channel(s) are already existed in the group."),
    {Dataloom::ChannelNode}};
const Rules kAlarmInputRules{
    202,
    213,
    205,
    208,
    QT_TRANSLATE_NOOP("CImportResource", "Already has maximum alarm inputs."),
    QT_TRANSLATE_NOOP("CImportResource", "This group has maximum alarm inputs."),
    QT_TRANSLATE_NOOP("CImportResource", "All alarm input(s) of this device are already existed in the group."),
    QT_TRANSLATE_NOOP("CImportResource", "The selected alarm input(s) are already existed in the group."),
    {Dataloom::DeviceAlarmInputNode, Dataloom::ACSAlarmInputNode, Dataloom::ACSAlarmInputNodeAlias}};
const Rules kAlarmOutputRules{
    224,
    225,
    226,
    227,
    QT_TRANSLATE_NOOP("CImportResource", "Already has maximum alarm outputs."),
    QT_TRANSLATE_NOOP("CImportResource", "This group has maximum alarm outputs."),
    QT_TRANSLATE_NOOP("CImportResource", "All alarm output(s) of this device are already existed in the group."),
    QT_TRANSLATE_NOOP("CImportResource", "The selected alarm output(s) are already existed in the group."),
    {Dataloom::DeviceAlarmOutputNode}};
const Rules kRegionRules{
    216,
    217,
    218,
    219,
    QT_TRANSLATE_NOOP("CImportResource", "Already has maximum regions."),
    QT_TRANSLATE_NOOP("CImportResource", "This group has maximum alarm regions."),
    QT_TRANSLATE_NOOP("CImportResource", "All region(s) of this device are already existed in the group."),
    QT_TRANSLATE_NOOP("CImportResource", "The selected region(s) are already existed in the group."),
    {Dataloom::ZoneNode}};
const Rules kDoorRules{
    220,
    221,
    222,
    223,
    QT_TRANSLATE_NOOP("CImportResource", "Already has maximum doors."),
    QT_TRANSLATE_NOOP("CImportResource", "This group has maximum doors."),
    QT_TRANSLATE_NOOP("CImportResource", "All door(s) of this device are already existed in the group."),
    QT_TRANSLATE_NOOP("CImportResource", "The selected door(s) are already existed in the group."),
    {Dataloom::ACSDoorNode}};
const Rules kControllerRules{
    224,
    225,
    226,
    227,
    QT_TRANSLATE_NOOP("CImportResource", "Already has maximum controllers."),
    QT_TRANSLATE_NOOP("CImportResource", "This group has maximum controllers."),
    QT_TRANSLATE_NOOP("CImportResource", "All controller(s) of this device are already existed in the group."),
    QT_TRANSLATE_NOOP("CImportResource", "The selected controller(s) are already existed in the group."),
    {Dataloom::ACSControllerNode}};

// The element of a maker's device row, found among the device's copies by a
// key read from the element row.
template <class Copy, class List, class KeyOf, class Destroy>
Copy* MarbElement(const QModelIndex& device, const std::string& key, List list, KeyOf keyOf, Destroy destroy)
{
    corvane::IAbstractMarbDeviceManager* marb = Host().GetIAbstractMarbDeviceManager();
    const std::string guid = Utf8(device.data(CorvaGUIToolkit::DeviceGUIDRole));
    if (!marb || key.empty() || guid.empty())
        return nullptr;
    std::vector<Copy*> copies;
    list(*marb, copies, guid);
    return TakeMatching(
        copies, [&](const Copy& copy) { return keyOf(copy) == key; }, [&](Copy* copy) { destroy(*marb, copy); });
}

}  // namespace import_resource_page

void CImportResource::ImportToGroup(const QList<QModelIndex>& listed, unsigned int groupId, unsigned long position)
{
    if (listed.isEmpty())
        return;
    // Rows of other kinds under a device (an access controller's doors among
    // channels, say) are no elements of this kind.
    const std::vector<unsigned int>& kinds = RulesOf(m_eResourceType).elementKinds;
    QList<QModelIndex> indexes;
    for (const QModelIndex& row : listed) {
        if (kinds.empty() || std::find(kinds.begin(), kinds.end(), irp::NodeKindOf(row)) != kinds.end())
            indexes.append(row);
    }
    if (indexes.isEmpty()) {
        irp::Information().ShowInformationAtScreenRightBottom(tr("There is no resource to be imported."), this, false,
                                                              false, false);
        return;
    }
    switch (m_eResourceType) {
        case EncodeChannel:
        case ThirdPartyChannel:
            ImportEncodeChannelsToGroup(indexes, groupId, position);
            break;
        case AlarmInput:
            ImportAlarmInputToGroup(indexes, groupId, position);
            break;
        case AlarmOutput:
            ImportAlarmOutputToGroup(indexes, groupId, position);
            break;
        case RegionInput:
            ImportRegionInputToGroup(indexes, groupId, position);
            break;
        case Door:
            ImportDoorToGroup(indexes, groupId, position);
            break;
        case ChannelController:
            ImportChannelControllerToGroup(indexes, groupId, position);
            break;
        default:
            return;
    }
    if (!m_bItemImport)
        return;
    Corvane::CImportGroupResModel* model = GroupModelOf(m_eResourceType);
    const QModelIndexList found = model->match(model->index(0, 0), irp::kGroupIDRole, groupId, 1, Qt::MatchExactly);
    if (!found.isEmpty())
        m_pImportGroupWidget->SetCurrentGroupViewIndex(found.first());
}

// One node per element row, in order, at the position and after it. An
// element whose copy cannot be had is named among the failed: an import
// never says it succeeded for something it did not import.
template <class Create>
void CImportResource::RunImport(const QList<QModelIndex>& indexes, unsigned long position, const KindRules& rules,
                                Create create, ImportRun& run)
{
    for (int i = 0; i < indexes.size(); ++i) {
        const QModelIndex& element = indexes[i];
        const unsigned long at = position == irp::kAppend ? irp::kAppend : position + run.created;
        // A device manager that has no copy may leave no error of its own.
        Foundry::Error::SetLastError({});
        const ImportRun::Outcome outcome = create(element, at);
        if (outcome == ImportRun::Created) {
            ++run.created;
            continue;
        }
        Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
        if (outcome == ImportRun::NoElement) {
            if (error == Foundry::Error::_ErrorCode{})
                error.code = rules.missingCode;
            run.failed << irp::FailureLine(element, error);
            continue;
        }
        if (error.source == 0 && error.code == rules.duplicateCode) {
            ++run.duplicates;
            continue;
        }
        run.failed << irp::FailureLine(element, error);
        if (error.source != 0 || (error.code != rules.totalLimitCode && error.code != rules.groupLimitCode))
            continue;
        run.limitText = irp::Tr(error.code == rules.totalLimitCode ? rules.totalLimitText : rules.groupLimitText);
        for (int rest = i + 1; rest < indexes.size(); ++rest)
            run.failed << irp::FailureLine(indexes[rest], error);
        return;
    }
}

void CImportResource::Report(const ImportRun& run, const KindRules& rules, int count, QWidget* failureWindow)
{
    if (!run.failed.isEmpty()) {
        QString text = tr("Import failed!") + QLatin1Char(' ') + run.limitText + QLatin1Char(' ') + tr("Failed list:") +
                       QLatin1Char('\n');
        for (const QString& name : run.failed)
            text += name + QLatin1Char('\n');
        irp::Information().ShowInfoAtRightBottomANDAddEvent(text, failureWindow ? failureWindow : NoticeWindow());
        return;
    }
    QString text = tr("Import succeed!");
    if (run.duplicates == count)
        text = irp::Tr(m_bItemImport ? rules.allOfDeviceText : rules.allSelectedText);
    irp::Information().ShowInformationAtScreenRightBottom(text, NoticeWindow(), false, false, false);
}

const CImportResource::KindRules& CImportResource::RulesOf(ResourceType type)
{
    switch (type) {
        case AlarmInput:
            return irp::kAlarmInputRules;
        case AlarmOutput:
            return irp::kAlarmOutputRules;
        case RegionInput:
            return irp::kRegionRules;
        case Door:
            return irp::kDoorRules;
        case ChannelController:
            return irp::kControllerRules;
        default:
            return irp::kChannelRules;
    }
}

void CImportResource::ImportEncodeChannelsToGroup(const QList<QModelIndex>& indexes, unsigned int groupId,
                                                  unsigned long position)
{
    ImportRun run;
    std::vector<CGroupMgrInterface::CameraPtr> cameras;
    corvane::IAbstractMarbDeviceManager* marb = irp::Host().GetIAbstractMarbDeviceManager();
    corvane::IAbstractTransportThirdPartyDeviceManager* transport =
        irp::Host().GetIAbstractTransportThirdPartyDeviceManager();
    corvane::IAbstractSkyletManager* skylet = irp::Host().GetIAbstractSkyletManager();
    auto create = [&](const QModelIndex& element, unsigned long at) {
        const QModelIndex device = element.parent();
        corvane::IAbstractChannel* copy = nullptr;
        std::function<void(corvane::IAbstractChannel*)> giveBack;
        if (irp::NodeKindOf(device) == Dataloom::TransportDeviceNode && transport) {
            std::vector<corvane::IAbstractChannel*> channels;
            transport->CreateAbstractChannelCopys(channels, device.data(CorvaGUIToolkit::DeviceIDRole).toUInt());
            const int number = element.data(Dataloom::ChannelNoRole).toInt();
            giveBack = [transport](corvane::IAbstractChannel* c) { transport->DestroyAbstractChannelCopy(c); };
            copy = irp::TakeMatching(
                channels, [number](const corvane::IAbstractChannel& c) { return c.GetChannelNo() == number; },
                giveBack);
        } else if (irp::NodeKindOf(device) != Dataloom::SkyletDeviceNode && marb) {
            const std::string guid = irp::Utf8(element.data(Dataloom::ChannelGUIDRole));
            copy = guid.empty() ? nullptr : marb->CreateAbstractChannelCopy(guid);
            giveBack = [marb](corvane::IAbstractChannel* c) { marb->DestroyAbstractChannelCopy(c); };
        } else if (irp::NodeKindOf(device) == Dataloom::SkyletDeviceNode && skylet) {
            std::vector<corvane::IAbstractSkyletChannel*> channels;
            skylet->CreateAbstractSkyletChannelCopys(channels, device.data(CorvaGUIToolkit::DeviceIDRole).toUInt());
            const int number = element.data(Dataloom::ChannelNoRole).toInt();
            giveBack = [skylet](corvane::IAbstractChannel* c) {
                skylet->DestroyAbstractSkyletChannelCopy(static_cast<corvane::IAbstractSkyletChannel*>(c));
            };
            copy = irp::TakeMatching(
                channels, [number](const corvane::IAbstractSkyletChannel& c) { return c.GetChannelNo() == number; },
                [skylet](corvane::IAbstractSkyletChannel* c) { skylet->DestroyAbstractSkyletChannelCopy(c); });
        } else {
            Foundry::Error::SetLastError({Foundry::Error::kSourceClient, irp::kNoDeviceManager});
        }
        if (!copy)
            return ImportRun::NoElement;
        if (CGroupMgrInterface::CameraPtr camera = m_pGroupMgrInterface->CreateCamera(copy, groupId, at)) {
            cameras.push_back(camera);
            return ImportRun::Created;
        }
        const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
        giveBack(copy);
        Foundry::Error::SetLastError(error);
        return ImportRun::Refused;
    };
    RunImport(indexes, position, irp::kChannelRules, create, run);
    for (const CGroupMgrInterface::CameraPtr& camera : cameras) {
        SetImportedCameraLinkage(*camera, static_cast<std::int32_t>(camera->GetID()));
    }
    Report(run, irp::kChannelRules, indexes.size());
    if (run.failed.isEmpty() && m_pStackWidget->currentIndex() == 0 && indexes.size() == 1)
        emit SignalImportOneSucceed();
}

namespace import_resource_page {

// Creates the node of a copy through the facade; a refused copy goes back to
// its manager with the refusal kept as the last error.
template <class Copy, class Node, class MakeNode, class GiveBack>
CImportResource::ImportRun::Outcome CreateFromCopy(Copy* copy, MakeNode make, GiveBack giveBack,
                                                   std::vector<Node>& created)
{
    if (!copy)
        return CImportResource::ImportRun::NoElement;
    if (Node node = make(copy)) {
        created.push_back(node);
        return CImportResource::ImportRun::Created;
    }
    const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
    giveBack(copy);
    Foundry::Error::SetLastError(error);
    return CImportResource::ImportRun::Refused;
}

}  // namespace import_resource_page

void CImportResource::ImportAlarmInputToGroup(const QList<QModelIndex>& indexes, unsigned int groupId,
                                              unsigned long position)
{
    ImportRun run;
    std::vector<CGroupMgrInterface::AlarmInputPtr> inputs;
    auto create = [&](const QModelIndex& element, unsigned long at) {
        QVariant key = element.data(Dataloom::DeviceAlarmInputGUIDRole);
        if (Dataloom::IsACSAlarmInputNode(irp::NodeKindOf(element)))
            key = element.data(Dataloom::ACSAlarmInputIDRole);
        auto giveBack = [](corvane::IAbstractMarbDeviceManager& m, corvane::IAbstractAlarmInput* c) {
            m.DestroyAbstractAlarmInputCopy(c);
        };
        corvane::IAbstractAlarmInput* copy = irp::MarbElement<corvane::IAbstractAlarmInput>(
            element.parent(), irp::Utf8(key),
            [](corvane::IAbstractMarbDeviceManager& m, auto& copies, const std::string& guid) {
                m.CreateAbstractAlarmInputCopys(copies, guid);
            },
            [](const corvane::IAbstractAlarmInput& c) { return c.GetAlarmInputGUID(); }, giveBack);
        return irp::CreateFromCopy(
            copy,
            [&](corvane::IAbstractAlarmInput* c) { return m_pGroupMgrInterface->CreateAlarmInput(c, groupId, at); },
            [&](corvane::IAbstractAlarmInput* c) { giveBack(*irp::Host().GetIAbstractMarbDeviceManager(), c); },
            inputs);
    };
    RunImport(indexes, position, irp::kAlarmInputRules, create, run);
    for (const CGroupMgrInterface::AlarmInputPtr& input : inputs)
        SetImportedAlarmInputLinkage(*input);
    Report(run, irp::kAlarmInputRules, indexes.size());
}

void CImportResource::ImportAlarmOutputToGroup(const QList<QModelIndex>& indexes, unsigned int groupId,
                                               unsigned long position)
{
    ImportRun run;
    std::vector<CGroupMgrInterface::AlarmOutputPtr> outputs;
    auto create = [&](const QModelIndex& element, unsigned long at) {
        auto giveBack = [](corvane::IAbstractMarbDeviceManager& m, corvane::IAbstractAlarmOutput* c) {
            m.DestroyAbstractAlarmOutputCopy(c);
        };
        corvane::IAbstractAlarmOutput* copy = irp::MarbElement<corvane::IAbstractAlarmOutput>(
            element.parent(), irp::Utf8(element.data(Dataloom::DeviceAlarmOutputGUIDRole)),
            [](corvane::IAbstractMarbDeviceManager& m, auto& copies, const std::string& guid) {
                m.CreateAbstractAlarmOutputCopys(copies, guid, 0);
            },
            [](const corvane::IAbstractAlarmOutput& c) { return c.GetAlarmOutputGUID(); }, giveBack);
        return irp::CreateFromCopy(
            copy,
            [&](corvane::IAbstractAlarmOutput* c) { return m_pGroupMgrInterface->CreateAlarmOutput(c, groupId, at); },
            [&](corvane::IAbstractAlarmOutput* c) { giveBack(*irp::Host().GetIAbstractMarbDeviceManager(), c); },
            outputs);
    };
    RunImport(indexes, position, irp::kAlarmOutputRules, create, run);
    Report(run, irp::kAlarmOutputRules, indexes.size());
}

void CImportResource::ImportRegionInputToGroup(const QList<QModelIndex>& indexes, unsigned int groupId,
                                               unsigned long position)
{
    ImportRun run;
    std::vector<CGroupMgrInterface::RegionPtr> regions;
    auto create = [&](const QModelIndex& element, unsigned long at) {
        auto giveBack = [](corvane::IAbstractMarbDeviceManager& m, corvane::IAbstractRegion* c) {
            m.DestroyAbstractRegionCopy(c);
        };
        const auto make = [&](corvane::IAbstractRegion* c) {
            return m_pGroupMgrInterface->CreateRegion(c, groupId, at);
        };
        if (irp::NodeKindOf(element.parent()) == Dataloom::FerrantDeviceNode)
            return irp::CreateFromCopy(irp::PanelZone(element), make, irp::GiveBackPanelZone, regions);
        corvane::IAbstractRegion* copy = irp::MarbElement<corvane::IAbstractRegion>(
            element.parent(), irp::Utf8(element.data(Dataloom::ACSZoneIDRole)),
            [](corvane::IAbstractMarbDeviceManager& m, auto& copies, const std::string& guid) {
                m.CreateAbstractRegionCopys(copies, guid);
            },
            [](const corvane::IAbstractRegion& c) { return c.GetRegionGUID(); }, giveBack);
        return irp::CreateFromCopy(
            copy, make, [&](corvane::IAbstractRegion* c) { giveBack(*irp::Host().GetIAbstractMarbDeviceManager(), c); },
            regions);
    };
    irp::InOneTransaction<corvane::RegionNodeSession>(
        [&] { RunImport(indexes, position, irp::kRegionRules, create, run); });
    for (const CGroupMgrInterface::RegionPtr& region : regions) {
        corvane::TriggerMultiCameraActionStruct action;
        action.AudioWarning = action.EmailLinkage = action.MapAlarm = action.AlarmAutoPreview = action.MonitorWarning =
            true;
        action.AlarmSoundID = 6;
        region->SetEvent(corvane::Event::EventType(400), action);
    }
    Report(run, irp::kRegionRules, indexes.size(), parentWidget());
}

void CImportResource::ImportDoorToGroup(const QList<QModelIndex>& indexes, unsigned int groupId, unsigned long position)
{
    ImportRun run;
    std::vector<CGroupMgrInterface::DoorPtr> doors;
    auto create = [&](const QModelIndex& element, unsigned long at) {
        auto giveBack = [](corvane::IAbstractMarbDeviceManager& m, corvane::IAbstractACSDoor* c) {
            m.DestroyAbstractACSDoorCopy(c);
        };
        corvane::IAbstractACSDoor* copy = irp::MarbElement<corvane::IAbstractACSDoor>(
            element.parent(), irp::Utf8(element.data(Dataloom::ACSDoorIDRole)),
            [](corvane::IAbstractMarbDeviceManager& m, auto& copies, const std::string& guid) {
                m.CreateAbstractACSDoorCopys(copies, guid, 0);
            },
            [](const corvane::IAbstractACSDoor& c) { return c.GetDoorGUID(); }, giveBack);
        return irp::CreateFromCopy(
            copy, [&](corvane::IAbstractACSDoor* c) { return m_pGroupMgrInterface->CreateACSDoor(c, groupId, at); },
            [&](corvane::IAbstractACSDoor* c) { giveBack(*irp::Host().GetIAbstractMarbDeviceManager(), c); }, doors);
    };
    irp::InOneTransaction<corvane::ACSDoorNodeSession>(
        [&] { RunImport(indexes, position, irp::kDoorRules, create, run); });
    Report(run, irp::kDoorRules, indexes.size(), parentWidget());
}

void CImportResource::ImportChannelControllerToGroup(const QList<QModelIndex>& indexes, unsigned int groupId,
                                                     unsigned long position)
{
    ImportRun run;
    std::vector<CGroupMgrInterface::ChannelControllerPtr> controllers;
    auto create = [&](const QModelIndex& element, unsigned long at) {
        auto giveBack = [](corvane::IAbstractMarbDeviceManager& m, corvane::IAbstractController* c) {
            m.DestroyAbstractControllerCopy(c);
        };
        corvane::IAbstractController* copy = irp::MarbElement<corvane::IAbstractController>(
            element.parent(), irp::Utf8(element.data(Dataloom::ACSControllerIDRole)),
            [](corvane::IAbstractMarbDeviceManager& m, auto& copies, const std::string& guid) {
                m.CreateAbstractControllerCopys(copies, guid);
            },
            [](const corvane::IAbstractController& c) { return c.GetControllerGUID(); }, giveBack);
        return irp::CreateFromCopy(
            copy,
            [&](corvane::IAbstractController* c) { return m_pGroupMgrInterface->CreateChannelController(c, groupId, at); },
            [&](corvane::IAbstractController* c) { giveBack(*irp::Host().GetIAbstractMarbDeviceManager(), c); },
            controllers);
    };
    irp::InOneTransaction<corvane::ChannelControllerNodeSession>(
        [&] { RunImport(indexes, position, irp::kControllerRules, create, run); });
    Report(run, irp::kControllerRules, indexes.size(), parentWidget());
}
