#include "SimulatedSite/Site.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace site_test {

using simsite::ChangeKind;
using simsite::CKeptPictures;
using simsite::CSite;
using simsite::DeviceFamily;
using simsite::DeviceInfo;
using simsite::ElementChange;
using simsite::ElementInfo;
using simsite::ElementKind;
using simsite::Outcome;
using simsite::SdkCall;

class SiteTest : public ::testing::Test
{
protected:
    CSite m_site;
};

TEST_F(SiteTest, DevicesAreKeyedByLoginID)
{
    const DeviceInfo recorder{"GUID-1", "Lobby recorder", "10.0.0.5", 8000, 16};
    EXPECT_TRUE(m_site.AddDevice(3, recorder));
    EXPECT_FALSE(m_site.AddDevice(3, DeviceInfo{"GUID-2", "Other", "10.0.0.6", 8000, 4})) << "login ID taken";
    EXPECT_FALSE(m_site.AddDevice(-1, recorder)) << "no device logs in under a negative ID";

    const auto found = m_site.FindDevice(3);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->guid, "GUID-1");
    EXPECT_EQ(found->channelCount, 16);
    EXPECT_FALSE(m_site.FindDevice(4).has_value());

    EXPECT_TRUE(m_site.RemoveDevice(3));
    EXPECT_FALSE(m_site.RemoveDevice(3));
    EXPECT_FALSE(m_site.FindDevice(3).has_value());
}

TEST_F(SiteTest, CallsAreJournalledInOrderAndScriptsAreConsumedOnePerCall)
{
    m_site.ScriptOutcome("Open", Outcome::Failure(7));
    m_site.ScriptOutcome("Open", Outcome::Success());
    m_site.ScriptOutcome("Open", Outcome::Failure(9));

    const std::vector<Outcome> outcomes = {
        m_site.Call("Open", {"a"}), m_site.Call("Close", {}),   m_site.Call("Open", {"b"}),
        m_site.Call("Open", {"c"}), m_site.Call("Open", {"d"}),
    };
    const std::vector<std::pair<bool, std::uint32_t>> expected = {
        {false, 7}, {true, 0}, {true, 0}, {false, 9}, {true, 0}};
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        EXPECT_EQ(outcomes[i].succeed, expected[i].first) << "call " << i;
        EXPECT_EQ(outcomes[i].errorCode, expected[i].second) << "call " << i;
    }

    const std::vector<SdkCall> journal = m_site.GetJournal();
    ASSERT_EQ(journal.size(), 5u);
    EXPECT_EQ(journal[0], (SdkCall{"Open", {"a"}}));
    EXPECT_EQ(journal[1], (SdkCall{"Close", {}}));
    EXPECT_EQ(journal[4], (SdkCall{"Open", {"d"}}));
    EXPECT_EQ(m_site.GetCalls("Open").size(), 4u);

    m_site.ClearJournal();
    EXPECT_TRUE(m_site.GetJournal().empty());
}

// A client that runs for days calls without end: only the newest calls stay.
TEST_F(SiteTest, TheJournalKeepsTheNewestCallsUpToItsCap)
{
    const auto callNumbered = [this](std::size_t first, std::size_t count) {
        for (std::size_t n = first; n < first + count; ++n)
            m_site.Call("Poll", {std::to_string(n)});
    };
    callNumbered(0, CSite::kDefaultJournalCap + 50);
    std::vector<SdkCall> journal = m_site.GetJournal();
    ASSERT_EQ(journal.size(), CSite::kDefaultJournalCap);
    EXPECT_EQ(journal.front(), (SdkCall{"Poll", {"50"}})) << "the oldest went first";
    EXPECT_EQ(journal.back(), (SdkCall{"Poll", {std::to_string(CSite::kDefaultJournalCap + 49)}}));

    m_site.SetJournalCap(3);
    journal = m_site.GetJournal();
    ASSERT_EQ(journal.size(), 3u) << "a lower cap drops the oldest at once";
    EXPECT_EQ(journal.front().arguments, std::vector<std::string>{std::to_string(CSite::kDefaultJournalCap + 47)});

    m_site.Reset();
    m_site.SetJournalCap(CSite::kDefaultJournalCap * 2);
    callNumbered(0, CSite::kDefaultJournalCap + 1);
    EXPECT_EQ(m_site.GetCalls("Poll").size(), CSite::kDefaultJournalCap + 1) << "a test may raise the cap";
    m_site.Reset();
    callNumbered(0, CSite::kDefaultJournalCap + 1);
    EXPECT_EQ(m_site.GetJournal().size(), CSite::kDefaultJournalCap) << "Reset sets the default cap back";
}

