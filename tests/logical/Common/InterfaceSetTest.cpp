#include "logical/Common/InterfaceSet.h"

#include "logical/PublicInterface/AbstractACSCardReaderStruct.h"
#include "logical/PublicInterface/AbstractACSDoorStruct.h"
#include "logical/PublicInterface/AbstractAlarmInputStruct.h"
#include "logical/PublicInterface/AbstractChannelStruct.h"
#include "logical/PublicInterface/AbstractDecodeOutputStruct.h"
#include "logical/PublicInterface/AbstractDeviceStruct.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/AbstractRegionStruct.h"
#include "logical/PublicInterface/AbstractSkyletChannelStruct.h"
#include "logical/PublicInterface/AbstractSkyletStruct.h"
#include "logical/PublicInterface/IAbstractACSDoor.h"
#include "logical/PublicInterface/IAbstractAlarmInput.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/IAbstractDecodeOutput.h"
#include "logical/PublicInterface/IAbstractEventManager.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceManager.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractRegion.h"
#include "logical/PublicInterface/IAbstractSkyletManager.h"
#include "logical/PublicInterface/IAbstractTransportThirdPartyDeviceManager.h"
#include "logical/PublicInterface/IAbstractUpgradeServerManager.h"
#include "logical/PublicInterface/INetworkDataHub.h"

#include <gtest/gtest.h>

#include "RecordingNetworkDataHub.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace interface_set_test {

using namespace corvane;

// The one maker device of the test site, and the cloud device and alarm panel.
const std::string kDeviceGUID = "dev-1";
const int kUserID = 7;
const std::string kDeviceName = "Lobby NVR";
const std::string kChannelGUID = "ch-1";
const unsigned int kSkyletDeviceID = 42;
const std::string kSkyletSN = "SN-1";
const unsigned int kSkyletChannelID = 101;
const unsigned int kPanelID = 5;

CInterfaceSet& Registry()
{
    return *Foundry::CSingleton<CInterfaceSet>::Instance();
}

// "Name(a,b)": how the test doubles write a call into their journal.
template <class... Args>
std::string Call(const std::string& name, const Args&... args)
{
    std::ostringstream text;
    text << name << '(';
    const char* separator = "";
    ((text << separator << args, separator = ","), ...);
    text << ')';
    return text.str();
}

// Calls in the order they were made, from any thread.
class CCallJournal
{
public:
    void Add(std::string call)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecCalls.push_back(std::move(call));
    }
    std::vector<std::string> Calls() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_vecCalls;
    }
    int Count(const std::string& call) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<int>(std::count(m_vecCalls.begin(), m_vecCalls.end(), call));
    }
    std::string Last() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_vecCalls.empty() ? std::string() : m_vecCalls.back();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_vecCalls;
};

// The copies a test manager handed out and has not got back. It deletes its
// own copies as they come back (and any left when it goes); copies that a
// test built itself are only passed through.
class CCopyLedger
{
public:
    CCopyLedger() = default;
    CCopyLedger(const CCopyLedger&) = delete;
    CCopyLedger& operator=(const CCopyLedger&) = delete;
    ~CCopyLedger()
    {
        for (const IAbstractEntity* copy : m_setLive)
            delete copy;
    }

    template <class Copy>
    Copy* Add(std::unique_ptr<Copy> copy)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_nMade;
        m_setLive.insert(copy.get());
        return copy.release();
    }
    void TakeBack(const IAbstractEntity* copy)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_setLive.erase(copy) != 0)
            delete copy;
    }
    int Made() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_nMade;
    }
    int Live() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<int>(m_setLive.size());
    }

private:
    mutable std::mutex m_mutex;
    std::set<const IAbstractEntity*> m_setLive;
    int m_nMade = 0;
};

// What a manager writes into a record before it answers false: a lookup that
// lets it write into the caller's record shows up at once.
template <class Record>
void Scribble(Record& record)
{
    record.PluginID = "scribbled";
    record.DeviceName = "scribbled";
}

template <class Record>
Record Untouched()
{
    Record record;
    record.DeviceName = "untouched";
    return record;
}

template <class Interface>
class CTestElement : public Interface
{
public:
    explicit CTestElement(std::string pluginID) : m_strPluginID(std::move(pluginID)) {}
    std::string GetPluginID() const override { return m_strPluginID; }

private:
    std::string m_strPluginID;
};

template <class Interface>
class CTestDeviceElement : public CTestElement<Interface>
{
public:
    using CTestElement<Interface>::CTestElement;
    std::int32_t GetDeviceID() const override { return 1; }
    std::int32_t GetUserID() const override { return kUserID; }
    std::string GetDeviceName() const override { return kDeviceName; }
    Device::DeviceCategory GetDeviceCategoty() const override { return Device::EncodeDevice; }
    std::int32_t GetCompanyType() const override { return 1; }
    LoginParam GetLoginParam() const override { return {}; }
    std::int32_t GetDeviceType() const override { return 0; }
    std::uint8_t GetCharEncodeType() const override { return 0; }
    std::string GetSN() const override { return {}; }
    std::string GetIPAddress() const override { return {}; }
    std::uint16_t GetPort() const override { return 8000; }
    std::int32_t GetStartAChanNo() const override { return 1; }
    std::uint8_t GetMultiStreamProto() const override { return 0; }
    std::uint8_t GetSupport2() const override { return 0; }
    std::string GetSoftwareVersion() const override { return {}; }
    std::string GetDeviceGUID() const override { return kDeviceGUID; }
};

using CTestChannel = CTestDeviceElement<IAbstractChannel>;
using CTestAlarmInput = CTestDeviceElement<IAbstractAlarmInput>;
using CTestRegion = CTestDeviceElement<IAbstractRegion>;
using CTestDecodeOutput = CTestElement<IAbstractDecodeOutput>;

// An element copy that describes itself by the record it was made with.
template <class Interface, class Record>
class CTestRecordElement : public CTestDeviceElement<Interface>
{
public:
    CTestRecordElement(std::string pluginID, Record record)
        : CTestDeviceElement<Interface>(std::move(pluginID)), m_record(std::move(record))
    {
    }
    Record ToAbstractStruct() const override { return m_record; }

protected:
    Record m_record;
};

using CTestRecordAlarmInput = CTestRecordElement<IAbstractAlarmInput, AbstractAlarmInputStruct>;
using CTestRecordRegion = CTestRecordElement<IAbstractRegion, AbstractRegionStruct>;

class CTestRecordDoor : public CTestRecordElement<IAbstractACSDoor, AbstractACSDoorStruct>
{
public:
    using CTestRecordElement::CTestRecordElement;
    std::string GetDoorGUID() const override { return m_record.DoorGUID; }
    std::string GetDoorName() const override { return m_record.DoorName; }
    std::int32_t GetDoorNo() const override { return static_cast<std::int32_t>(m_record.DoorNo); }
    bool IsOnline() const override { return true; }
    void SetDoorVisible(bool) override {}
    bool GetEvent(TriggerActionStruct&, Event::EventType) const override { return false; }
    bool SetEvent(Event::EventType, const TriggerActionStruct&) override { return false; }
    void RegisterObserver(IACSDoorObserver*) override {}
    void UnregisterObserver(IACSDoorObserver*) override {}
};

// The record of the test device's element with that number.
template <class Record>
Record ElementRecord(unsigned int no, std::uint32_t Record::*number, std::string Record::*elementName)
{
    Record record;
    record.DeviceName = kDeviceName;
    record.*number = no;
    record.*elementName = "element " + std::to_string(no);
    return record;
}

// The numbers of the elements a test device has, by kind.
struct DeviceElements
{
    std::set<unsigned int> cardReaders;
    std::set<unsigned int> doors;
    std::set<unsigned int> alarmInputs;
    std::set<unsigned int> regions;
};

class CTestMarbDevice : public IAbstractMarbDevice
{
public:
    CTestMarbDevice(std::string pluginID, DeviceElements elements, CCallJournal& journal)
        : m_strPluginID(std::move(pluginID)), m_elements(std::move(elements)), m_journal(journal)
    {
    }

