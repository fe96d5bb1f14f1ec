#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DatabaseSession/ACSDoorNodeSession.h"
#include "logical/Entity/DatabaseSession/AlarmOutputNodeSession.h"
#include "logical/Entity/DatabaseSession/ChannelControllerNodeSession.h"
#include "logical/Entity/DoorNode.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"

namespace corvane::test {

inline const char* const kElementPluginID = "plugin.marb";

// A plug-in element whose device answers differ from a node's no-element
// answers. It calls its observers as a plug-in thread would, holding its list
// so that no call follows UnregisterObserver.
template <class Interface, class Observer>
class CTestElement : public Interface
{
public:
    using UpdateMethod = void (Observer::*)(const typename Observer::Param&);

    CTestElement(UpdateMethod update, std::string guid, std::string pluginID)
        : m_update(update), m_strGUID(std::move(guid)), m_strPluginID(std::move(pluginID))
    {
    }

    std::string GetPluginID() const override { return m_strPluginID; }
    std::int32_t GetDeviceID() const override { return 41; }
    std::int32_t GetUserID() const override { return 7; }
    std::string GetDeviceName() const override { return "Gate NVR"; }
    Device::DeviceCategory GetDeviceCategoty() const override { return Device::EncodeDevice; }
    std::int32_t GetCompanyType() const override { return 5; }
    LoginParam GetLoginParam() const override
    {
        LoginParam param;
        param.Address = "10.0.0.9";
        param.ExtInt = 9;
        return param;
    }
    std::int32_t GetDeviceType() const override { return 30; }
    std::uint8_t GetCharEncodeType() const override { return 2; }
    std::string GetSN() const override { return "SN-0042"; }
    std::string GetIPAddress() const override { return "10.0.0.9"; }
    std::uint16_t GetPort() const override { return 8000; }
    std::int32_t GetStartAChanNo() const override { return 33; }
    std::uint8_t GetMultiStreamProto() const override { return 3; }
    std::uint8_t GetSupport2() const override { return 4; }
    std::string GetSoftwareVersion() const override { return "V5.1"; }
    std::string GetDeviceGUID() const override { return "device-guid"; }

    void RegisterObserver(Observer* observer) override
    {
        std::lock_guard<std::mutex> lock(m_observerMutex);
        m_observers.push_back(observer);
        ++m_nRegistrations;
    }
    void UnregisterObserver(Observer* observer) override
    {
        std::lock_guard<std::mutex> lock(m_observerMutex);
        m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
        ++m_nUnregistrations;
    }

    void Fire(std::int32_t kind)
    {
        typename Observer::Param param;
        param.kind = kind;
        std::lock_guard<std::mutex> lock(m_observerMutex);
        for (Observer* observer : m_observers)
            (observer->*m_update)(param);
    }

    int Registrations() const
    {
        std::lock_guard<std::mutex> lock(m_observerMutex);
        return m_nRegistrations;
    }
    int Unregistrations() const
    {
        std::lock_guard<std::mutex> lock(m_observerMutex);
        return m_nUnregistrations;
    }

    const std::string& GUID() const { return m_strGUID; }
    std::string ElementName() const
    {
        std::lock_guard<std::mutex> lock(m_nameMutex);
        return m_strName;
    }
    void Rename(std::string name)
    {
        std::lock_guard<std::mutex> lock(m_nameMutex);
        m_strName = std::move(name);
    }
    static constexpr std::int32_t kNumber = 6;

    std::atomic<bool> m_bOnline{true};

private:
    const UpdateMethod m_update;
    const std::string m_strGUID;
    const std::string m_strPluginID;
    mutable std::mutex m_nameMutex;
    std::string m_strName = "Relay";
    mutable std::mutex m_observerMutex;
    std::vector<Observer*> m_observers;
    int m_nRegistrations = 0;
    int m_nUnregistrations = 0;
};

// What the event-linkage operations passed on; the record itself is only
// passed through, so its address is what a test compares.
struct EventCall
{
    const void* action = nullptr;
    std::int32_t type = -1;
};

template <class Interface, class Observer>
class CTestLinkedElement : public CTestElement<Interface, Observer>
{
public:
    using CTestElement<Interface, Observer>::CTestElement;

    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const override
    {
        m_lastGet = {&action, type};
        return m_bEventResult;
    }
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action) override
    {
        m_lastSet = {&action, type};
        return m_bEventResult;
    }
    bool IsOnline() const override { return this->m_bOnline; }