TEST_F(SiteTest, TheStorageServersKeepTheNewestPicturesUpToTheirBound)
{
    // Four pictures fill the bound, with room for their entries.
    const std::vector<std::uint8_t> quarter(CKeptPictures::kMemoryBytes / 4 - 1024, 7);
    auto url = [](int n) { return "http://10.0.0.20:8000/pictures/1/" + std::to_string(n) + ".jpg"; };
    for (int n = 0; n < 4; ++n)
        m_site.StorePicture(url(n), quarter);
    m_site.StorePicture(url(0), quarter);
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(m_site.FindPicture(url(n)).has_value()) << "up to the bound every picture stays: " << n;

    m_site.StorePicture(url(4), quarter);
    EXPECT_FALSE(m_site.FindPicture(url(0)).has_value()) << "the oldest goes, though stored again since";
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(m_site.FindPicture(url(n)).has_value()) << n;

    m_site.StorePicture(url(5), std::vector<std::uint8_t>(CKeptPictures::kMemoryBytes + 1, 1));
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(m_site.FindPicture(url(n)).has_value()) << n;
    EXPECT_TRUE(m_site.FindPicture(url(5)).has_value()) << "the newest stays even over the bound";
    m_site.StorePicture(url(6), {1, 2, 3});
    EXPECT_FALSE(m_site.FindPicture(url(5)).has_value());
    EXPECT_EQ(m_site.FindPicture(url(6)), (std::vector<std::uint8_t>{1, 2, 3}));
}

// Empty pictures under long URLs cost their entries: the bound counts those,
// and the oldest go, told once for the burst.
TEST_F(SiteTest, TheStorageServersBoundCountsEachPicturesEntry)
{
    const std::string prefix = "http://10.0.0.20:8000/pictures/1/" + std::string(170, 'p');
    auto url = [&prefix](int n) { return prefix + std::to_string(n) + ".jpg"; };
    constexpr int kPictures = 200000;
    corvane::test::LogCapture log;
    for (int n = 0; n < kPictures; ++n)
        m_site.StorePicture(url(n), {});
    EXPECT_FALSE(m_site.FindPicture(url(0)).has_value()) << "the oldest went";
    EXPECT_TRUE(m_site.FindPicture(url(kPictures - 1)).has_value());
    EXPECT_LE(m_site.Pictures().MemoryBytes(), CKeptPictures::kMemoryBytes);
    EXPECT_LT(m_site.Pictures().Count(), std::size_t(kPictures));
    EXPECT_EQ(log.Count("hold the most pictures they keep"), 1u) << log.Text();

    // Room again: the next picture goes in without a drop, and the burst is counted.
    const std::size_t kept = m_site.Pictures().Count();
    for (int n = kPictures - 10; n < kPictures; ++n)
        m_site.Pictures().Forget(url(n));
    m_site.StorePicture(url(kPictures), {});
    EXPECT_TRUE(log.Contains(std::to_string(kPictures - kept - 1) +
                             " more pictures of the storage servers let go for newer ones."))
        << log.Text();
}

TEST_F(SiteTest, ResetForgetsTheSiteStateButKeepsTheListeners)
{
    int raised = 0;
    m_site.AddExceptionListener([&raised](const simsite::ExceptionEvent&) { ++raised; });
    m_site.AddDevice(1, DeviceInfo{"GUID-1", "Recorder", "10.0.0.5", 8000, 4});
    m_site.ScriptOutcome("Open", Outcome::Failure(7));
    m_site.Call("Close", {});
    m_site.SetLocalConfig(10, {1, 2, 3});
    m_site.StartAudioCapture();
    m_site.AddBroadcastMember(1, 1);
    m_site.SetAlarmSchedule({{"motion", "GUID-1", 1, 20}});

    m_site.Reset();

    EXPECT_FALSE(m_site.FindDevice(1).has_value());
    EXPECT_TRUE(m_site.GetJournal().empty());
    EXPECT_TRUE(m_site.Call("Open", {}).succeed) << "the script is gone";
    EXPECT_FALSE(m_site.GetLocalConfig(10).has_value());
    EXPECT_FALSE(m_site.IsAudioCaptureRunning());
    EXPECT_TRUE(m_site.GetBroadcastMembers().empty());
    EXPECT_TRUE(m_site.GetAlarmSchedule().empty());
    m_site.RaiseException({0, 0x8000, 1, -1});
    EXPECT_EQ(raised, 1);
}

