#include "DevicePlugins/FerrantDeviceManager.h"
#include "DevicePlugins/SiteFerrantDevice.h"

#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/DeviceLogs.h"
#include "SimulatedSite/SiteFile.h"
#include "TestSite.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceObserver.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace site_ferrant_device_test {

using namespace DevicePlugins::test;
using DevicePlugins::CFerrantDeviceManager;
using DevicePlugins::CSiteFerrantDevice;
using Observer = corvane::IAbstractFerrantDeviceObserver;

// Keeps the log texts it is told; a test waits (bounded) for a number of them.
class CRecordingObserver : public Observer
{
public:
    void UpdateFerrantDeviceState(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        EXPECT_EQ(param.kind, kLogData);
        m_vecTexts.push_back(param.strLog);
        m_changed.notify_all();
    }

    // Bounded, so that a missing report fails the test instead of hanging it.
    std::vector<std::string> WaitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_vecTexts.size() >= count; });
        return m_vecTexts;
    }

    std::vector<std::string> Texts()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_vecTexts;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_vecTexts;
};

// Panel 17 alone, with a log of five entries one minute apart from
// 2026-03-05 08:00:00 on its clock, on a site clock the test sets. A test
// changes m_panel, then AddPanel().
class SiteFerrantDeviceTest : public ::testing::Test
{
protected:
    static constexpr std::int64_t kFirst = 1772697600;  // 2026-03-05 08:00:00 on the panel's clock

    void SetUp() override
    {
        m_site.Media().SetClock([this] { return m_nNowMs.load(); });
        m_panel.family = simsite::DeviceFamily::AlarmPanel;
        m_panel.id = kPanelID;
        m_panel.name = "Warehouse Panel";
        for (int i = 0; i < 5; ++i)
            m_panel.panel.log.push_back({kFirst + 60 * i, "Event " + std::to_string(i)});
    }

    CSiteFerrantDevice& AddPanel()
    {
        EXPECT_TRUE(m_site.AddDevice(m_panel));
        m_pManager = std::make_unique<CFerrantDeviceManager>(m_site);
        auto* device = dynamic_cast<CSiteFerrantDevice*>(m_pManager->FindDeviceByDeviceID(kPanelID));
        EXPECT_NE(device, nullptr);
        return *device;
    }

    static QDateTime Wall(int entry) { return QDateTime::fromSecsSinceEpoch(kFirst + 60 * entry, Qt::UTC); }
    // The moment entry's wall-clock time stands for, as the client asks.
    static std::int64_t Epoch(int entry)
    {
        return QDateTime(Wall(entry).date(), Wall(entry).time(), Qt::LocalTime).toSecsSinceEpoch();
    }
    // The panel's wire form of one record.
    static std::string Record(int entry)
    {
        return Wall(entry).toString("yyyy-MM-dd hh:mm:ss").toStdString() + "##Event " + std::to_string(entry);
    }

    std::atomic<std::int64_t> m_nNowMs{0};
    simsite::CSite m_site;
    simsite::DeviceInfo m_panel;
    std::unique_ptr<CFerrantDeviceManager> m_pManager;
};

TEST_F(SiteFerrantDeviceTest, TheManagerKeepsOneDeviceObjectPerPanel)
{
    CSiteFerrantDevice& device = AddPanel();
    EXPECT_EQ(m_pManager->FindDeviceByDeviceID(kPanelID), &device);
    EXPECT_EQ(device.GetDeviceID(), kPanelID);
    EXPECT_EQ(device.GetPluginID(), CFerrantDeviceManager::kPluginID);
    // A device as the device lists read it.
    const corvane::IAbstractDevice& asDevice = device;
    EXPECT_EQ(asDevice.GetDeviceName(), m_panel.name);
    EXPECT_EQ(asDevice.GetDeviceCategory(), corvane::Device::IntrusionAlarmPanel);
    EXPECT_EQ(m_pManager->FindDeviceByDeviceID(kPanelID + 1), nullptr);
}

