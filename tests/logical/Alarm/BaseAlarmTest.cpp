#include "logical/Alarm/BaseAlarm.h"

#include <gtest/gtest.h>

#include <memory>

#include "logical/Alarm/AlarmBlockPool.h"
#include "logical/Alarm/IDSIntelAlarmPulse.h"
#include "logical/PublicInterface/IAlarmPulse.h"
#include "logical/PublicInterface/IExtraInfoAlarm.h"

namespace corvane::test {
namespace base_alarm_test {

constexpr std::uint32_t kNone = IAlarm::kNoneID;
const auto kType = static_cast<Alarm::AlarmType>(3);

// An alarm about one object, as the concrete classes are, drawing from a pool
// of its own.
class CObjectAlarm : public CBaseAlarm
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CObjectAlarm(ObjectType objectType, std::uint32_t objectID = 1, const std::string& objectGUID = "obj-1",
                 Alarm::AlarmType type = kType, const std::string& deviceGUID = "dev-1",
                 const std::string& pluginID = "plugin-1")
        : CBaseAlarm(type, deviceGUID, "Device 1", Device::EncodeDevice, pluginID, 1000), m_enumObjectType(objectType),
          m_nObjectID(objectID), m_strObjectGUID(objectGUID)
    {
    }

    ObjectType GetObjectType() const override { return m_enumObjectType; }
    std::uint32_t GetObjectID() const override { return m_nObjectID; }
    std::string GetObjectGUID() const override { return m_strObjectGUID; }
    std::string GetObjectName() const override { return "Object"; }

private:
    ObjectType m_enumObjectType;
    std::uint32_t m_nObjectID;
    std::string m_strObjectGUID;
};

CORVANE_DEFINE_ALARM_POOL(CObjectAlarm)

// A second pooled class, to show that pools are not shared.
class COtherAlarm : public CObjectAlarm
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using CObjectAlarm::CObjectAlarm;
};

CORVANE_DEFINE_ALARM_POOL(COtherAlarm)

// An extra-information alarm with its text, offering the extra interface.
class CExtraTextAlarm : public CObjectAlarm, public IExtraInfoAlarm
{
public:
    explicit CExtraTextAlarm(const std::string& text) : CObjectAlarm(ObjectExtraInfo), m_strText(text) {}

    std::string GetExtraInfo() const override { return m_strText; }

    // The second IAlarm part answers as the first.
    ObjectType GetObjectType() const override { return CObjectAlarm::GetObjectType(); }
    std::uint32_t GetObjectID() const override { return CObjectAlarm::GetObjectID(); }
    std::string GetObjectGUID() const override { return CObjectAlarm::GetObjectGUID(); }
    std::string GetObjectName() const override { return CObjectAlarm::GetObjectName(); }
    int GetExtensionKind() const override { return ExtraInfoExtension; }
    std::uint32_t GetAlarmID() const override { return CObjectAlarm::GetAlarmID(); }
    Alarm::AlarmType GetAlarmType() const override { return CObjectAlarm::GetAlarmType(); }
    std::string GetAbstrctDeviceGUID() const override { return CObjectAlarm::GetAbstrctDeviceGUID(); }
    std::uint32_t GetAbstrctDeviceID() const override { return CObjectAlarm::GetAbstrctDeviceID(); }
    std::string GetDeviceName() const override { return CObjectAlarm::GetDeviceName(); }
    Device::DeviceCategory GetDeviceCategory() const override { return CObjectAlarm::GetDeviceCategory(); }
    std::string GetPluginID() const override { return CObjectAlarm::GetPluginID(); }
    std::time_t GetOccurredTime() const override { return CObjectAlarm::GetOccurredTime(); }
    std::string GetRelatedHDDNames() const override { return CObjectAlarm::GetRelatedHDDNames(); }
    std::uint32_t GetAlarmPicID() const override { return CObjectAlarm::GetAlarmPicID(); }
    std::uint32_t GetAlarmPicID2() const override { return CObjectAlarm::GetAlarmPicID2(); }
    std::vector<std::uint32_t> GetAlarmPicSubIDs() const override { return CObjectAlarm::GetAlarmPicSubIDs(); }
    std::vector<AlarmPictureBufferInfo> GetAlarmPicBufferInfo() const override
    {
        return CObjectAlarm::GetAlarmPicBufferInfo();
    }
    std::uint32_t GetCameraID() const override { return CObjectAlarm::GetCameraID(); }
    void SetCameraID(std::uint32_t cameraID) override { CObjectAlarm::SetCameraID(cameraID); }
    std::int32_t GetFireScanWaitMode() const override { return CObjectAlarm::GetFireScanWaitMode(); }
    std::vector<std::string> GetSubChannelIDs() const override { return CObjectAlarm::GetSubChannelIDs(); }
    AlarmPictureUrlType::enumAlarmPictureUrlType GetAlarmPictureUrlType() const override
    {
        return CObjectAlarm::GetAlarmPictureUrlType();
    }
    void SetAlarmPictureUrlType(const AlarmPictureUrlType::enumAlarmPictureUrlType& type) override
    {
        CObjectAlarm::SetAlarmPictureUrlType(type);
    }
    const IAlarmPulse* GetLastAlarmPulse() const override { return CObjectAlarm::GetLastAlarmPulse(); }
    const IAlarmDetails* GetAlarmDetails() const override { return CObjectAlarm::GetAlarmDetails(); }

private:
    std::string m_strText;
};