TEST_F(SiteTest, BroadcastMembersNeedALoggedInDevice)
{
    m_site.AddDevice(5, DeviceInfo{"GUID-5", "Gate", "10.0.0.9", 8000, 2});
    EXPECT_EQ(m_site.AddBroadcastMember(6, 1), -1);
    const int first = m_site.AddBroadcastMember(5, 1);
    const int second = m_site.AddBroadcastMember(5, 2);
    EXPECT_GE(first, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(m_site.GetBroadcastMembers().at(second), std::make_pair(5, 2));
    EXPECT_TRUE(m_site.RemoveBroadcastMember(first));
    EXPECT_FALSE(m_site.RemoveBroadcastMember(first));

    EXPECT_TRUE(m_site.StartAudioCapture());
    EXPECT_FALSE(m_site.StartAudioCapture());
    EXPECT_TRUE(m_site.StopAudioCapture());
    EXPECT_FALSE(m_site.StopAudioCapture());
}

TEST_F(SiteTest, JournalKeepsEveryCallOfConcurrentThreads)
{
    constexpr int kThreads = 4;
    constexpr int kCalls = 200;
    m_site.ScriptOutcome("Work", Outcome::Failure(1));
    std::vector<std::thread> threads;
    std::vector<int> failures(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this, t, &failures] {
            for (int i = 0; i < kCalls; ++i) {
                if (!m_site.Call("Work", {std::to_string(t)}).succeed)
                    ++failures[t];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(m_site.GetCalls("Work").size(), static_cast<std::size_t>(kThreads * kCalls));
    int total = 0;
    for (int count : failures)
        total += count;
    EXPECT_EQ(total, 1) << "a scripted outcome is taken by exactly one call";
}

// A recorder of the maker with two channels, an input, an output and a door.
DeviceInfo Recorder(const std::string& guid, int loginID = -1)
{
    DeviceInfo device;
    device.guid = guid;
    device.name = "Recorder " + guid;
    device.loginID = loginID;
    device.channels = {{"", 1, "Gate"}, {"", 2, "Yard"}};
    device.alarmInputs = {{"", 1, "Contact"}};
    device.alarmOutputs = {{"", 1, "Siren"}};
    device.doors = {{guid + "-front-door", 1, "Front"}};
    return device;
}

class ElementListener
{
public:
    explicit ElementListener(CSite& site)
        : m_site(site), m_id(site.AddElementListener([this](const ElementChange& change) {
              std::lock_guard<std::mutex> lock(m_mutex);
              m_changes.push_back(change);
          }))
    {
    }
    ~ElementListener() { m_site.RemoveElementListener(m_id); }

    std::vector<ElementChange> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_changes, {});
    }

private:
    CSite& m_site;
    std::mutex m_mutex;
    std::vector<ElementChange> m_changes;
    const int m_id;
};

TEST_F(SiteTest, AddedDevicesGetTheirMissingIDsGUIDsAndCategory)
{
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-1", 4)));
    DeviceInfo panel;
    panel.family = DeviceFamily::AlarmPanel;
    panel.id = 17;
    panel.name = "Panel";
    panel.zones = {{"", 3, "Office"}};
    ASSERT_TRUE(m_site.AddDevice(panel));

    const auto recorder = m_site.FindDeviceByGUID("REC-1");
    ASSERT_TRUE(recorder.has_value());
    EXPECT_EQ(recorder->id, 1) << "the first free device ID";
    EXPECT_EQ(recorder->category, 0) << "the maker's devices are encoders unless told otherwise";
    EXPECT_EQ(recorder->channelCount, 2) << "the SDK reports the channel list";
    EXPECT_EQ(recorder->channels[1].guid, "REC-1-channel-2");
    EXPECT_EQ(recorder->doors[0].guid, "REC-1-front-door") << "a given GUID stays";
    EXPECT_EQ(recorder->channels[0].id, 1);
    EXPECT_EQ(recorder->alarmInputs[0].id, 3) << "element IDs are unique in the site";
    EXPECT_EQ(m_site.FindDevice(4)->guid, "REC-1") << "logged in under its login ID";

    const auto found = m_site.FindDeviceByID(DeviceFamily::AlarmPanel, 17);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->category, 104);
    EXPECT_EQ(found->zones[0].guid, std::to_string(found->zones[0].id)) << "a panel's zone is named by its ID";
    EXPECT_FALSE(m_site.FindDeviceByID(DeviceFamily::Marb, 17).has_value()) << "IDs are per family";
    EXPECT_EQ(m_site.GetDevices(DeviceFamily::Marb).size(), 1u);
}