    std::string GetPluginID() const override { return m_strPluginID; }
    bool Logout() override
    {
        m_journal.Add(Call("Logout", kDeviceGUID));
        return true;
    }
    void RefreshOnlineState() override { m_journal.Add(Call("RefreshOnlineState", kDeviceGUID)); }
    bool GetCardReaderStructByNo(AbstractACSCardReaderStruct& cardReader, unsigned int no) const override
    {
        return Fill(cardReader, m_elements.cardReaders, no, &AbstractACSCardReaderStruct::CardReaderName);
    }
    bool GetDoorStructByNo(AbstractACSDoorStruct& door, unsigned int no) const override
    {
        return Fill(door, m_elements.doors, no, &AbstractACSDoorStruct::DoorName);
    }
    bool GetAlarmInputStructByNo(AbstractAlarmInputStruct& alarmInput, unsigned int no) const override
    {
        return Fill(alarmInput, m_elements.alarmInputs, no, &AbstractAlarmInputStruct::AlarmInputName);
    }
    bool GetRegionStructByNo(AbstractRegionStruct& region, unsigned int no) const override
    {
        return Fill(region, m_elements.regions, no, &AbstractRegionStruct::RegionName);
    }

private:
    template <class Record>
    bool Fill(Record& record, const std::set<unsigned int>& numbers, unsigned int no,
              std::string Record::*elementName) const
    {
        if (numbers.count(no) == 0) {
            Scribble(record);
            return false;
        }
        record.PluginID = m_strPluginID;
        record.DeviceName = kDeviceName;
        record.DeviceGUID = kDeviceGUID;
        record.*elementName = "element " + std::to_string(no);
        return true;
    }

    std::string m_strPluginID;
    DeviceElements m_elements;
    CCallJournal& m_journal;
};

template <class Interface, DeviceManager::ManagerType type>
class CTestManager : public Interface
{
public:
    explicit CTestManager(std::string pluginID) : m_strPluginID(std::move(pluginID)) {}
    int GetManagerType() const override { return type; }
    std::string GetPluginID() const override { return m_strPluginID; }

    CCallJournal m_journal;

protected:
    std::string m_strPluginID;
};

// The maker-device manager knows one device (kDeviceGUID, logged in as
// kUserID) with card reader 1, door 2, alarm input 3 and region 4, also found
// by their GUIDs "reader-1", "door-2", "input-3" and "region-4", and one
// channel (kChannelGUID). The plain record operations answer true and note
// their arguments.
class CTestMarbDeviceManager : public CTestManager<IAbstractMarbDeviceManager, DeviceManager::MarbDevice>
{
public:
    using CTestManager::CTestManager;

    bool GetAbstractDeviceStruct(AbstractMarbDeviceStruct& device, int userID) override
    {
        return FillDevice(device, userID == kUserID);
    }
    bool GetAbstractDeviceStructByDeviceGUID(AbstractMarbDeviceStruct& device, const std::string& guid) override
    {
        return FillDevice(device, guid == kDeviceGUID);
    }
    bool GetAbstractChannelStruct(AbstractChannelStruct& channel, unsigned int channelNo, int userID) override
    {
        m_journal.Add(Call("GetAbstractChannelStruct", channelNo, userID));
        channel.ChannelNo = channelNo;
        return true;
    }
    bool GetAbstractChannelStructs(std::vector<AbstractChannelStruct>& channels, int userID) override
    {
        m_journal.Add(Call("GetAbstractChannelStructs", userID));
        channels.emplace_back();
        return true;
    }
    bool GetAbstractChannelStructs(std::vector<AbstractChannelStruct>& channels, const std::string& guid) override
    {
        m_journal.Add(Call("GetAbstractChannelStructs", guid));
        channels.emplace_back();
        return true;
    }
    IAbstractMarbDevice* CreateAbstractMarbDeviceCopy(const std::string& guid) override
    {
        if (guid != kDeviceGUID)
            return nullptr;
        return m_deviceCopies.Add(
            std::make_unique<CTestMarbDevice>(m_strPluginID, DeviceElements{{1}, {2}, {3}, {4}}, m_journal));
    }
    void DestroyAbstractMarbDeviceCopy(IAbstractMarbDevice* device) override { m_deviceCopies.TakeBack(device); }
    IAbstractChannel* CreateAbstractChannelCopy(const std::string& guid) override
    {
        return guid == kChannelGUID ? m_channelCopies.Add(std::make_unique<CTestChannel>(m_strPluginID)) : nullptr;
    }
    bool DestroyAbstractChannelCopy(const IAbstractChannel* channel) override
    {
        m_journal.Add(Call("DestroyAbstractChannelCopy", channel->GetPluginID()));
        m_channelCopies.TakeBack(channel);
        return true;
    }
    bool DestroyAbstractAlarmInputCopy(const IAbstractAlarmInput* alarmInput) override
    {
        m_journal.Add(Call("DestroyAbstractAlarmInputCopy", alarmInput->GetPluginID()));
        m_elementCopies.TakeBack(alarmInput);
        return true;
    }
    bool DestroyAbstractDecodeOutputCopy(const IAbstractDecodeOutput* decodeOutput) override
    {
        m_journal.Add(Call("DestroyAbstractDecodeOutputCopy", decodeOutput->GetPluginID()));
        return true;
    }
    bool DestroyAbstractRegionCopy(IAbstractRegion* region) override
    {
        m_journal.Add(Call("DestroyAbstractRegionCopy", region->GetPluginID()));
        m_elementCopies.TakeBack(region);
        return true;
    }
    bool DestroyAbstractACSDoorCopy(const IAbstractACSDoor* door) override
    {
        m_elementCopies.TakeBack(door);
        return true;
    }
    IAbstractACSDoor* FindDoorByGUID(const std::string& guid) override
    {
        if (guid != "door-2")
            return nullptr;
        using Door = AbstractACSDoorStruct;
        return m_elementCopies.Add(
            std::make_unique<CTestRecordDoor>(m_strPluginID, ElementRecord<Door>(2, &Door::DoorNo, &Door::DoorName)));
    }
    IAbstractAlarmInput* FindAlarmInputByGUID(const std::string& guid) override
    {
        if (guid != "input-3")
            return nullptr;
        using Input = AbstractAlarmInputStruct;
        return m_elementCopies.Add(std::make_unique<CTestRecordAlarmInput>(
            m_strPluginID, ElementRecord<Input>(3, &Input::AlarmInputNo, &Input::AlarmInputName)));
    }
    IAbstractRegion* FindRegionByGUID(const std::string& guid) override
    {
        if (guid != "region-4")
            return nullptr;
        using Region = AbstractRegionStruct;
        return m_elementCopies.Add(std::make_unique<CTestRecordRegion>(
            m_strPluginID, ElementRecord<Region>(4, &Region::RegionNo, &Region::RegionName)));
    }
    bool GetCardReaderStructByGUID(AbstractACSCardReaderStruct& cardReader, const std::string& guid) override
    {
        if (guid != "reader-1") {
            Scribble(cardReader);
            return false;
        }
        using Reader = AbstractACSCardReaderStruct;
        cardReader = ElementRecord<Reader>(1, &Reader::CardReaderNo, &Reader::CardReaderName);
        return true;
    }
    bool GetAbstractAlarmInputStruct(AbstractAlarmInputStruct& alarmInput, unsigned int no, int userID) override
    {
        m_journal.Add(Call("GetAbstractAlarmInputStruct", no, userID));
        alarmInput.AlarmInputNo = no;
        return true;
    }
    bool GetAllAbstractAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& alarmInputs, int userID) override
    {
        m_journal.Add(Call("GetAllAbstractAlarmInputStructs", userID));
        alarmInputs.emplace_back();
        return true;
    }
    bool GetAbstractWirelessAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& alarmInputs, int userID) override
    {
        m_journal.Add(Call("GetAbstractWirelessAlarmInputStructs", userID));
        alarmInputs.emplace_back();
        return true;
    }
    bool GetAbstractHelpAlarmInputStruct(AbstractAlarmInputStruct& alarmInput, int userID) override
    {
        if (userID != kUserID) {
            Scribble(alarmInput);
            return false;
        }
        alarmInput.DeviceName = kDeviceName;
        alarmInput.AlarmInputName = "Help button";
        return true;
    }
    bool GetAbstractDecodeOutputStruct(AbstractDecodeOutputStruct& decodeOutput, unsigned int no, int userID) override
    {
        m_journal.Add(Call("GetAbstractDecodeOutputStruct", no, userID));
        decodeOutput.DecodeOutputNo = no;
        return true;
    }
    bool GetAbstractDecodeOutputStructs(std::vector<AbstractDecodeOutputStruct>& decodeOutputs, int userID) override
    {
        m_journal.Add(Call("GetAbstractDecodeOutputStructs", userID));
        decodeOutputs.emplace_back();
        return true;
    }
    bool GetAbstractRegionStruct(AbstractRegionStruct& region, unsigned int no, int userID) override
    {
        m_journal.Add(Call("GetAbstractRegionStruct", no, userID));
        region.RegionNo = no;
        return true;
    }

    // The registry lists no elements.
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

    CCopyLedger m_deviceCopies;
    CCopyLedger m_channelCopies;
    CCopyLedger m_elementCopies;

