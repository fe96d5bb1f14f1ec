#pragma once

// What the tests of the analysis factories share: a recorder whose channels
// 1 to 5, 260 and 300 the device manager knows, reports handed over as the
// device layer would, and the alarms one report raises with their details
// and the pictures the uploader held for them when they began.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "Alarm/AlarmSiteTest.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/AlarmTextSlot.h"
#include "logical/Alarm/AlarmTranslation.h"
#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane::test {

// The alarm-details slots hold their English source texts while it exists.
class CEnglishDetailsSlots
{
public:
    CEnglishDetailsSlots() : m_saved(g_struAlarmDetailsTranslation)
    {
        for (std::size_t slot = 0; slot < AlarmDetailsTranslation::kSlotCount; ++slot)
            if (kAlarmDetailsTextSlots[slot].szSource)
                g_struAlarmDetailsTranslation.strSlot[slot] = kAlarmDetailsTextSlots[slot].szSource;
    }
    ~CEnglishDetailsSlots() { g_struAlarmDetailsTranslation = m_saved; }

private:
    const AlarmDetailsTranslation m_saved;
};

// One alarm as it began, its pictures read back from the uploader then
// ("gone" where none).
struct AnalysisAlarm
{
    long type = 0;
    std::string objectGUID;
    std::string objectName;
    std::string details;
    std::string picture;
    std::string picture2;
    std::time_t occurredTime = 0;
    std::time_t triggerTime = 0;
};

class CAnalysisAlarmListener : public CRecordingAlarmListener
{
public:
    // Called with each alarm as it begins, on the center's thread.
    std::function<void(const IAlarm&)> inspect;

    // Alarms with a pulse are kept at their pulse, the others at their begin.
    void BeginAlarm(const IAlarm* alarm) override
    {
        if (alarm->GetLastAlarmPulse() == nullptr)
            Keep(alarm);
    }
    void AlarmPulseCallBack(const IAlarm* alarm) override { Keep(alarm); }

    std::vector<AnalysisAlarm> TakeAlarms()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<AnalysisAlarm> taken;
        taken.swap(m_alarms);
        return taken;
    }

private:
    void Keep(const IAlarm* alarm)
    {
        AnalysisAlarm kept;
        kept.type = alarm->GetAlarmType();
        kept.objectGUID = alarm->GetObjectGUID();
        kept.objectName = alarm->GetObjectName();
        if (const IAlarmDetails* details = alarm->GetAlarmDetails())
            kept.details = details->GetDetails();
        kept.picture = StoredPicture(alarm->GetAlarmPicID());
        kept.picture2 = StoredPicture(alarm->GetAlarmPicID2());
        kept.occurredTime = alarm->GetOccurredTime();
        if (const IAlarmPulse* pulse = alarm->GetLastAlarmPulse())
            kept.triggerTime = pulse->GetTriggerTime();
        if (inspect)
            inspect(*alarm);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_alarms.push_back(kept);
    }

    std::mutex m_mutex;
    std::vector<AnalysisAlarm> m_alarms;
};

class AnalysisFactoryTest : public AlarmSiteTest
{
protected:
    static constexpr int kKnownChannels[] = {1, 2, 3, 4, 5, 260, 300};

    void SetUp() override
    {
        AlarmSiteTest::SetUp();
        CAlarmImageUploader::Instance()->InitAlarmImageUploader();
        simsite::DeviceInfo device;
        device.guid = kDeviceGUID;
        device.name = "Analysis recorder";
        for (const int channel : kKnownChannels)
            device.channels.push_back({"", channel, "Cam " + std::to_string(channel)});
        ASSERT_TRUE(m_site.AddDevice(kLoginID, device));
        Center().RegisterListener(&m_alarms);
        Center().RunCycle();
    }

    void TearDown() override
    {
        AlarmSiteTest::TearDown();
        Center().UnregisterListener(&m_alarms);
        CAlarmImageUploader::Instance()->UninitAlarmImageUploader();
    }

    // The alarms one report raises, handed over in a buffer of length bytes
    // (the record, zeros past it). Every picture stored for the report is
    // gone afterwards: taken by its alarm, or given back.
    template <class Record>
    std::vector<AnalysisAlarm> Raise(CBaseAlarmFactory& factory, int command, const Record& report,
                                     unsigned int length = sizeof(Record))
    {
        const std::uint32_t firstID = details::uPicIDRefCount.load() + 1;
        std::vector<char> buffer(std::max<std::size_t>(length, sizeof(Record)));
        std::memcpy(buffer.data(), &report, sizeof(Record));
        NVX_ALARMER sender = Sender();
        factory.ReceiveRawData(command, &sender, buffer.data(), length);
        Cycle();
        Center().ClearAlarm();
        m_listener.Take();
        for (std::uint32_t id = firstID; id <= details::uPicIDRefCount.load(); ++id)
            EXPECT_EQ("gone", StoredPicture(id)) << "picture " << id << " is kept";
        return m_alarms.TakeAlarms();
    }

    // Points a report's picture pointer at the bytes and states their length.
    template <class Length>
    static void Point(std::uint8_t*& pointer, Length& length, const std::string& bytes)
    {
        pointer = bytes.empty() ? nullptr : reinterpret_cast<std::uint8_t*>(const_cast<char*>(bytes.data()));
        length = static_cast<Length>(bytes.size());
    }

    static const std::string& Slot(std::size_t slot) { return g_struAlarmDetailsTranslation.strSlot[slot]; }

    CEnglishDetailsSlots m_english;
    CAnalysisAlarmListener m_alarms;
};

}  // namespace corvane::test
