// The access-control events the simulated site raises: the gateway record and
// the extension document each arrives as, and the events a device cannot send.

#include "Linkbay/AccessControlReports.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Linkbay/Linkbay.h"
#include "Linkbay/LinkbaySim.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/TimeUtil.h"
#include "support/LogCapture.h"

namespace access_control_reports_test {

using namespace lbx::sim;

const std::string kAcsGUID = "acs-site-1";
const std::string kCardNo = "6600987654";

// One event as the access-control callback was handed it.
struct Event
{
    Portico::struPorticoEventInfo record;
    std::string text;
    std::vector<unsigned char> picture;
    std::vector<unsigned char> picture2;
};

std::vector<unsigned char> PictureOf(const unsigned char* data, std::uint64_t length)
{
    return data ? std::vector<unsigned char>(data, data + length) : std::vector<unsigned char>();
}

struct EventRecorder
{
    std::mutex mutex;
    std::vector<Event> events;

    static void CallBack(Portico::struPorticoEventInfo* event, const char* text, void* user)
    {
        auto* self = static_cast<EventRecorder*>(user);
        Event kept{*event, text ? text : "", PictureOf(event->pPicData1, event->nPicLen1),
                   PictureOf(event->pPicData2, event->nPicLen2)};
        std::lock_guard<std::mutex> lock(self->mutex);
        self->events.push_back(std::move(kept));
    }

    std::vector<Event> Take()
    {
        WaitDelivered();
        std::lock_guard<std::mutex> lock(mutex);
        return std::exchange(events, {});
    }
};

// An access controller of the process's site, the events' callback registered.
class AccessControlReportsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::CSite::Instance()->Reset();
        simsite::DeviceInfo device;
        device.guid = kAcsGUID;
        device.name = "Side Gate";
        device.category = 102;
        device.doors = {{"", 1, "Side Door"}, {"", 2, "Side Wicket"}};
        device.cardReaders = {{"", 1, "Side In"}, {"", 2, "Side Out"}};
        ASSERT_TRUE(simsite::CSite::Instance()->AddDevice(31, device));
        simsite::DeviceInfo recorder;
        recorder.guid = "recorder-1";
        recorder.doors = {{"", 1, "Not a controller's"}};
        ASSERT_TRUE(simsite::CSite::Instance()->AddDevice(32, recorder));
        simsite::CSite::Instance()->Media().SetClock([] { return std::int64_t{1700000000} * 1000; });
        ASSERT_TRUE(lbx::RegisterACSEventCallBack(&EventRecorder::CallBack, &m_recorder));
    }

    void TearDown() override
    {
        lbx::LinkbayUnInit();
        simsite::CSite::Instance()->Reset();
    }

    // The document's element texts by name, in order.
    static std::string Element(const std::string& document, const std::string& name)
    {
        const std::string open = "<" + name + ">";
        const std::size_t begin = document.find(open);
        if (begin == std::string::npos)
            return "absent";
        const std::size_t end = document.find("</" + name + ">", begin);
        return document.substr(begin + open.size(), end - begin - open.size());
    }

    EventRecorder m_recorder;
};

TEST_F(AccessControlReportsTest, ACardSwipeArrivesAsTheDeviceSendsIt)
{
    ASSERT_TRUE(RaiseCardSwipe(kAcsGUID, {kCardNo, 2, 1, AcsPassage::Out, true}));
    ASSERT_TRUE(RaiseCardSwipe(kAcsGUID, {"1", 1, 2, AcsPassage::In, false}));
    const std::vector<Event> events = m_recorder.Take();
    ASSERT_EQ(events.size(), 2u);

    const Event& granted = events[0];
    EXPECT_EQ(granted.record.dwEventCode, kAcsCardGranted);
    EXPECT_EQ(std::string(granted.record.szDeviceID), kAcsGUID);
    EXPECT_EQ(std::string(granted.record.szEventTime), Foundry::TimeUtil::TimeT2StrDatetime(1700000000))
        << "the site's clock";
    EXPECT_EQ(Element(granted.text, "ExtEventCardNo"), kCardNo);
    EXPECT_EQ(Element(granted.text, "ExtEventReaderID"), "2");
    EXPECT_EQ(Element(granted.text, "ExtEventDoorID"), "1");
    EXPECT_EQ(Element(granted.text, "ExtEventInOut"), "2");
    EXPECT_EQ(Element(granted.text, "ExtEventCode"), std::to_string(kAcsCardGranted));
    EXPECT_EQ(granted.record.nPicLen1, 0u);
    EXPECT_EQ(granted.record.pPicData1, nullptr);

    EXPECT_EQ(events[1].record.dwEventCode, kAcsCardRefused);
    EXPECT_EQ(Element(events[1].text, "ExtEventInOut"), "1");
}