TEST_F(SiteFerrantDeviceTest, ALoginTakesThePanelsDelayOnTheSiteClock)
{
    m_panel.panel.loginDelayMs = 1500;
    CSiteFerrantDevice& device = AddPanel();
    EXPECT_FALSE(device.IsLogin());
    m_nNowMs = 10000;
    ASSERT_TRUE(device.Login());
    m_nNowMs = 11499;
    EXPECT_FALSE(device.IsLogin());
    m_nNowMs = 11500;
    EXPECT_TRUE(device.IsLogin());
    EXPECT_GE(m_site.FindDeviceByID(simsite::DeviceFamily::AlarmPanel, kPanelID)->loginID, 0)
        << "the site knows the panel logged in";
    EXPECT_EQ(m_site.GetCalls("FerrantDevicePlugin.Login"),
              (std::vector<simsite::SdkCall>{{"FerrantDevicePlugin.Login", {"17"}}}));
}

TEST_F(SiteFerrantDeviceTest, ARefusedLoginNeverCompletesAndASearchNeedsALogin)
{
    CSiteFerrantDevice& device = AddPanel();
    m_site.ScriptOutcome("FerrantDevicePlugin.Login", simsite::Outcome::Failure(6));
    EXPECT_FALSE(device.Login());
    EXPECT_EQ(LastError(), (Foundry::Error::_ErrorCode{1, 6}));
    m_nNowMs = 60000;
    EXPECT_FALSE(device.IsLogin());

    EXPECT_FALSE(device.SearchLog(Epoch(0), Epoch(4)));
    EXPECT_EQ(LastError(), (Foundry::Error::_ErrorCode{1, static_cast<std::int32_t>(NVX_ERR_UNKNOWN_LOGIN)}));

    ASSERT_TRUE(device.Login());
    ASSERT_TRUE(device.IsLogin());
    m_site.ScriptOutcome("FerrantDevicePlugin.SearchLog", simsite::Outcome::Failure(7));
    EXPECT_FALSE(device.SearchLog(Epoch(0), Epoch(4))) << "a scripted refusal";
    EXPECT_EQ(LastError(), (Foundry::Error::_ErrorCode{1, 7}));
}

struct ChunkCase
{
    const char* name;
    int chunk;
    std::int64_t begin;
    std::int64_t end;
    std::vector<std::vector<int>> reports;  // the entries of each report
};

TEST_F(SiteFerrantDeviceTest, ASearchAnswersWithTheRangeInReportsOfTheScriptedSize)
{
    const ChunkCase cases[] = {
        {"whole log at once", 0, Epoch(0), Epoch(4), {{0, 1, 2, 3, 4}}},
        {"range bounds included", 0, Epoch(1), Epoch(3), {{1, 2, 3}}},
        {"chunks of two", 2, Epoch(0), Epoch(4), {{0, 1}, {2, 3}, {4}}},
        {"chunk as large as the answer", 5, Epoch(0), Epoch(4), {{0, 1, 2, 3, 4}}},
        {"nothing in range: one empty report", 2, Epoch(4) + 1, Epoch(4) + 600, {{}}},
    };
    m_panel.loginID = 3;
    for (const ChunkCase& test : cases) {
        SCOPED_TRACE(test.name);
        m_site.ClearDevices();
        m_pManager.reset();
        m_panel.panel.logChunk = test.chunk;
        CSiteFerrantDevice& device = AddPanel();
        CRecordingObserver observer;
        device.RegisterObserver(&observer);
        m_site.ClearJournal();
        ASSERT_TRUE(device.SearchLog(test.begin, test.end));
        EXPECT_EQ(m_site.GetCalls("FerrantDevicePlugin.SearchLog"),
                  (std::vector<simsite::SdkCall>{{"FerrantDevicePlugin.SearchLog",
                                                  {"17", std::to_string(test.begin), std::to_string(test.end)}}}));
        std::vector<std::string> expected;
        for (const std::vector<int>& report : test.reports) {
            std::string text;
            for (int entry : report)
                text += (text.empty() ? "" : "@@") + Record(entry);
            expected.push_back(text);
        }
        EXPECT_EQ(observer.WaitFor(expected.size()), expected);
        m_pManager.reset();  // lets every report run
        EXPECT_EQ(observer.Texts(), expected) << "no further report";
        m_site.ClearDevices();
    }
}