// The device-ID form of the base.
class CDeviceIDAlarm : public CBaseAlarm
{
public:
    CDeviceIDAlarm() : CBaseAlarm(kType, 77u, "Panel", Device::IntrusionAlarmPanel, "plugin-2", 2000) {}

    ObjectType GetObjectType() const override { return ObjectFerrantZone; }
    std::uint32_t GetObjectID() const override { return kNone; }
    std::string GetObjectGUID() const override { return {}; }
    std::string GetObjectName() const override { return {}; }
};

void ExpectFreshDefaults(const CBaseAlarm& alarm)
{
    EXPECT_EQ(alarm.GetAlarmID(), kNone);
    EXPECT_EQ(alarm.GetCameraID(), kNone);
    EXPECT_EQ(alarm.GetAlarmPicID(), kNone);
    EXPECT_EQ(alarm.GetAlarmPicID2(), kNone);
    EXPECT_EQ(alarm.GetAlarmPictureUrlType(), AlarmPictureUrlType::PictureBuffer);
    EXPECT_TRUE(alarm.GetRelatedHDDNames().empty());
    EXPECT_TRUE(alarm.GetAlarmPicSubIDs().empty());
    EXPECT_TRUE(alarm.GetAlarmPicBufferInfo().empty());
    EXPECT_TRUE(alarm.GetSubChannelIDs().empty());
    EXPECT_EQ(alarm.GetFireScanWaitMode(), -1);
    EXPECT_EQ(alarm.GetExtensionKind(), IAlarm::PlainAlarm);
    EXPECT_EQ(alarm.GetLastAlarmPulse(), nullptr);
    EXPECT_EQ(alarm.GetAlarmDetails(), nullptr);
}

TEST(BaseAlarmTest, DeviceGUIDFormStoresItsArgumentsAndHasNoDeviceID)
{
    const CObjectAlarm alarm(IAlarm::ObjectChannel);
    ExpectFreshDefaults(alarm);
    EXPECT_EQ(alarm.GetAlarmType(), kType);
    EXPECT_EQ(alarm.GetAbstrctDeviceGUID(), "dev-1");
    EXPECT_EQ(alarm.GetAbstrctDeviceID(), kNone);
    EXPECT_EQ(alarm.GetDeviceName(), "Device 1");
    EXPECT_EQ(alarm.GetDeviceCategory(), Device::EncodeDevice);
    EXPECT_EQ(alarm.GetPluginID(), "plugin-1");
    EXPECT_EQ(alarm.GetOccurredTime(), 1000);
}

TEST(BaseAlarmTest, DeviceIDFormStoresItsArgumentsAndHasNoDeviceGUID)
{
    const CDeviceIDAlarm alarm;
    ExpectFreshDefaults(alarm);
    EXPECT_TRUE(alarm.GetAbstrctDeviceGUID().empty());
    EXPECT_EQ(alarm.GetAbstrctDeviceID(), 77u);
    EXPECT_EQ(alarm.GetDeviceName(), "Panel");
    EXPECT_EQ(alarm.GetDeviceCategory(), Device::IntrusionAlarmPanel);
    EXPECT_EQ(alarm.GetPluginID(), "plugin-2");
    EXPECT_EQ(alarm.GetOccurredTime(), 2000);
}