TEST_F(SiteTest, ADeviceThatClashesIsRefusedWhole)
{
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-1", 4)));
    struct Case
    {
        const char* name;
        DeviceInfo device;
    };
    DeviceInfo sameGUID = Recorder("REC-1");
    DeviceInfo sameLogin = Recorder("REC-2", 4);
    DeviceInfo sameID = Recorder("REC-3");
    sameID.id = 1;
    DeviceInfo sameElement = Recorder("REC-4");
    sameElement.channels[0].guid = "REC-1-channel-1";
    DeviceInfo twiceInItself = Recorder("REC-5");
    twiceInItself.channels[1].guid = "REC-5-channel-1";
    const Case cases[] = {
        {"device GUID", sameGUID},
        {"login ID", sameLogin},
        {"device ID in the family", sameID},
        {"element GUID of another device", sameElement},
        {"element GUID twice in the device", twiceInItself},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(m_site.AddDevice(c.device)) << c.name;
        EXPECT_EQ(m_site.GetDevices(DeviceFamily::Marb).size(), 1u) << c.name;
    }
    EXPECT_FALSE(m_site.FindElement("REC-5-channel-2").has_value()) << "nothing of a refused device stays";

    DeviceInfo otherFamily = Recorder("");
    otherFamily.family = DeviceFamily::ThirdParty;
    otherFamily.id = 1;
    EXPECT_TRUE(m_site.AddDevice(otherFamily)) << "the same numeric ID in another family";
    EXPECT_TRUE(m_site.AddCloudAccount({7, "Office"}));
    EXPECT_FALSE(m_site.AddCloudAccount({7, "Other"})) << "account ID taken";
}

TEST_F(SiteTest, IDsAtTheIntLimitAreRefusedAndTheSiteGoesOn)
{
    constexpr int kLargest = std::numeric_limits<int>::max();
    DeviceInfo lastDevice = Recorder("REC-1");
    lastDevice.id = kLargest;
    DeviceInfo lastElement = Recorder("REC-2");
    lastElement.channels[0].id = kLargest;
    DeviceInfo noRoomForTheRest = Recorder("REC-3");
    noRoomForTheRest.channels[0].id = kLargest - 1;  // its other elements would be numbered past the limit
    for (const DeviceInfo& device : {lastDevice, lastElement, noRoomForTheRest})
        EXPECT_FALSE(m_site.AddDevice(device)) << device.guid;

    DeviceInfo nextToLast = Recorder("REC-4");
    nextToLast.id = kLargest - 1;
    ASSERT_TRUE(m_site.AddDevice(nextToLast)) << "the largest ID that leaves a next one";
    EXPECT_FALSE(m_site.AddDevice(Recorder("REC-5"))) << "it would be numbered at the limit";
    EXPECT_EQ(m_site.GetDevices(DeviceFamily::Marb).size(), 1u);
}

TEST_F(SiteTest, ElementsAreFoundWithTheirDevice)
{
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-1")));
    const auto door = m_site.FindElement("REC-1-front-door");
    ASSERT_TRUE(door.has_value());
    EXPECT_EQ(door->kind, ElementKind::Door);
    EXPECT_EQ(door->device.guid, "REC-1");
    EXPECT_EQ(door->element.name, "Front");

    const auto byID = m_site.FindElementByID(DeviceFamily::Marb, ElementKind::Channel, door->device.channels[1].id);
    ASSERT_TRUE(byID.has_value());
    EXPECT_EQ(byID->element.name, "Yard");
    EXPECT_FALSE(m_site.FindElementByID(DeviceFamily::Cloud, ElementKind::Channel, byID->element.id).has_value());
    EXPECT_FALSE(m_site.FindElement("no-such-element").has_value());
}