    bool m_bEventResult = true;
    mutable EventCall m_lastGet;
    EventCall m_lastSet;
};

class CTestAlarmOutput : public CTestLinkedElement<IAbstractAlarmOutput, IAbstractAlarmOutputObserver>
{
public:
    explicit CTestAlarmOutput(std::string guid = "output-guid", std::string pluginID = kElementPluginID)
        : CTestLinkedElement(&IAbstractAlarmOutputObserver::UpdateAlarmOutputState, std::move(guid),
                             std::move(pluginID))
    {
    }
    std::string GetAlarmOutputGUID() const override { return GUID(); }
    std::string GetAlarmOutputName() const override { return ElementName(); }
    std::int32_t GetAlarmOutputNo() const override { return kNumber; }
    AbstractAlarmOutputStruct ToAbstractStruct() const override { return {}; }
    bool IsOpened() const override { return m_bOpened; }
    bool SetOpened(bool on) override
    {
        m_bOpened = on;
        return m_bSetOpenedResult;
    }

    bool m_bOpened = false;
    bool m_bSetOpenedResult = true;
};

class CTestDoor : public CTestLinkedElement<IAbstractACSDoor, IACSDoorObserver>
{
public:
    explicit CTestDoor(std::string guid = "door-guid", std::string pluginID = kElementPluginID)
        : CTestLinkedElement(&IACSDoorObserver::UpdateACSDoorState, std::move(guid), std::move(pluginID))
    {
    }
    std::string GetDoorGUID() const override { return GUID(); }
    std::string GetDoorName() const override { return ElementName(); }
    std::int32_t GetDoorNo() const override { return kNumber; }
    AbstractACSDoorStruct ToAbstractStruct() const override { return {}; }
    void SetDoorVisible(bool visible) override { m_visibleCalls.push_back(visible); }

    std::vector<bool> m_visibleCalls;
};

class CTestController : public CTestElement<IAbstractController, IAbstractControllerObserver>
{
public:
    explicit CTestController(std::string guid = "controller-guid", std::string pluginID = kElementPluginID)
        : CTestElement(&IAbstractControllerObserver::UpdateControllerState, std::move(guid), std::move(pluginID))
    {
    }
    std::string GetControllerGUID() const override { return GUID(); }
    std::string GetControllerName() const override { return ElementName(); }
    std::int32_t GetControllerNo() const override { return kNumber; }
    AbstractControllerStruct ToAbstractStruct() const override { return {}; }
};

// A maker-device manager that counts the copies given back to it, by copy,
// with the operation that took each.
class CCountingMarbDeviceManager : public IAbstractMarbDeviceManager
{
public:
    int GetManagerType() const override { return DeviceManager::MarbDevice; }
    std::string GetPluginID() const override { return kElementPluginID; }

    bool DestroyAbstractAlarmOutputCopy(const IAbstractAlarmOutput* copy) override
    {
        return Take("DestroyAbstractAlarmOutputCopy", copy);
    }
    bool DestroyAbstractACSDoorCopy(const IAbstractACSDoor* copy) override
    {
        return Take("DestroyAbstractACSDoorCopy", copy);
    }
    bool DestroyAbstractControllerCopy(const IAbstractController* copy) override
    {
        return Take("DestroyAbstractControllerCopy", copy);
    }