private:
    bool FillDevice(AbstractMarbDeviceStruct& device, bool known) const
    {
        if (!known) {
            Scribble(device);
            return false;
        }
        device.PluginID = m_strPluginID;
        device.DeviceName = kDeviceName;
        device.UserID = kUserID;
        device.DeviceGUID = kDeviceGUID;
        return true;
    }
};

AbstractSkyletChannelStruct SkyletChannel(const std::string& sn, unsigned int channelNo, unsigned int channelID)
{
    AbstractSkyletChannelStruct channel;
    channel.SN = sn;
    channel.ChannelNo = channelNo;
    channel.ChannelID = channelID;
    channel.ChannelName = "cloud channel " + std::to_string(channelID);
    channel.PictureKey = "key";
    return channel;
}

// The cloud manager knows cloud device kSkyletDeviceID (serial kSkyletSN)
// with the channels below; channel kSkyletChannelID can be copied.
class CTestSkyletManager : public CTestManager<IAbstractSkyletManager, DeviceManager::Skylet>
{
public:
    using CTestManager::CTestManager;

    bool GetAbstractSkyletStructBySN(AbstractSkyletStruct& device, const std::string& serialNo) override
    {
        if (serialNo != kSkyletSN) {
            Scribble(device);
            return false;
        }
        device.PluginID = m_strPluginID;
        device.DeviceID = static_cast<std::int32_t>(kSkyletDeviceID);
        device.DeviceName = "Roof camera";
        return true;
    }
    bool GetAbstractSkyletChannelStructs(std::vector<AbstractSkyletChannelStruct>& channels,
                                         unsigned int skyletDeviceID) override
    {
        if (skyletDeviceID != kSkyletDeviceID)
            return false;
        channels = {SkyletChannel(kSkyletSN, 1, 101), SkyletChannel("SN-2", 1, 102), SkyletChannel(kSkyletSN, 2, 103),
                    SkyletChannel(kSkyletSN, 2, 104)};
        return true;
    }
    bool GetAbstractSkyletChannelStructByID(AbstractSkyletChannelStruct& channel, unsigned int channelID) override
    {
        m_journal.Add(Call("GetAbstractSkyletChannelStructByID", channelID));
        channel.ChannelID = channelID;
        return true;
    }
    IAbstractChannel* CreateAbstractChannelCopyByID(unsigned int channelID) override
    {
        return channelID == kSkyletChannelID ? m_channelCopies.Add(std::make_unique<CTestChannel>(m_strPluginID))
                                             : nullptr;
    }
    bool DestroyAbstractChannelCopy(const IAbstractChannel* channel) override
    {
        m_journal.Add(Call("DestroyAbstractChannelCopy", channel->GetPluginID()));
        m_channelCopies.TakeBack(channel);
        return true;
    }
    // The registry reads no accounts and lists no cloud channels.
    bool GetSkyletAccountStruct(AbstractSkyletAccountStruct&, unsigned int) override { return false; }
    bool GetAllSkyletStructs(std::vector<AbstractSkyletStruct>&) override { return false; }
    bool CreateAbstractSkyletChannelCopys(std::vector<IAbstractSkyletChannel*>&, unsigned int) override
    {
        return false;
    }
    bool CreateAbstractSkyletChannelCopysEx(std::vector<IAbstractSkyletChannel*>&, unsigned int) override
    {
        return false;
    }
    bool DestroyAbstractSkyletChannelCopy(const IAbstractSkyletChannel*) override { return false; }

    CCopyLedger m_channelCopies;
};

class CTestTransportManager
    : public CTestManager<IAbstractTransportThirdPartyDeviceManager, DeviceManager::TransportThirdPartyDevice>
{
public:
    using CTestManager::CTestManager;

    bool CreateAbstractChannelCopys(std::vector<IAbstractChannel*>&, unsigned int) override { return false; }
    bool DestroyAbstractChannelCopy(const IAbstractChannel* channel) override
    {
        m_journal.Add(Call("DestroyAbstractChannelCopy", channel->GetPluginID()));
        return true;
    }
};

// The alarm-panel manager knows panel kPanelID; every zone number exists.
class CTestFerrantManager : public CTestManager<IAbstractFerrantDeviceManager, DeviceManager::FerrantDevice>
{
public:
    using CTestManager::CTestManager;

    bool GetAbstractDeviceStructByDeviceID(AbstractDeviceStruct& device, unsigned int deviceID) override
    {
        if (deviceID != kPanelID) {
            Scribble(device);
            return false;
        }
        device.PluginID = m_strPluginID;
        device.DeviceID = static_cast<std::int32_t>(deviceID);
        device.DeviceName = "Panel 5";
        return true;
    }
    bool GetAbstractZoneStruct(AbstractRegionStruct& zone, unsigned int zoneNo) override
    {
        m_journal.Add(Call("GetAbstractZoneStruct", zoneNo));
        zone.RegionNo = zoneNo;
        return true;
    }
    bool CreateAbstractZoneCopys(std::vector<IAbstractRegion*>&, unsigned int) override { return false; }
    bool DestroyAbstractRegionCopy(IAbstractRegion* region) override
    {
        m_journal.Add(Call("DestroyAbstractRegionCopy", region->GetPluginID()));
        return true;
    }
};

using CTestUpgradeServerManager = CTestManager<IAbstractUpgradeServerManager, DeviceManager::UpgradeServer>;

// Writes "name:cameraID" into a journal shared by several event managers.
class CTestEventManager : public IAbstractEventManager
{
public:
    CTestEventManager(std::string name, CCallJournal& journal) : m_strName(std::move(name)), m_journal(journal) {}
    void AfterDeleteCamera(unsigned int cameraID) override
    {
        m_journal.Add(m_strName + ":" + std::to_string(cameraID));
    }

private:
    std::string m_strName;
    CCallJournal& m_journal;
};

using CTestNetworkDataHub = corvane::test::CRecordingNetworkDataHub;

void ClearRegistrations()
{
    CInterfaceSet& registry = Registry();
    registry.SetIAbstractMarbDeviceManager(nullptr);
    registry.SetIAbstractSkyletManager(nullptr);
    registry.SetIAbstractTransportThirdPartyDeviceManager(nullptr);
    registry.SetIAbstractFerrantDeviceManager(nullptr);
    registry.SetIAbstractUpgradeServerManager(nullptr);
    registry.SetINetworkDataHub(nullptr);
    registry.SetIAbstractEventManagers({});
}

class InterfaceSetTest : public ::testing::Test
{
protected:
    void TearDown() override { ClearRegistrations(); }

    void RegisterManagers()
    {
        CInterfaceSet& registry = Registry();
        registry.SetIAbstractMarbDeviceManager(&m_marb);
        registry.SetIAbstractSkyletManager(&m_skylet);
        registry.SetIAbstractTransportThirdPartyDeviceManager(&m_transport);
        registry.SetIAbstractFerrantDeviceManager(&m_ferrant);
        registry.SetIAbstractUpgradeServerManager(&m_upgrade);
    }

    CTestMarbDeviceManager m_marb{"maker"};
    CTestSkyletManager m_skylet{"cloud"};
    CTestTransportManager m_transport{"transport"};
    CTestFerrantManager m_ferrant{"panel"};
    CTestUpgradeServerManager m_upgrade{"upgrade"};
};