TEST(BaseAlarmTest, SettersStoreWhatTheCenterAndFactoriesGive)
{
    CObjectAlarm alarm(IAlarm::ObjectChannel);
    alarm.SetAlarmID(12);
    alarm.SetCameraID(34);
    alarm.SetAlarmOccurredTime(5678);
    alarm.SetRelatedHDDNames("HDD1,HDD3");
    alarm.SetAlarmPictureUrlType(AlarmPictureUrlType::PictureUrl);
    EXPECT_EQ(alarm.GetAlarmID(), 12u);
    EXPECT_EQ(alarm.GetCameraID(), 34u);
    EXPECT_EQ(alarm.GetOccurredTime(), 5678);
    EXPECT_EQ(alarm.GetRelatedHDDNames(), "HDD1,HDD3");
    EXPECT_EQ(alarm.GetAlarmPictureUrlType(), AlarmPictureUrlType::PictureUrl);
}

TEST(BaseAlarmTest, BaseRefusesEveryPulse)
{
    CObjectAlarm alarm(IAlarm::ObjectChannel);
    const CIDSIntelAlarmPulse pulse(3000);
    EXPECT_FALSE(alarm.CopyAlarmPulse(nullptr));
    EXPECT_FALSE(alarm.CopyAlarmPulse(&pulse));
    EXPECT_EQ(alarm.GetLastAlarmPulse(), nullptr);
    EXPECT_EQ(alarm.GetOccurredTime(), 1000);
}

struct CompareCase
{
    const char* what;
    CObjectAlarm a;
    CObjectAlarm b;
    bool same;
};

TEST(BaseAlarmTest, SameAlarmRule)
{
    const auto other = static_cast<Alarm::AlarmType>(4);
    const CompareCase cases[] = {
        {"identical channel alarms", {IAlarm::ObjectChannel}, {IAlarm::ObjectChannel}, true},
        {"identical whole-device alarms", {IAlarm::ObjectNone}, {IAlarm::ObjectNone}, true},
        {"identical sensor alarms", {IAlarm::ObjectSensor}, {IAlarm::ObjectSensor}, true},
        {"different object types", {IAlarm::ObjectChannel}, {IAlarm::ObjectAlarmInput}, false},
        {"different object IDs", {IAlarm::ObjectChannel, 1}, {IAlarm::ObjectChannel, 2}, false},
        {"different object GUIDs", {IAlarm::ObjectChannel, 1, "a"}, {IAlarm::ObjectChannel, 1, "b"}, false},
        {"different alarm types",
         {IAlarm::ObjectChannel, 1, "a", kType},
         {IAlarm::ObjectChannel, 1, "a", other},
         false},
        {"different devices",
         {IAlarm::ObjectChannel, 1, "a", kType, "dev-1"},
         {IAlarm::ObjectChannel, 1, "a", kType, "dev-2"},
         false},
        {"different plug-ins",
         {IAlarm::ObjectChannel, 1, "a", kType, "dev-1", "p1"},
         {IAlarm::ObjectChannel, 1, "a", kType, "dev-1", "p2"},
         false},
        {"identical device-information alarms", {IAlarm::ObjectDeviceInfo}, {IAlarm::ObjectDeviceInfo}, false},
        {"identical signal-input alarms", {IAlarm::ObjectSignalInput}, {IAlarm::ObjectSignalInput}, false},
        {"identical access-control door alarms", {IAlarm::ObjectAcsDoor}, {IAlarm::ObjectAcsDoor}, false},
        {"identical cloud alarms", {IAlarm::ObjectSkyletChannel}, {IAlarm::ObjectSkyletChannel}, false},
        {"identical panel-brand zone alarms", {IAlarm::ObjectFerrantZone}, {IAlarm::ObjectFerrantZone}, false},
        {"extra-information alarms without the text interface",
         {IAlarm::ObjectExtraInfo},
         {IAlarm::ObjectExtraInfo},
         true},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CBaseAlarm::CompairAlarms(&c.a, &c.b), c.same);
    }
}

