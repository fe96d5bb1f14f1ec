#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "logical/Entity/DatabaseSession/AlarmOutputNodeSession.h"
#include "logical/Entity/ElementNode.h"
#include "logical/Entity/IAlarmOutputObserver.h"
#include "logical/PublicInterface/AlarmOutputStruct.h"
#include "logical/PublicInterface/IAbstractAlarmOutput.h"
#include "logical/PublicInterface/IAbstractAlarmOutputObserver.h"

namespace corvane {

class IAbstractMarbDeviceManager;

// What makes an element node an alarm-output node.
struct AlarmOutputNodeTraits
{
    using Element = IAbstractAlarmOutput;
    using ElementObserver = IAbstractAlarmOutputObserver;
    using NodeObserver = IAlarmOutputObserver;
    using Session = AlarmOutputNodeSession;
    using Record = AlarmOutputStruct;
    using Online = ElementStateRule::Online;

    static constexpr const char* kKindName = "alarm-output";
    static constexpr auto kUpdateNode = &IAlarmOutputObserver::UpdateAlarmOutputNodeState;
    static constexpr bool kCachesOnline = true;
    static constexpr std::int32_t kNameChangedKind = IAlarmOutputObserver::kNameChanged;
    static constexpr std::array<ElementStateRule, 5> kStateRules = {{
        {1, Online::kSet, IAlarmOutputObserver::kOnline},
        {2, Online::kClear, IAlarmOutputObserver::kOffline},
        {4, Online::kKeep, IAlarmOutputObserver::kElementKind4},
        {5, Online::kKeep, IAlarmOutputObserver::kElementKind5},
        {1000, Online::kClear, IAlarmOutputObserver::kRemoved},
    }};

    static std::string GUIDOf(const Element& element);
    static std::string NameOf(const Element& element);
    static std::int32_t NumberOf(const Element& element);
    static bool GiveBack(IAbstractMarbDeviceManager& manager, const Element* element);
};

// An alarm output of a device, which the client can switch on and off; one
// row of table AlarmOutputNode.
class CAlarmOutputNode : public CElementNode<CAlarmOutputNode, AlarmOutputNodeTraits>
{
public:
    // From an element the maker-device manager has just handed out.
    CAlarmOutputNode(std::uint32_t id, const std::string& name, IHostGroup* group, IAbstractAlarmOutput* element,
                     std::uint64_t sequence);
    // From a stored row; AttachAbsAlarmOutput attaches the element later.
    CAlarmOutputNode(std::uint32_t id, const std::string& name, IHostGroup* group, std::uint32_t absAlarmOutputID,
                     const std::string& alarmOutputGUID, const std::string& pluginID, std::uint64_t sequence);
    ~CAlarmOutputNode() override;

    std::uint32_t GetAlarmOutputID() const { return GetID(); }
    std::string GetAlarmOutputName() const { return Name(); }
    std::int32_t GetAbsAlarmOutputID() const { return AbsID(); }
    std::string GetAbsAlarmOutputGUID() const { return GUID(); }
    std::int32_t GetAlarmOutputNo() const { return Number(); }
    IAbstractAlarmOutput* GetAbstractAlarmOutput() const { return AttachedElement(); }
    bool MatchAbstractAlarmOutput(const IAbstractAlarmOutput* element) const { return Match(element); }
    // Fails with error 3 while an element is attached.
    bool AttachAbsAlarmOutput(IAbstractAlarmOutput* element) { return Attach(element); }

    using CElementNode::GetEvent;
    using CElementNode::SetEvent;
    // False without an element.
    bool IsOpened() const;
    bool SetOpened(bool on);

    void UpdateAlarmOutputState(const IAbstractAlarmOutputObserver::Param& param) override;
};

}  // namespace corvane