void ExpectNothingRegistered()
{
    const CInterfaceSet& registry = Registry();
    EXPECT_EQ(registry.GetIAbstractMarbDeviceManager(), nullptr);
    EXPECT_EQ(registry.GetIAbstractMarbDeviceManagerNotSafe(), nullptr);
    EXPECT_EQ(registry.GetIAbstractSkyletManager(), nullptr);
    EXPECT_EQ(registry.GetIAbstractTransportThirdPartyDeviceManager(), nullptr);
    EXPECT_EQ(registry.GetIAbstFerrantDeviceManager(), nullptr);
    EXPECT_EQ(registry.GetIAbstractUpgradeServerManager(), nullptr);
    EXPECT_EQ(registry.GetINetworkDataHub(), nullptr);
    EXPECT_EQ(registry.GetIAbstractDeviceManager("maker"), nullptr);
    EXPECT_EQ(registry.GetIAbstractDeviceManager(""), nullptr);

    AbstractMarbDeviceStruct device = Untouched<AbstractMarbDeviceStruct>();
    AbstractDeviceStruct panel = Untouched<AbstractDeviceStruct>();
    AbstractACSCardReaderStruct cardReader = Untouched<AbstractACSCardReaderStruct>();
    AbstractACSDoorStruct door = Untouched<AbstractACSDoorStruct>();
    AbstractAlarmInputStruct alarmInput = Untouched<AbstractAlarmInputStruct>();
    AbstractRegionStruct region = Untouched<AbstractRegionStruct>();
    AbstractChannelStruct channel = Untouched<AbstractChannelStruct>();
    AbstractDecodeOutputStruct decodeOutput = Untouched<AbstractDecodeOutputStruct>();
    AbstractSkyletStruct skylet = Untouched<AbstractSkyletStruct>();
    AbstractSkyletChannelStruct skyletChannel = Untouched<AbstractSkyletChannelStruct>();
    std::vector<AbstractChannelStruct> channels;
    std::vector<AbstractAlarmInputStruct> alarmInputs;
    std::vector<AbstractDecodeOutputStruct> decodeOutputs;

    const std::pair<const char*, bool> lookups[] = {
        {"GetAbstractDeviceStruct", registry.GetAbstractDeviceStruct(device, kUserID)},
        {"GetAbstractDeviceStructByDeviceGUID", registry.GetAbstractDeviceStructByDeviceGUID(device, kDeviceGUID)},
        {"GetAbstractDeviceStructByDeviceID", registry.GetAbstractDeviceStructByDeviceID(panel, kPanelID)},
        {"GetCardReaderStruct...", registry.GetCardReaderStructByDeviceGUIDAndCardReaderNo(cardReader, kDeviceGUID, 1)},
        {"GetDoorStruct...", registry.GetDoorStructByDeviceGUIDAndDoorNo(door, kDeviceGUID, 2)},
        {"GetAlarmInputStruct...", registry.GetAlarmInputStructByDeviceGUIDAndAlarmInputNo(alarmInput, kDeviceGUID, 3)},
        {"GetRegionStruct...", registry.GetRegionStructByDeviceGUIDAndRegionInputNo(region, kDeviceGUID, 4)},
        {"GetDoorStructByGUID", registry.GetDoorStructByGUID(door, "door-2")},
        {"GetCardReaderStructByGUID", registry.GetCardReaderStructByGUID(cardReader, "reader-1")},
        {"GetAlarmInputStructByGUID", registry.GetAlarmInputStructByGUID(alarmInput, "input-3")},
        {"GetRegionStructByGUID", registry.GetRegionStructByGUID(region, "region-4")},
        {"GetAbstractChannelStrcut", registry.GetAbstractChannelStrcut(channel, 1, kUserID)},
        {"GetAbstractChannelStructs(userID)", registry.GetAbstractChannelStructs(channels, kUserID)},
        {"GetSharedAbstractChannelStructs", registry.GetSharedAbstractChannelStructs(kUserID) != nullptr},
        {"GetAbstractChannelStructs(cloud)", registry.GetAbstractChannelStructs(channels, kSkyletDeviceID, "cloud")},
        {"GetAbstractChannelStructs(GUID)", registry.GetAbstractChannelStructs(channels, kDeviceGUID, "maker")},
        {"GetAbstractAlarmInputStruct", registry.GetAbstractAlarmInputStruct(alarmInput, 3, kUserID)},
        {"GetAllAbstractAlarmInputStructs", registry.GetAllAbstractAlarmInputStructs(alarmInputs, kUserID)},
        {"GetAbstractWirelessAlarmInputStructs", registry.GetAbstractWirelessAlarmInputStructs(alarmInputs, kUserID)},
        {"GetAbstractHelpAlarmInputStruct", registry.GetAbstractHelpAlarmInputStruct(alarmInput, kUserID)},
        {"GetAbstractDecodeOutputStruct", registry.GetAbstractDecodeOutputStruct(decodeOutput, 1, kUserID)},
        {"GetAbstractDecodeOutputStructs", registry.GetAbstractDecodeOutputStructs(decodeOutputs, kUserID)},
        {"GetAbstracRegionStruct", registry.GetAbstracRegionStruct(region, 4, kUserID)},
        {"GetAbstractSkyletStructBySN", registry.GetAbstractSkyletStructBySN(skylet, kSkyletSN)},
        {"GetAbstractSkyletChannelStruct",
         registry.GetAbstractSkyletChannelStruct(skyletChannel, kSkyletDeviceID, kSkyletSN, 1)},
        {"GetAbstractSkyletChannelStructByID", registry.GetAbstractSkyletChannelStructByID(skyletChannel, 101)},
        {"GetAbstractFerrantZoneStruct", registry.GetAbstractFerrantZoneStruct(region, 1)},
        {"LogoutAbstractDevice", registry.LogoutAbstractDevice(kDeviceGUID, Device::EncodeDevice, "maker")},
    };
    for (const auto& [name, result] : lookups)
        EXPECT_FALSE(result) << name;

    const std::string untouched[] = {
        device.DeviceName, panel.DeviceName,   cardReader.DeviceName,   door.DeviceName,   alarmInput.DeviceName,
        region.DeviceName, channel.DeviceName, decodeOutput.DeviceName, skylet.DeviceName, skyletChannel.DeviceName};
    for (const std::string& name : untouched)
        EXPECT_EQ(name, "untouched");
    EXPECT_TRUE(channels.empty());
    EXPECT_TRUE(alarmInputs.empty());
    EXPECT_TRUE(decodeOutputs.empty());

    EXPECT_EQ(registry.CreateChannelCopyByID(kChannelGUID, "maker"), nullptr);
    EXPECT_EQ(registry.CreateChannelCopyByID(kSkyletChannelID, "cloud"), nullptr);
    EXPECT_EQ(registry.CreateChannelCopyByID(kChannelGUID, kSkyletChannelID, "maker"), nullptr);

    CTestChannel channelCopy("maker");
    CTestAlarmInput alarmInputCopy("maker");
    CTestDecodeOutput decodeOutputCopy("maker");
    CTestRegion regionCopy("maker");
    EXPECT_FALSE(registry.DestroyChannelCopy(&channelCopy));
    EXPECT_FALSE(registry.DestroyAlarmInputCopy(&alarmInputCopy));
    EXPECT_FALSE(registry.DestroyDecodeOutputCopy(&decodeOutputCopy));
    EXPECT_FALSE(registry.DestroyRegionCopy(&regionCopy));
}

TEST_F(InterfaceSetTest, WithoutManagersEveryGetterIsNullAndEveryLookupFails)
{
    ExpectNothingRegistered();

    // Unloading the plug-ins clears everything again.
    RegisterManagers();
    CTestNetworkDataHub hub;
    Registry().SetINetworkDataHub(&hub);
    ClearRegistrations();
    ExpectNothingRegistered();
    EXPECT_EQ(m_marb.m_deviceCopies.Made(), 0);
}

template <class Manager, class Set, class Get>
void ExpectReplacedAndCleared(Manager& first, Manager& second, Set set, Get get)
{
    CInterfaceSet& registry = Registry();
    (registry.*set)(&first);
    EXPECT_EQ((registry.*get)(), &first);
    (registry.*set)(&second);
    EXPECT_EQ((registry.*get)(), &second);
    (registry.*set)(nullptr);
    EXPECT_EQ((registry.*get)(), nullptr);
}