    // The operations that took this copy back, in order.
    std::vector<std::string> GivenBack(const void* copy) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_givenBack.find(copy);
        return found == m_givenBack.end() ? std::vector<std::string>() : found->second;
    }

    // Nothing else is asked of it here.
    bool CreateAbstractChannelCopys(std::vector<IAbstractChannel*>&, const std::string&) override { return false; }
    bool CreateAbstractChannelCopysEx(std::vector<IAbstractChannel*>&, const std::string&) override { return false; }
    bool CreateAbstractAlarmInputCopys(std::vector<IAbstractAlarmInput*>&, const std::string&) override
    {
        return false;
    }
    bool CreateAbstractACSDoorCopys(std::vector<IAbstractACSDoor*>&, const std::string&, int) override { return false; }
    bool CreateAbstractControllerCopys(std::vector<IAbstractController*>&, const std::string&) override
    {
        return false;
    }
    bool CreateAbstractRegionCopys(std::vector<IAbstractRegion*>&, const std::string&) override { return false; }
    bool CreateAbstractAlarmOutputCopys(std::vector<IAbstractAlarmOutput*>&, const std::string&, int) override
    {
        return false;
    }
    bool GetAbstractDeviceStruct(AbstractMarbDeviceStruct&, int) override { return false; }
    bool GetAbstractDeviceStructByDeviceGUID(AbstractMarbDeviceStruct&, const std::string&) override { return false; }
    bool GetAbstractChannelStruct(AbstractChannelStruct&, unsigned int, int) override { return false; }
    bool GetAbstractChannelStructs(std::vector<AbstractChannelStruct>&, int) override { return false; }
    bool GetAbstractChannelStructs(std::vector<AbstractChannelStruct>&, const std::string&) override { return false; }
    IAbstractMarbDevice* CreateAbstractMarbDeviceCopy(const std::string&) override { return nullptr; }
    void DestroyAbstractMarbDeviceCopy(IAbstractMarbDevice*) override {}
    IAbstractChannel* CreateAbstractChannelCopy(const std::string&) override { return nullptr; }
    bool DestroyAbstractChannelCopy(const IAbstractChannel*) override { return false; }
    bool DestroyAbstractAlarmInputCopy(const IAbstractAlarmInput*) override { return false; }
    bool DestroyAbstractDecodeOutputCopy(const IAbstractDecodeOutput*) override { return false; }
    bool DestroyAbstractRegionCopy(IAbstractRegion*) override { return false; }
    bool GetAbstractAlarmInputStruct(AbstractAlarmInputStruct&, unsigned int, int) override { return false; }
    bool GetAllAbstractAlarmInputStructs(std::vector<AbstractAlarmInputStruct>&, int) override { return false; }
    bool GetAbstractWirelessAlarmInputStructs(std::vector<AbstractAlarmInputStruct>&, int) override { return false; }
    bool GetAbstractHelpAlarmInputStruct(AbstractAlarmInputStruct&, int) override { return false; }
    bool GetAbstractDecodeOutputStruct(AbstractDecodeOutputStruct&, unsigned int, int) override { return false; }
    bool GetAbstractDecodeOutputStructs(std::vector<AbstractDecodeOutputStruct>&, int) override { return false; }
    bool GetAbstractRegionStruct(AbstractRegionStruct&, unsigned int, int) override { return false; }

private:
    bool Take(const char* operation, const void* copy)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_givenBack[copy].push_back(operation);
        return true;
    }

    mutable std::mutex m_mutex;
    std::map<const void*, std::vector<std::string>> m_givenBack;
};

// Records what a node told its observers, from the notify loop.
template <class Observer>
class CRecordingNodeObserver : public Observer
{
public:
    using Param = typename Observer::Param;

    void Record(const Param& param)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_params.push_back(param);
    }
    std::vector<Param> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_params, {});
    }

private:
    std::mutex m_mutex;
    std::vector<Param> m_params;
};

class CAlarmOutputRecorder : public CRecordingNodeObserver<IAlarmOutputObserver>
{
public:
    void UpdateAlarmOutputNodeState(const Param& param) override { Record(param); }
};

class CDoorRecorder : public CRecordingNodeObserver<IDoorObserver>
{
public:
    void UpdateDoorNodeState(const Param& param) override { Record(param); }
};

class CChannelControllerRecorder : public CRecordingNodeObserver<IChannelControllerObserver>
{
public:
    void UpdateChannelControllerNodeState(const Param& param) override { Record(param); }
};

}  // namespace corvane::test