TEST(BaseAlarmTest, ExtraInfoAlarmsDifferByTheirText)
{
    const CExtraTextAlarm first("fan 1 stopped");
    const CExtraTextAlarm same("fan 1 stopped");
    const CExtraTextAlarm other("fan 2 stopped");
    const CObjectAlarm plain(IAlarm::ObjectExtraInfo);
    const CObjectAlarm otherDevice(IAlarm::ObjectExtraInfo, 1, "obj-1", kType, "dev-9");
    const IAlarm* firstAlarm = static_cast<const CObjectAlarm*>(&first);
    EXPECT_TRUE(CBaseAlarm::CompairAlarms(firstAlarm, static_cast<const CObjectAlarm*>(&same)));
    EXPECT_FALSE(CBaseAlarm::CompairAlarms(firstAlarm, static_cast<const CObjectAlarm*>(&other)));
    // One side without the text: judged on content alone.
    EXPECT_TRUE(CBaseAlarm::CompairAlarms(firstAlarm, &plain));
    EXPECT_FALSE(CBaseAlarm::CompairAlarms(&otherDevice, firstAlarm));
}

TEST(BaseAlarmTest, NullAlarmsAreNeverTheSame)
{
    const CObjectAlarm alarm(IAlarm::ObjectChannel);
    EXPECT_FALSE(CBaseAlarm::CompairAlarms(nullptr, &alarm));
    EXPECT_FALSE(CBaseAlarm::CompairAlarms(&alarm, nullptr));
    EXPECT_FALSE(CBaseAlarm::CompairAlarms(nullptr, nullptr));
}

TEST(BaseAlarmTest, PooledClassReusesItsOwnBlocksOnly)
{
    IAlarm* first = new CObjectAlarm(IAlarm::ObjectChannel);
    void* const block = first;
    delete first;
    std::unique_ptr<IAlarm> other(new COtherAlarm(IAlarm::ObjectChannel));
    EXPECT_NE(static_cast<void*>(other.get()), block);
    std::unique_ptr<IAlarm> again(new CObjectAlarm(IAlarm::ObjectFan));
    EXPECT_EQ(static_cast<void*>(again.get()), block);
    EXPECT_EQ(again->GetObjectType(), IAlarm::ObjectFan);
}

// A system heap the test can exhaust; counts the allocations it grants.
struct ScriptedHeap
{
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;

    static char* malloc(size_type bytes)
    {
        if (exhausted)
            return nullptr;
        ++allocations;
        return new (std::nothrow) char[bytes];
    }
    static void free(char* block) { delete[] block; }

    static inline bool exhausted = false;
    static inline int allocations = 0;
};

using CScriptedPool = CBasicAlarmBlockPool<ScriptedHeap>;

class AlarmBlockPoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScriptedHeap::exhausted = false;
        ScriptedHeap::allocations = 0;
    }
};

TEST_F(AlarmBlockPoolTest, GrowsBy32BlocksThenDoubles)
{
    CScriptedPool pool(48);
    struct Step
    {
        int takenUpTo;
        int allocations;
    };
    const Step steps[] = {{1, 1}, {32, 1}, {33, 2}, {96, 2}, {97, 3}};
    int taken = 0;
    for (const Step& step : steps) {
        for (; taken < step.takenUpTo; ++taken)
            pool.Take(48);
        EXPECT_EQ(ScriptedHeap::allocations, step.allocations) << "after " << step.takenUpTo << " blocks";
    }
}

TEST_F(AlarmBlockPoolTest, ExhaustedHeapThrowsAndLeavesThePoolUsable)
{
    CScriptedPool pool(48);
    ScriptedHeap::exhausted = true;
    EXPECT_THROW(pool.Take(48), std::bad_alloc);
    ScriptedHeap::exhausted = false;
    void* block = pool.Take(48);
    ASSERT_NE(block, nullptr);
    pool.Give(block);
    ScriptedHeap::exhausted = true;
    // A returned block serves without the heap.
    EXPECT_EQ(pool.Take(48), block);
}

TEST_F(AlarmBlockPoolTest, RefusesMoreThanABlockAndIgnoresNull)
{
    CScriptedPool pool(48);
    EXPECT_THROW(pool.Take(49), std::bad_alloc);
    EXPECT_EQ(ScriptedHeap::allocations, 0);
    pool.Give(nullptr);
    EXPECT_NE(pool.Take(16), nullptr);
}

}  // namespace base_alarm_test
}  // namespace corvane::test