TEST_F(InterfaceSetTest, RegistrationReplacesThePointerAndNullClearsIt)
{
    CTestMarbDeviceManager marb("maker-2");
    CTestSkyletManager skylet("cloud-2");
    CTestTransportManager transport("transport-2");
    CTestFerrantManager ferrant("panel-2");
    CTestUpgradeServerManager upgrade("upgrade-2");
    CTestNetworkDataHub firstHub;
    CTestNetworkDataHub secondHub;

    ExpectReplacedAndCleared<IAbstractMarbDeviceManager>(m_marb, marb, &CInterfaceSet::SetIAbstractMarbDeviceManager,
                                                         &CInterfaceSet::GetIAbstractMarbDeviceManager);
    ExpectReplacedAndCleared<IAbstractSkyletManager>(m_skylet, skylet, &CInterfaceSet::SetIAbstractSkyletManager,
                                                     &CInterfaceSet::GetIAbstractSkyletManager);
    ExpectReplacedAndCleared<IAbstractTransportThirdPartyDeviceManager>(
        m_transport, transport, &CInterfaceSet::SetIAbstractTransportThirdPartyDeviceManager,
        &CInterfaceSet::GetIAbstractTransportThirdPartyDeviceManager);
    ExpectReplacedAndCleared<IAbstractFerrantDeviceManager>(m_ferrant, ferrant,
                                                            &CInterfaceSet::SetIAbstractFerrantDeviceManager,
                                                            &CInterfaceSet::GetIAbstFerrantDeviceManager);
    ExpectReplacedAndCleared<IAbstractUpgradeServerManager>(m_upgrade, upgrade,
                                                            &CInterfaceSet::SetIAbstractUpgradeServerManager,
                                                            &CInterfaceSet::GetIAbstractUpgradeServerManager);
    ExpectReplacedAndCleared<INetworkDataHub>(firstHub, secondHub, &CInterfaceSet::SetINetworkDataHub,
                                              &CInterfaceSet::GetINetworkDataHub);

    Registry().SetIAbstractMarbDeviceManager(&m_marb);
    EXPECT_EQ(Registry().GetIAbstractMarbDeviceManagerNotSafe(), &m_marb);
}

TEST_F(InterfaceSetTest, DeviceManagerSearchTakesTheFirstMatchInTheFixedOrder)
{
    struct Case
    {
        const char* what;
        // Plug-in IDs of the maker-device, transport, cloud, alarm-panel and
        // upgrade-server managers; null leaves that manager unregistered.
        const char* ids[5];
        const char* query;
        int expected;  // index into ids, -1 for none
    };
    const Case cases[] = {
        {"all share the ID: maker-device first", {"p", "p", "p", "p", "p"}, "p", 0},
        {"no maker-device manager: transport next", {nullptr, "p", "p", "p", "p"}, "p", 1},
        {"maker-device has another ID: transport next", {"m", "p", "p", "p", "p"}, "p", 1},
        {"transport before cloud", {"m", "p", "p", nullptr, nullptr}, "p", 1},
        {"cloud before alarm panel", {"m", "t", "p", "p", "p"}, "p", 2},
        {"alarm panel before upgrade server", {"m", "t", "c", "p", "p"}, "p", 3},
        {"upgrade server last", {"m", "t", "c", "a", "p"}, "p", 4},
        {"each manager by its own ID", {"m", "t", "c", "a", "u"}, "c", 2},
        {"no manager has the ID", {"m", "t", "c", "a", "u"}, "x", -1},
        {"IDs compare byte for byte", {"p", "p", "p", "p", "p"}, "P", -1},
        {"no prefix match", {"plugin", "plugin", "plugin", "plugin", "plugin"}, "plug", -1},
    };
    for (const Case& c : cases) {
        auto id = [&](int index) { return std::string(c.ids[index] != nullptr ? c.ids[index] : ""); };
        CTestMarbDeviceManager marb(id(0));
        CTestTransportManager transport(id(1));
        CTestSkyletManager skylet(id(2));
        CTestFerrantManager ferrant(id(3));
        CTestUpgradeServerManager upgrade(id(4));
        IBaseAbstractDeviceManager* const managers[] = {&marb, &transport, &skylet, &ferrant, &upgrade};

        CInterfaceSet& registry = Registry();
        registry.SetIAbstractMarbDeviceManager(c.ids[0] != nullptr ? &marb : nullptr);
        registry.SetIAbstractTransportThirdPartyDeviceManager(c.ids[1] != nullptr ? &transport : nullptr);
        registry.SetIAbstractSkyletManager(c.ids[2] != nullptr ? &skylet : nullptr);
        registry.SetIAbstractFerrantDeviceManager(c.ids[3] != nullptr ? &ferrant : nullptr);
        registry.SetIAbstractUpgradeServerManager(c.ids[4] != nullptr ? &upgrade : nullptr);

        IBaseAbstractDeviceManager* const expected = c.expected < 0 ? nullptr : managers[c.expected];
        EXPECT_EQ(registry.GetIAbstractDeviceManager(c.query), expected) << c.what;
        ClearRegistrations();
    }
}

// Runs lookUp on a record whose device name is "untouched" and reports
// "device name / field" of the record afterwards.
template <class Record>
std::function<bool(std::string&)> Observe(std::function<bool(Record&)> lookUp, std::string Record::*field)
{
    return [lookUp, field](std::string& observed) {
        auto record = Untouched<Record>();
        const bool found = lookUp(record);
        observed = record.DeviceName + " / " + record.*field;
        return found;
    };
}

TEST_F(InterfaceSetTest, RecordLookupsCopyOnlyWhatTheManagerFound)
{
    RegisterManagers();
    const CInterfaceSet& registry = Registry();
    using MarbDevice = AbstractMarbDeviceStruct;
    using Panel = AbstractDeviceStruct;
    using AlarmInput = AbstractAlarmInputStruct;
    using Skylet = AbstractSkyletStruct;

    // On failure the test managers scribble over the record they were given.
    struct Case
    {
        const char* what;
        std::function<bool(std::string&)> lookUp;
        bool expectedResult;
        std::string expectedText;
    };
    const Case cases[] = {
        {"device by login ID",
         Observe<MarbDevice>([&](auto& r) { return registry.GetAbstractDeviceStruct(r, kUserID); },
                             &MarbDevice::DeviceGUID),
         true, "Lobby NVR / dev-1"},
        {"device by unknown login ID",
         Observe<MarbDevice>([&](auto& r) { return registry.GetAbstractDeviceStruct(r, kUserID + 1); },
                             &MarbDevice::DeviceGUID),
         false, "untouched / "},
        {"device by GUID",
         Observe<MarbDevice>([&](auto& r) { return registry.GetAbstractDeviceStructByDeviceGUID(r, kDeviceGUID); },
                             &MarbDevice::DeviceGUID),
         true, "Lobby NVR / dev-1"},
        {"device by unknown GUID",
         Observe<MarbDevice>([&](auto& r) { return registry.GetAbstractDeviceStructByDeviceGUID(r, "dev-2"); },
                             &MarbDevice::DeviceGUID),
         false, "untouched / "},
        {"alarm panel by device ID",
         Observe<Panel>([&](auto& r) { return registry.GetAbstractDeviceStructByDeviceID(r, kPanelID); },
                        &Panel::PluginID),
         true, "Panel 5 / panel"},
        {"alarm panel by unknown device ID",
         Observe<Panel>([&](auto& r) { return registry.GetAbstractDeviceStructByDeviceID(r, kPanelID + 1); },
                        &Panel::PluginID),
         false, "untouched / "},
        {"help alarm input",
         Observe<AlarmInput>([&](auto& r) { return registry.GetAbstractHelpAlarmInputStruct(r, kUserID); },
                             &AlarmInput::AlarmInputName),
         true, "Lobby NVR / Help button"},
        {"help alarm input of an unknown login ID",
         Observe<AlarmInput>([&](auto& r) { return registry.GetAbstractHelpAlarmInputStruct(r, kUserID + 1); },
                             &AlarmInput::AlarmInputName),
         false, "untouched / "},
        {"cloud device by serial number",
         Observe<Skylet>([&](auto& r) { return registry.GetAbstractSkyletStructBySN(r, kSkyletSN); },
                         &Skylet::PluginID),
         true, "Roof camera / cloud"},
        {"cloud device by unknown serial number",
         Observe<Skylet>([&](auto& r) { return registry.GetAbstractSkyletStructBySN(r, "SN-9"); }, &Skylet::PluginID),
         false, "untouched / "},
    };
    for (const Case& c : cases) {
        std::string text;
        EXPECT_EQ(c.lookUp(text), c.expectedResult) << c.what;
        EXPECT_EQ(text, c.expectedText) << c.what;
    }
}

