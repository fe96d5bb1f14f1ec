#include "Livecore/PreviewStreamCycle.h"

#include "Livecore/PreviewObserver.h"
#include "Livecore/RenderClock.h"
#include "Rewindcore/RewindcoreSite.h"
#include "SimulatedSite/Site.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <mutex>
#include <vector>

namespace livecore_cycle_test {

using Livecore::CBasePreview;
using Livecore::CPreviewICamera;
using Livecore::CPreviewStreamCycle;

corvane::CameraStruct Camera(std::uint32_t id, const char* channelGUID)
{
    corvane::CameraStruct record;
    record.CameraID = id;
    record.CameraName = std::string("Camera ") + std::to_string(id);
    record.ChannelGUID = channelGUID;
    record.ChannelNo = static_cast<std::int32_t>(id);
    return record;
}

class CCameraIDs : public Livecore::CPreviewObserver
{
public:
    void UpdatePreviewState(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (param.state == kStarted)
            m_started.push_back(param.uCameraID);
    }
    std::vector<std::uint32_t> Started() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_started;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::uint32_t> m_started;
};

class PreviewStreamCycleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::CSite& site = *simsite::CSite::Instance();
        site.Reset();
        simsite::DeviceInfo device;
        device.guid = "REC-1";
        device.name = "Recorder";
        device.channels = {{"CAM-1", 1, "One"}, {"CAM-2", 2, "Two"}, {"CAM-3", 3, "Three"}};
        ASSERT_TRUE(site.AddDevice(device));
        simsite::ChannelMedia media;
        media.mainStream = {10, 160, 90, 256};
        media.connectDelayMs = 1000;
        site.Media().SetDefault(media);
        Livecore::RenderClock::SetDriven(true);
        m_window.resize(160, 90);
        m_window.show();
        m_preview.RegisterObserver(&m_ids);
    }

    void TearDown() override
    {
        m_cycle.Clear();
        m_preview.SyncUnregisterObserver(&m_ids);
        Livecore::RenderClock::SetDriven(false);
        simsite::CSite::Instance()->Reset();
    }

    bool Params(std::vector<corvane::ICamera*> cameras)
    {
        return m_cycle.SetParams({Window()}, {CBasePreview::kMainStream}, {&m_preview}, cameras, 5);
    }
    void* Window() { return reinterpret_cast<void*>(m_window.winId()); }
    corvane::ICamera* Shown() const { return m_preview.IsPreview() ? m_preview.GetPreviewCamera() : nullptr; }

    rewindcore_site::CSiteCamera m_one{Camera(1, "CAM-1")};
    rewindcore_site::CSiteCamera m_two{Camera(2, "CAM-2")};
    rewindcore_site::CSiteCamera m_three{Camera(3, "CAM-3")};
    QWidget m_window;
    CCameraIDs m_ids;
    CPreviewICamera m_preview;
    CPreviewStreamCycle m_cycle;
};

TEST_F(PreviewStreamCycleTest, SwitchesSkipEmptyEntriesAndWrapAround)
{
    EXPECT_FALSE(m_cycle.StartCycle()) << "no parameters";
    EXPECT_FALSE(m_cycle.SetParams({}, {}, {&m_preview}, {&m_one}, 5)) << "no window";
    EXPECT_FALSE(m_cycle.SetParams({Window()}, {}, {nullptr}, {&m_one}, 5)) << "no preview";
    ASSERT_TRUE(Params({nullptr, nullptr}));
    EXPECT_FALSE(m_cycle.StartCycle()) << "no camera in the queue";

    ASSERT_TRUE(Params({&m_one, nullptr, &m_two}));
    EXPECT_EQ(m_cycle.GetCycleTime(), 5u);
    ASSERT_TRUE(m_cycle.StartCycle());
    EXPECT_TRUE(m_cycle.IsCycle());
    EXPECT_EQ(Shown(), nullptr) << "nothing before the first switch";

    const struct
    {
        bool next;
        corvane::ICamera* shown;
    } steps[] = {{true, &m_one}, {true, &m_two}, {true, &m_one}, {false, &m_two}, {false, &m_one}};
    for (const auto& step : steps) {
        ASSERT_TRUE(step.next ? m_cycle.NextCycle() : m_cycle.PrevCycle());
        EXPECT_EQ(Shown(), step.shown);
    }
    ASSERT_TRUE(Livecore::RenderClock::Advance(1000));
    EXPECT_EQ(m_ids.Started(), std::vector<std::uint32_t>({1}))
        << "the bound camera's stream starts; each switch stopped the one before";

    m_cycle.StopCycle();
    EXPECT_FALSE(m_cycle.IsCycle());
    EXPECT_FALSE(m_preview.IsPreview());
    EXPECT_FALSE(m_cycle.NextCycle());
}

TEST_F(PreviewStreamCycleTest, TheQueueChangesWhileTheCycleRuns)
{
    ASSERT_TRUE(Params({&m_one, &m_two}));
    ASSERT_TRUE(m_cycle.StartCycle());
    ASSERT_TRUE(m_cycle.NextCycle());

    ASSERT_TRUE(m_cycle.TemporaryPreview(&m_three, Window(), CBasePreview::kSubStream));
    EXPECT_EQ(Shown(), &m_three);
    EXPECT_FALSE(m_cycle.IsInICameraQue(&m_three)) << "a temporary camera stays out of the queue";
    ASSERT_TRUE(m_cycle.NextCycle());
    EXPECT_EQ(Shown(), &m_two) << "the queue goes on where it was";

    EXPECT_FALSE(m_cycle.InsertCamera(nullptr, 0));
    ASSERT_TRUE(m_cycle.InsertCamera(&m_three, 99));
    std::vector<corvane::ICamera*> queue;
    m_cycle.GetICameraQue(queue);
    EXPECT_EQ(queue, (std::vector<corvane::ICamera*>{&m_one, &m_two, &m_three}));

    m_cycle.RemoveCamera(&m_two);
    EXPECT_EQ(Shown(), &m_three) << "the window of a removed camera shows the next one";
    m_cycle.RemoveCamera(&m_three);
    EXPECT_EQ(Shown(), &m_one);
    m_cycle.RemoveCamera(&m_one);
    EXPECT_FALSE(m_preview.IsPreview()) << "an empty queue leaves nothing to show";
}

}  // namespace livecore_cycle_test