TEST_F(AccessControlReportsTest, DoorEventsAndMultiAuthenticationRequestsCarryTheirCodes)
{
    const std::pair<AcsDoorEvent, std::int32_t> doorEvents[] = {{AcsDoorEvent::Opened, 0x30901},
                                                                {AcsDoorEvent::Closed, 0x30A01},
                                                                {AcsDoorEvent::Forced, 0x30801},
                                                                {AcsDoorEvent::HeldOpen, 0x30700}};
    for (const auto& [event, code] : doorEvents)
        ASSERT_TRUE(RaiseDoorEvent(kAcsGUID, 2, event));
    ASSERT_TRUE(RaiseMultiAuthRequest(kAcsGUID, 1, 2));
    const std::vector<Event> events = m_recorder.Take();
    ASSERT_EQ(events.size(), std::size(doorEvents) + 1);
    for (std::size_t i = 0; i < std::size(doorEvents); ++i) {
        EXPECT_EQ(events[i].record.dwEventCode, doorEvents[i].second);
        EXPECT_EQ(Element(events[i].text, "ExtEventDoorID"), "2");
        EXPECT_EQ(Element(events[i].text, "ExtEventCardNo"), "absent");
    }
    EXPECT_EQ(events.back().record.dwEventCode, 0x3030E);
    EXPECT_EQ(Element(events.back().text, "ExtEventDoorID"), "1");
    EXPECT_EQ(Element(events.back().text, "ExtEventReaderID"), "2");
}

TEST_F(AccessControlReportsTest, EventsADeviceCannotSendAreRefusedAndLoggedWithoutTheCard)
{
    corvane::test::LogCapture log;
    const struct
    {
        const char* name;
        std::function<bool()> raise;
    } cases[] = {
        {"unknown device", [] { return RaiseCardSwipe("no-such-device", {kCardNo}); }},
        {"no access controller", [] { return RaiseDoorEvent("recorder-1", 1, AcsDoorEvent::Opened); }},
        {"card reader it lacks",
         [] {
             return RaiseCardSwipe(kAcsGUID, {kCardNo, 3, 1});
         }},
        {"door it lacks",
         [] {
             return RaiseCardSwipe(kAcsGUID, {kCardNo, 1, 3});
         }},
        {"door event of a door it lacks", [] { return RaiseDoorEvent(kAcsGUID, 0, AcsDoorEvent::Forced); }},
        {"request of a door it lacks", [] { return RaiseMultiAuthRequest(kAcsGUID, 7); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.raise());
    }
    EXPECT_TRUE(m_recorder.Take().empty());
    EXPECT_TRUE(log.Contains("Access-control event not raised")) << log.Text();
    EXPECT_FALSE(log.Contains(kCardNo));
}

TEST_F(AccessControlReportsTest, PicturesAndLongTextsTravelWithTheRecord)
{
    AcsEventReport report;
    report.eventCode = 0x30902;
    report.time = 1700000500;
    report.details = std::string(400, 'x');
    report.fields = {{"ExtEventCardNo", "<a&b>"}};
    report.picture = {1, 2, 3};
    report.picture2.assign(1024, 9);
    ASSERT_TRUE(RaiseAcsEvent(kAcsGUID, report));
    report.picture.assign(3, 0);  // the caller's bytes may go at once
    report.picture2.clear();
    const std::vector<Event> events = m_recorder.Take();
    ASSERT_EQ(events.size(), 1u);
    const Event& event = events[0];
    EXPECT_EQ(event.picture, (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(event.picture2, std::vector<unsigned char>(1024, 9));
    EXPECT_EQ(event.record.nPicLen2, 1024u);
    EXPECT_EQ(std::string(event.record.szEventTime), Foundry::TimeUtil::TimeT2StrDatetime(1700000500));
    const std::size_t detailsRoom = Portico::struPorticoEventInfo::kDetailsLength - 1;
    EXPECT_EQ(std::string(event.record.szDetails), std::string(detailsRoom, 'x')) << "cut to its field";
    EXPECT_EQ(Element(event.text, "ExtEventCardNo"), "&lt;a&amp;b&gt;");

    const Portico::struPorticoEventInfo record = MakeAcsEventRecord(std::string(600, 'g'), report);
    EXPECT_EQ(strnlen(record.szDeviceID, sizeof record.szDeviceID), sizeof record.szDeviceID - 1);
}

}  // namespace access_control_reports_test