TEST_F(InterfaceSetTest, ElementLookupsByDeviceGUIDAlwaysGiveTheDeviceCopyBack)
{
    RegisterManagers();
    const CInterfaceSet& registry = Registry();
    using CardReader = AbstractACSCardReaderStruct;
    using Door = AbstractACSDoorStruct;
    using AlarmInput = AbstractAlarmInputStruct;
    using Region = AbstractRegionStruct;

    // The test device has card reader 1, door 2, alarm input 3 and region 4.
    using LookUp = std::function<std::function<bool(std::string&)>(const std::string& guid, unsigned int no)>;
    struct Kind
    {
        const char* what;
        unsigned int existing;
        LookUp lookUp;
    };
    const Kind kinds[] = {
        {"card reader", 1,
         [&](const std::string& guid, unsigned int no) {
             return Observe<CardReader>(
                 [&, guid, no](auto& r) {
                     return registry.GetCardReaderStructByDeviceGUIDAndCardReaderNo(r, guid, no);
                 },
                 &CardReader::CardReaderName);
         }},
        {"door", 2,
         [&](const std::string& guid, unsigned int no) {
             return Observe<Door>(
                 [&, guid, no](auto& r) { return registry.GetDoorStructByDeviceGUIDAndDoorNo(r, guid, no); },
                 &Door::DoorName);
         }},
        {"alarm input", 3,
         [&](const std::string& guid, unsigned int no) {
             return Observe<AlarmInput>(
                 [&, guid, no](auto& r) {
                     return registry.GetAlarmInputStructByDeviceGUIDAndAlarmInputNo(r, guid, no);
                 },
                 &AlarmInput::AlarmInputName);
         }},
        {"region", 4,
         [&](const std::string& guid, unsigned int no) {
             return Observe<Region>(
                 [&, guid, no](auto& r) { return registry.GetRegionStructByDeviceGUIDAndRegionInputNo(r, guid, no); },
                 &Region::RegionName);
         }},
    };
    struct Case
    {
        const char* what;
        bool knownDevice;
        bool existingElement;
    };
    const Case cases[] = {
        {"element found", true, true},
        {"device lacks the element", true, false},
        {"no such device", false, true},
    };
    for (const Kind& kind : kinds) {
        for (const Case& c : cases) {
            const int madeBefore = m_marb.m_deviceCopies.Made();
            const unsigned int no = c.existingElement ? kind.existing : kind.existing + 10;
            std::string text;
            const bool found = kind.lookUp(c.knownDevice ? kDeviceGUID : "dev-2", no)(text);

            const std::string what = std::string(kind.what) + ", " + c.what;
            const bool expectFound = c.knownDevice && c.existingElement;
            EXPECT_EQ(found, expectFound) << what;
            EXPECT_EQ(text, expectFound ? kDeviceName + " / element " + std::to_string(no) : "untouched / ") << what;
            EXPECT_EQ(m_marb.m_deviceCopies.Made() - madeBefore, c.knownDevice ? 1 : 0) << what;
            EXPECT_EQ(m_marb.m_deviceCopies.Live(), 0) << what << ": the device copy was not given back";
        }
    }
}

// Runs lookUp on a record whose device name is "untouched" and reports
// "device name / element name / element number" of the record afterwards.
template <class Record>
std::function<bool(std::string&)> ObserveElement(std::function<bool(Record&)> lookUp, std::string Record::*name,
                                                 std::uint32_t Record::*number)
{
    return [lookUp, name, number](std::string& observed) {
        auto record = Untouched<Record>();
        const bool found = lookUp(record);
        observed = record.DeviceName + " / " + record.*name + " / " + std::to_string(record.*number);
        return found;
    };
}

TEST_F(InterfaceSetTest, ElementLookupsByTheirGUIDGiveTheirCopiesBack)
{
    RegisterManagers();
    const CInterfaceSet& registry = Registry();
    using CardReader = AbstractACSCardReaderStruct;
    using Door = AbstractACSDoorStruct;
    using AlarmInput = AbstractAlarmInputStruct;
    using Region = AbstractRegionStruct;

    const auto door = [&](const std::string& guid) {
        return ObserveElement<Door>([&, guid](auto& r) { return registry.GetDoorStructByGUID(r, guid); },
                                    &Door::DoorName, &Door::DoorNo);
    };
    const auto cardReader = [&](const std::string& guid) {
        return ObserveElement<CardReader>([&, guid](auto& r) { return registry.GetCardReaderStructByGUID(r, guid); },
                                          &CardReader::CardReaderName, &CardReader::CardReaderNo);
    };
    const auto alarmInput = [&](const std::string& guid) {
        return ObserveElement<AlarmInput>([&, guid](auto& r) { return registry.GetAlarmInputStructByGUID(r, guid); },
                                          &AlarmInput::AlarmInputName, &AlarmInput::AlarmInputNo);
    };
    const auto region = [&](const std::string& guid) {
        return ObserveElement<Region>([&, guid](auto& r) { return registry.GetRegionStructByGUID(r, guid); },
                                      &Region::RegionName, &Region::RegionNo);
    };
    struct Case
    {
        const char* what;
        std::function<bool(std::string&)> lookUp;
        bool expectedResult;
        std::string expectedText;
    };
    const std::string untouched = "untouched /  / 4294967295";
    const Case cases[] = {
        {"door", door("door-2"), true, "Lobby NVR / element 2 / 2"},
        {"unknown door", door("door-3"), false, untouched},
        {"card reader", cardReader("reader-1"), true, "Lobby NVR / element 1 / 1"},
        {"unknown card reader", cardReader("reader-2"), false, untouched},
        {"alarm input", alarmInput("input-3"), true, "Lobby NVR / element 3 / 3"},
        {"unknown alarm input", alarmInput("door-2"), false, untouched},
        {"region", region("region-4"), true, "Lobby NVR / element 4 / 4"},
        {"unknown region", region("input-3"), false, untouched},
    };
    for (const Case& c : cases) {
        std::string text;
        EXPECT_EQ(c.lookUp(text), c.expectedResult) << c.what;
        EXPECT_EQ(text, c.expectedText) << c.what;
    }
    EXPECT_EQ(m_marb.m_elementCopies.Made(), 3) << "a copy each of the door, the alarm input and the region";
    EXPECT_EQ(m_marb.m_elementCopies.Live(), 0) << "every copy went back";
}