TEST_F(SiteTest, ADeviceIsFoundByItsGUIDBeforeAnotherByItsName)
{
    ASSERT_TRUE(m_site.AddDevice(DeviceInfo{"Gate", "Yard recorder"}));
    ASSERT_TRUE(m_site.AddDevice(DeviceInfo{"GUID-2", "Gate"}));
    ASSERT_TRUE(m_site.AddDevice(DeviceInfo{"", "Panel"}));

    EXPECT_EQ(m_site.FindDeviceByGUIDOrName("Gate")->name, "Yard recorder");
    EXPECT_EQ(m_site.FindDeviceByGUIDOrName("GUID-2")->name, "Gate");
    EXPECT_EQ(m_site.FindDeviceByGUIDOrName("Panel")->guid, "") << "a device without a GUID, by its name";
    EXPECT_FALSE(m_site.FindDeviceByGUIDOrName("").has_value());
    EXPECT_FALSE(m_site.FindDeviceByGUIDOrName("Nowhere").has_value());
}

TEST_F(SiteTest, ElementChangesAreToldToTheListenersWhenTheyChangeSomething)
{
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-1")));
    ElementListener listener(m_site);
    const std::string channel = "REC-1-channel-1";
    const std::string input = "REC-1-alarminput-1";

    EXPECT_TRUE(m_site.SetElementOnline(channel, true)) << "online already: nothing to tell";
    EXPECT_TRUE(m_site.SetElementOnline(channel, false));
    EXPECT_TRUE(m_site.SetElementEnabled(channel, false));
    EXPECT_TRUE(m_site.RenameElement(channel, "Gate"));
    EXPECT_TRUE(m_site.RenameElement(channel, "Main gate"));
    EXPECT_TRUE(m_site.SetElementState(input, 5));
    EXPECT_TRUE(m_site.SetElementState(input, 5)) << "a state change is told every time";
    EXPECT_TRUE(m_site.SetAlarmOutputOpened("REC-1-alarmoutput-1", true))
        << "the client's own switching is told to nobody";
    EXPECT_TRUE(m_site.RemoveElement(channel));
    EXPECT_FALSE(m_site.RemoveElement(channel));
    EXPECT_FALSE(m_site.SetElementOnline("no-such-element", false));

    struct Expected
    {
        std::string guid;
        ElementKind kind;
        ChangeKind change;
        int value;
    };
    const std::vector<Expected> expected = {
        {channel, ElementKind::Channel, ChangeKind::Offline, 0},
        {channel, ElementKind::Channel, ChangeKind::Disabled, 0},
        {channel, ElementKind::Channel, ChangeKind::Renamed, 0},
        {input, ElementKind::AlarmInput, ChangeKind::StateChanged, 5},
        {input, ElementKind::AlarmInput, ChangeKind::StateChanged, 5},
        {channel, ElementKind::Channel, ChangeKind::Removed, 0},
    };
    const std::vector<ElementChange> told = listener.Take();
    ASSERT_EQ(told.size(), expected.size());
    for (std::size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(told[i].elementGUID, expected[i].guid) << "change " << i;
        EXPECT_EQ(told[i].kind, expected[i].kind) << "change " << i;
        EXPECT_EQ(told[i].change, expected[i].change) << "change " << i;
        EXPECT_EQ(told[i].value, expected[i].value) << "change " << i;
    }
    const auto device = m_site.FindDeviceByGUID("REC-1");
    EXPECT_EQ(device->channels.size(), 1u);
    EXPECT_TRUE(device->alarmOutputs[0].opened);
}

TEST_F(SiteTest, ARemovedListenerHearsNothingMoreAndResetKeepsListeners)
{
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-1")));
    int heard = 0;
    const int removed = m_site.AddElementListener([&heard](const ElementChange&) { ++heard; });
    ElementListener kept(m_site);
    m_site.RemoveElementListener(removed);
    m_site.SetElementOnline("REC-1-channel-1", false);
    EXPECT_EQ(heard, 0);

    m_site.AddCloudAccount({1, "Office"});
    m_site.Reset();
    EXPECT_TRUE(m_site.GetDevices(DeviceFamily::Marb).empty());
    EXPECT_TRUE(m_site.GetCloudAccounts().empty());
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-1")));
    EXPECT_EQ(m_site.FindDeviceByGUID("REC-1")->id, 1) << "IDs start again after a reset";
    m_site.SetElementOnline("REC-1-channel-2", false);
    EXPECT_EQ(kept.Take().size(), 2u);
}

}  // namespace site_test