// Unregisters itself from inside its first report.
class CLeavingObserver : public CRecordingObserver
{
public:
    explicit CLeavingObserver(CSiteFerrantDevice& device) : m_device(device) {}
    void UpdateFerrantDeviceState(const Param& param) override
    {
        CRecordingObserver::UpdateFerrantDeviceState(param);
        m_device.UnregisterObserver(this);
    }

private:
    CSiteFerrantDevice& m_device;
};

TEST_F(SiteFerrantDeviceTest, AnObserverThatUnregistersDuringADeliveryHearsNoMore)
{
    m_panel.loginID = 3;
    m_panel.panel.logChunk = 1;
    CSiteFerrantDevice& device = AddPanel();
    CLeavingObserver leaving(device);
    CRecordingObserver staying;
    device.RegisterObserver(&leaving);
    device.RegisterObserver(&staying);
    EXPECT_EQ(device.GetObserverCount(), 2u);
    ASSERT_TRUE(device.SearchLog(Epoch(0), Epoch(4)));
    EXPECT_EQ(staying.WaitFor(5).size(), 5u);
    EXPECT_EQ(leaving.WaitFor(1).size(), 1u) << "only the report it left in";
    EXPECT_EQ(device.GetObserverCount(), 1u);
    device.UnregisterObserver(&staying);
    EXPECT_EQ(device.GetObserverCount(), 0u);
}

TEST_F(SiteFerrantDeviceTest, TheSiteFileGivesAPanelItsLogLoginDelayAndChunkSize)
{
    m_nNowMs = 1000000000;  // "ago" counts back from here
    const std::string file = R"({ "alarmPanels": [ { "id": 17, "name": "Warehouse Panel",
        "loginDelayMs": 2000, "logChunk": 4,
        "logs": [ { "time": "2026-03-05 08:00:00", "description": "Armed" },
                  { "ago": "1:00:00", "description": "Disarmed" },
                  { "time": "2026-03-05 08:00:00" },
                  { "time": 5, "description": "not a time" },
                  { "ago": "yesterday", "description": "not a time" } ] } ] })";
    ASSERT_TRUE(simsite::CSiteFile::LoadText(m_site, file, "test"));
    const simsite::PanelInfo panel = m_site.FindDeviceByID(simsite::DeviceFamily::AlarmPanel, 17)->panel;
    EXPECT_EQ(panel.loginDelayMs, 2000);
    EXPECT_EQ(panel.logChunk, 4);
    ASSERT_EQ(panel.log.size(), 2u) << "wrong entries are left out";
    EXPECT_EQ(panel.log[0].time, kFirst);
    EXPECT_EQ(panel.log[0].description, "Armed");
    EXPECT_EQ(panel.log[1].time, simsite::DeviceNow(1000000000) - 3600);
    EXPECT_EQ(panel.log[1].description, "Disarmed");

    EXPECT_FALSE(
        simsite::CSiteFile::LoadText(m_site, R"({ "alarmPanels": [ { "name": "P", "logChunk": -1 } ] })", "test"));
    EXPECT_TRUE(m_site.GetDevices(simsite::DeviceFamily::AlarmPanel).empty());
}

TEST_F(SiteFerrantDeviceTest, TheDemoPanelKeepsARecentLogOldestFirst)
{
    m_nNowMs = 1800000000000;
    const std::string demo = corvane::test::SourcePath("resources/DemoSite.json").toStdString();
    ASSERT_TRUE(simsite::CSiteFile::Load(m_site, demo));
    const std::vector<simsite::DeviceInfo> panels = m_site.GetDevices(simsite::DeviceFamily::AlarmPanel);
    ASSERT_FALSE(panels.empty());
    const std::vector<simsite::PanelLogEntry>& log = panels[0].panel.log;
    ASSERT_GE(log.size(), 24u);
    const std::int64_t now = simsite::DeviceNow(m_nNowMs);
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_GE(log[i].time, now - 5 * 24 * 3600) << i;
        EXPECT_LE(log[i].time, now) << i;
        EXPECT_FALSE(log[i].description.empty()) << i;
        if (i > 0) {
            EXPECT_LT(log[i - 1].time, log[i].time) << i;
        }
    }
}

}  // namespace site_ferrant_device_test