TEST_F(InterfaceSetTest, PlainLookupsHandTheirArgumentsToTheManager)
{
    RegisterManagers();
    const CInterfaceSet& registry = Registry();
    AbstractChannelStruct channel;
    AbstractAlarmInputStruct alarmInput;
    AbstractDecodeOutputStruct decodeOutput;
    AbstractRegionStruct region;
    AbstractSkyletChannelStruct skyletChannel;
    std::vector<AbstractChannelStruct> channels;
    std::vector<AbstractAlarmInputStruct> alarmInputs;
    std::vector<AbstractDecodeOutputStruct> decodeOutputs;

    struct Case
    {
        std::function<bool()> lookUp;
        const CCallJournal& journal;
        std::string expectedCall;
    };
    const Case cases[] = {
        {[&] { return registry.GetAbstractChannelStrcut(channel, 3, kUserID); }, m_marb.m_journal,
         "GetAbstractChannelStruct(3,7)"},
        {[&] { return registry.GetAbstractChannelStructs(channels, kUserID); }, m_marb.m_journal,
         "GetAbstractChannelStructs(7)"},
        {[&] { return registry.GetSharedAbstractChannelStructs(kUserID) != nullptr; }, m_marb.m_journal,
         "GetAbstractChannelStructs(7)"},
        {[&] { return registry.GetAbstractChannelStructs(channels, kDeviceGUID, "maker"); }, m_marb.m_journal,
         "GetAbstractChannelStructs(dev-1)"},
        {[&] { return registry.GetAbstractAlarmInputStruct(alarmInput, 4, kUserID); }, m_marb.m_journal,
         "GetAbstractAlarmInputStruct(4,7)"},
        {[&] { return registry.GetAllAbstractAlarmInputStructs(alarmInputs, kUserID); }, m_marb.m_journal,
         "GetAllAbstractAlarmInputStructs(7)"},
        {[&] { return registry.GetAbstractWirelessAlarmInputStructs(alarmInputs, kUserID); }, m_marb.m_journal,
         "GetAbstractWirelessAlarmInputStructs(7)"},
        {[&] { return registry.GetAbstractDecodeOutputStruct(decodeOutput, 5, kUserID); }, m_marb.m_journal,
         "GetAbstractDecodeOutputStruct(5,7)"},
        {[&] { return registry.GetAbstractDecodeOutputStructs(decodeOutputs, kUserID); }, m_marb.m_journal,
         "GetAbstractDecodeOutputStructs(7)"},
        {[&] { return registry.GetAbstracRegionStruct(region, 6, kUserID); }, m_marb.m_journal,
         "GetAbstractRegionStruct(6,7)"},
        {[&] { return registry.GetAbstractSkyletChannelStructByID(skyletChannel, 102); }, m_skylet.m_journal,
         "GetAbstractSkyletChannelStructByID(102)"},
        {[&] { return registry.GetAbstractFerrantZoneStruct(region, 9); }, m_ferrant.m_journal,
         "GetAbstractZoneStruct(9)"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.lookUp()) << c.expectedCall;
        EXPECT_EQ(c.journal.Last(), c.expectedCall);
    }
    EXPECT_EQ(channel.ChannelNo, 3u);
    EXPECT_EQ(region.RegionNo, 9u);
    EXPECT_EQ(skyletChannel.ChannelID, 102u);
    EXPECT_EQ(channels.size(), 2u);
}

TEST_F(InterfaceSetTest, ChannelListByGUIDNeedsTheMakerDevicePluginID)
{
    RegisterManagers();
    std::vector<AbstractChannelStruct> channels;
    EXPECT_FALSE(Registry().GetAbstractChannelStructs(channels, kDeviceGUID, "cloud"));
    EXPECT_TRUE(channels.empty());
    EXPECT_EQ(m_marb.m_journal.Count("GetAbstractChannelStructs(dev-1)"), 0);
}

TEST_F(InterfaceSetTest, CloudChannelListIsReducedToChannelRecordsInOrder)
{
    RegisterManagers();
    const CInterfaceSet& registry = Registry();
    std::vector<AbstractChannelStruct> channels(1);
    channels[0].ChannelName = "kept";

    ASSERT_TRUE(registry.GetAbstractChannelStructs(channels, kSkyletDeviceID, "cloud"));
    std::vector<std::string> names;
    for (const AbstractChannelStruct& channel : channels)
        names.push_back(channel.ChannelName);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "cloud channel 101", "cloud channel 102", "cloud channel 103",
                                               "cloud channel 104"}));

    const auto before = channels.size();
    EXPECT_FALSE(registry.GetAbstractChannelStructs(channels, kSkyletDeviceID, "maker")) << "plug-in ID mismatch";
    EXPECT_FALSE(registry.GetAbstractChannelStructs(channels, kSkyletDeviceID + 1, "cloud")) << "unknown device";
    EXPECT_EQ(channels.size(), before);
}

TEST_F(InterfaceSetTest, CloudChannelBySerialNumberTakesTheFirstMatch)
{
    RegisterManagers();
    struct Case
    {
        unsigned int deviceID;
        std::string serialNo;
        unsigned int channelNo;
        bool expectedFound;
        unsigned int expectedChannelID;
    };
    const Case cases[] = {
        {kSkyletDeviceID, kSkyletSN, 1, true, 101}, {kSkyletDeviceID, "SN-2", 1, true, 102},
        {kSkyletDeviceID, kSkyletSN, 2, true, 103},  // 104 matches too but comes later
        {kSkyletDeviceID, "SN-2", 2, false, 0},     {kSkyletDeviceID + 1, kSkyletSN, 1, false, 0},
    };
    for (const Case& c : cases) {
        auto channel = Untouched<AbstractSkyletChannelStruct>();
        const bool found = Registry().GetAbstractSkyletChannelStruct(channel, c.deviceID, c.serialNo, c.channelNo);
        const std::string what = c.serialNo + " channel " + std::to_string(c.channelNo);
        EXPECT_EQ(found, c.expectedFound) << what;
        if (c.expectedFound) {
            EXPECT_EQ(channel.ChannelID, c.expectedChannelID) << what;
            EXPECT_EQ(channel.PictureKey, "key") << what;
        } else {
            EXPECT_EQ(channel.DeviceName, "untouched") << what;
        }
    }
}

TEST_F(InterfaceSetTest, ChannelCopiesComeFromTheManagerThePluginIDNames)
{
    RegisterManagers();
    const CInterfaceSet& registry = Registry();
    struct Case
    {
        const char* what;
        std::function<IAbstractChannel*()> create;
        const char* expectedPluginID;  // null: no copy
    };
    const Case cases[] = {
        {"by GUID ignores the plug-in ID", [&] { return registry.CreateChannelCopyByID(kChannelGUID, "cloud"); },
         "maker"},
        {"by unknown GUID", [&] { return registry.CreateChannelCopyByID("ch-9", "maker"); }, nullptr},
        {"by ID from the cloud manager", [&] { return registry.CreateChannelCopyByID(kSkyletChannelID, "cloud"); },
         "cloud"},
        {"by ID with another plug-in ID", [&] { return registry.CreateChannelCopyByID(kSkyletChannelID, "maker"); },
         nullptr},
        {"GUID or ID: maker-device plug-in",
         [&] { return registry.CreateChannelCopyByID(kChannelGUID, kSkyletChannelID, "maker"); }, "maker"},
        {"GUID or ID: cloud plug-in",
         [&] { return registry.CreateChannelCopyByID(kChannelGUID, kSkyletChannelID, "cloud"); }, "cloud"},
        {"GUID or ID: maker-device plug-in without that GUID",
         [&] { return registry.CreateChannelCopyByID("ch-9", kSkyletChannelID, "maker"); }, nullptr},
        {"GUID or ID: unknown plug-in",
         [&] { return registry.CreateChannelCopyByID(kChannelGUID, kSkyletChannelID, "transport"); }, nullptr},
    };
    for (const Case& c : cases) {
        IAbstractChannel* copy = c.create();
        if (c.expectedPluginID == nullptr) {
            EXPECT_EQ(copy, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(copy, nullptr) << c.what;
        EXPECT_EQ(copy->GetPluginID(), c.expectedPluginID) << c.what;
        EXPECT_TRUE(registry.DestroyChannelCopy(copy)) << c.what;
    }
    EXPECT_EQ(m_marb.m_channelCopies.Made(), 2);
    EXPECT_EQ(m_skylet.m_channelCopies.Made(), 2);
    EXPECT_EQ(m_marb.m_channelCopies.Live(), 0);
    EXPECT_EQ(m_skylet.m_channelCopies.Live(), 0);
}

TEST_F(InterfaceSetTest, CopiesGoBackToTheFirstManagerWithTheirPluginID)
{
    CTestMarbDeviceManager marb("maker");
    CTestTransportManager transport("shared");
    CTestSkyletManager skylet("shared");
    CTestFerrantManager ferrant("panel");
    CInterfaceSet& registry = Registry();
    registry.SetIAbstractMarbDeviceManager(&marb);
    registry.SetIAbstractTransportThirdPartyDeviceManager(&transport);
    registry.SetIAbstractSkyletManager(&skylet);
    registry.SetIAbstractFerrantDeviceManager(&ferrant);

    struct Case
    {
        const char* what;
        std::function<bool()> destroy;
        bool expectedResult;
        const CCallJournal* expectedManager;  // null: no manager gets the copy
        std::string expectedCall;
    };
    CTestChannel makerChannel("maker");
    CTestChannel sharedChannel("shared");
    CTestChannel strayChannel("gone");
    CTestAlarmInput makerAlarmInput("maker");
    CTestAlarmInput sharedAlarmInput("shared");
    CTestDecodeOutput makerDecodeOutput("maker");
    CTestDecodeOutput panelDecodeOutput("panel");
    CTestRegion makerRegion("maker");
    CTestRegion panelRegion("panel");
    CTestRegion sharedRegion("shared");
    const Case cases[] = {
        {"maker channel", [&] { return registry.DestroyChannelCopy(&makerChannel); }, true, &marb.m_journal,
         "DestroyAbstractChannelCopy(maker)"},
        {"transport before cloud", [&] { return registry.DestroyChannelCopy(&sharedChannel); }, true,
         &transport.m_journal, "DestroyAbstractChannelCopy(shared)"},
        {"channel of no registered plug-in", [&] { return registry.DestroyChannelCopy(&strayChannel); }, false, nullptr,
         ""},
        {"null channel", [&] { return registry.DestroyChannelCopy(nullptr); }, false, nullptr, ""},
        {"maker alarm input", [&] { return registry.DestroyAlarmInputCopy(&makerAlarmInput); }, true, &marb.m_journal,
         "DestroyAbstractAlarmInputCopy(maker)"},
        {"alarm input of another plug-in", [&] { return registry.DestroyAlarmInputCopy(&sharedAlarmInput); }, false,
         nullptr, ""},
        {"maker decode output", [&] { return registry.DestroyDecodeOutputCopy(&makerDecodeOutput); }, true,
         &marb.m_journal, "DestroyAbstractDecodeOutputCopy(maker)"},
        {"decode output of the alarm-panel plug-in",
         [&] { return registry.DestroyDecodeOutputCopy(&panelDecodeOutput); }, false, nullptr, ""},
        {"maker region", [&] { return registry.DestroyRegionCopy(&makerRegion); }, true, &marb.m_journal,
         "DestroyAbstractRegionCopy(maker)"},
        {"alarm-panel zone", [&] { return registry.DestroyRegionCopy(&panelRegion); }, true, &ferrant.m_journal,
         "DestroyAbstractRegionCopy(panel)"},
        {"region of the cloud plug-in", [&] { return registry.DestroyRegionCopy(&sharedRegion); }, false, nullptr, ""},
        {"null region", [&] { return registry.DestroyRegionCopy(nullptr); }, false, nullptr, ""},
    };
    const CCallJournal* journals[] = {&marb.m_journal, &transport.m_journal, &skylet.m_journal, &ferrant.m_journal};
    for (const Case& c : cases) {
        std::vector<std::size_t> before;
        for (const CCallJournal* journal : journals)
            before.push_back(journal->Calls().size());

        EXPECT_EQ(c.destroy(), c.expectedResult) << c.what;

        for (std::size_t i = 0; i < std::size(journals); ++i) {
            const auto calls = journals[i]->Calls();
            if (journals[i] == c.expectedManager) {
                ASSERT_EQ(calls.size(), before[i] + 1) << c.what;
                EXPECT_EQ(calls.back(), c.expectedCall) << c.what;
            } else {
                EXPECT_EQ(calls.size(), before[i]) << c.what << ": a manager got a copy that is not its own";
            }
        }
    }
}

TEST_F(InterfaceSetTest, FerrantZoneLookupNeedsTheAlarmPanelManager)
{
    RegisterManagers();
    Registry().SetIAbstractFerrantDeviceManager(nullptr);
    AbstractRegionStruct zone;
    EXPECT_FALSE(Registry().GetAbstractFerrantZoneStruct(zone, 1));
    EXPECT_EQ(zone.RegionNo, 0xFFFFFFFFu);
}

TEST_F(InterfaceSetTest, DeviceActionsWorkOnABorrowedDeviceCopy)
{
    RegisterManagers();
    const CInterfaceSet& registry = Registry();

    EXPECT_TRUE(registry.LogoutAbstractDevice(kDeviceGUID, Device::UnknownCategory, "maker"));
    EXPECT_EQ(m_marb.m_journal.Last(), "Logout(dev-1)");
    EXPECT_FALSE(registry.LogoutAbstractDevice(kDeviceGUID, Device::EncodeDevice, "cloud")) << "plug-in mismatch";
    EXPECT_FALSE(registry.LogoutAbstractDevice("dev-2", Device::EncodeDevice, "maker")) << "no such device";
    EXPECT_EQ(m_marb.m_journal.Count("Logout(dev-1)"), 1);

    registry.RefreshDeviceOnlineState(kDeviceGUID);
    registry.RefreshDeviceOnlineState("dev-2");
    EXPECT_EQ(m_marb.m_journal.Count("RefreshOnlineState(dev-1)"), 1);

    EXPECT_EQ(m_marb.m_deviceCopies.Made(), 2);
    EXPECT_EQ(m_marb.m_deviceCopies.Live(), 0);
}

TEST_F(InterfaceSetTest, AfterDeleteCameraReachesEveryEventManagerInListOrder)
{
    CCallJournal journal;
    CTestEventManager first("first", journal);
    CTestEventManager second("second", journal);
    CTestEventManager third("third", journal);
    std::vector<IAbstractEventManager*> managers = {&second, &first, &third};
    Registry().SetIAbstractEventManagers(managers);

    // The registry keeps its own copy of the list.
    managers.clear();
    Registry().AfterDeleteCamera(12);
    EXPECT_EQ(journal.Calls(), (std::vector<std::string>{"second:12", "first:12", "third:12"}));

    Registry().SetIAbstractEventManagers({});
    Registry().AfterDeleteCamera(13);
    EXPECT_EQ(journal.Calls().size(), 3u);
}

TEST_F(InterfaceSetTest, LookupsOnSeveralThreadsWhileManagersComeAndGo)
{
    CCallJournal eventJournal;
    CTestEventManager events("events", eventJournal);
    std::atomic<bool> registering{true};
    std::atomic<int> wrongRecords{0};
    std::atomic<int> undeliveredChannelCopies{0};
    std::atomic<int> lookupRounds{0};

    auto lookUp = [&] {
        CInterfaceSet& registry = Registry();
        do {
            auto device = Untouched<AbstractMarbDeviceStruct>();
            const bool found = registry.GetAbstractDeviceStruct(device, kUserID);
            if (device.DeviceName != (found ? kDeviceName : "untouched"))
                ++wrongRecords;

            auto door = Untouched<AbstractACSDoorStruct>();
            const bool doorFound = registry.GetDoorStructByDeviceGUIDAndDoorNo(door, kDeviceGUID, 2);
            if (door.DoorName != (doorFound ? "element 2" : ""))
                ++wrongRecords;

            IBaseAbstractDeviceManager* manager = registry.GetIAbstractDeviceManager("panel");
            if (manager != nullptr && manager->GetManagerType() != DeviceManager::FerrantDevice)
                ++wrongRecords;

            AbstractRegionStruct zone;
            registry.GetAbstractFerrantZoneStruct(zone, 1);
            CTestRegion zoneCopy("panel");
            registry.DestroyRegionCopy(&zoneCopy);

            if (IAbstractChannel* copy = registry.CreateChannelCopyByID(kChannelGUID, "maker")) {
                if (!registry.DestroyChannelCopy(copy))
                    ++undeliveredChannelCopies;
            }
            registry.LogoutAbstractDevice(kDeviceGUID, Device::EncodeDevice, "maker");
            registry.AfterDeleteCamera(1);
            ++lookupRounds;
        } while (registering);
    };

    // The registration rounds go on until the readers have done enough rounds
    // of their own, so that both overlap however the threads are scheduled.
    const int kReaders = 4;
    std::vector<std::thread> readers;
    for (int i = 0; i < kReaders; ++i)
        readers.emplace_back(lookUp);
    for (int round = 0; round < 200 || lookupRounds < 50 * kReaders; ++round) {
        RegisterManagers();
        Registry().SetIAbstractEventManagers({&events});
        ClearRegistrations();
    }
    registering = false;
    for (std::thread& reader : readers)
        reader.join();

    EXPECT_EQ(wrongRecords, 0);
    EXPECT_EQ(m_marb.m_deviceCopies.Live(), 0) << "a borrowed device copy was not given back";
    // A copy made before an unload cannot be routed back after it; the caller
    // learns so from DestroyChannelCopy.
    EXPECT_EQ(m_marb.m_channelCopies.Live(), undeliveredChannelCopies);
}

}  // namespace interface_set_test
