// The thermometry of thermal cameras' recordings as the playback library
// hands it over: the block with every picture painted, the rule regions over
// the picture and the read-out at a point, and none of it for a camera that
// does not measure.
#include "Rewindcore/PlaybackCamera.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "Avlink/AvlinkRecords.h"
#include "Livecore/BasePreview.h"
#include "Rewindcore/LibraryThread.h"
#include "Rewindcore/PlaybackFile.h"
#include "Rewindcore/PlaybackParam.h"
#include "Rewindcore/Rewindcore.h"
#include "RewindcoreSite.h"

namespace playback_thermometry_test {

using namespace rewindcore_site;

constexpr std::size_t kBlockSize = 8540;
// The colour the library outlines the rule regions in.
const QRgb kRegionColour = qRgb(0xFF, 0xA5, 0x00);

// What the thermometry function was handed: every call, the last block.
struct ThermometryLog
{
    std::atomic<int> calls{0};
    std::atomic<bool> onLibraryThread{true};
    std::atomic<long> port{-2};
    std::mutex mutex;
    std::vector<std::uint8_t> block;

    static void Take(long port, Livecore::AdditionDataInfo* info, void* user)
    {
        auto* log = static_cast<ThermometryLog*>(user);
        log->onLibraryThread = log->onLibraryThread && Rewindcore::CLibraryThread::Instance().IsCurrentThread();
        log->port = port;
        {
            const auto* data = static_cast<const std::uint8_t*>(info->pData);
            std::lock_guard<std::mutex> lock(log->mutex);
            log->block.assign(data, data + info->uSize);
        }
        ++log->calls;
    }

    template <class T>
    T At(std::size_t offset)
    {
        std::lock_guard<std::mutex> lock(mutex);
        T value{};
        if (offset + sizeof(T) <= block.size())
            std::memcpy(&value, block.data() + offset, sizeof(T));
        return value;
    }
};

// The last picture painted, as the draw function sees it.
struct PictureLog
{
    std::mutex mutex;
    QImage picture;

    static void Draw(int /*port*/, void* painter, void* user)
    {
        auto* log = static_cast<PictureLog*>(user);
        const auto* image = dynamic_cast<QImage*>(static_cast<QPainter*>(painter)->device());
        std::lock_guard<std::mutex> lock(log->mutex);
        log->picture = image ? image->copy() : QImage();
    }

    int RegionPixels()
    {
        std::lock_guard<std::mutex> lock(mutex);
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                count += picture.pixel(x, y) == kRegionColour ? 1 : 0;
        }
        return count;
    }
};

class PlaybackThermometryTest : public CRewindcoreSiteTest
{
protected:
    void SetUp() override
    {
        CRewindcoreSiteTest::SetUp();
        for (const simsite::RecordSpan& span : Recordings())
            m_files.push_back(Rewindcore::MakeRecordFile(span.fileKind, span.fileName, span.begin, span.end, 0,
                                                         span.recordType, span.card));
        ASSERT_TRUE(m_playback.SetParams(nullptr, &m_camera, Pointers()));
    }

    void TearDown() override
    {
        m_playback.ReisterPlaybackThermometricDataFun(-1, nullptr, nullptr);
        m_playback.RegisterDrawFun(nullptr, nullptr, 0);
        CRewindcoreSiteTest::TearDown();
    }

    // The recorder's channel measures in Fahrenheit: an area and a point.
    static void MakeChannelThermal()
    {
        simsite::ThermalChannelInfo thermal;
        thermal.channel = {Recorder().guid, 1};
        thermal.unit = 1;
        thermal.baseTemperature = 30;
        simsite::ThermalRegion area;
        area.outline = {{100, 200}, {500, 200}, {500, 600}, {100, 600}};
        area.minimum = 20;
        area.maximum = 40;
        area.average = 28.5f;
        simsite::ThermalRegion point;
        point.kind = 3;
        point.outline = {{800, 300}};
        point.average = 41.3f;
        thermal.regions = {area, point};
        simsite::CSite::Instance()->Thermal().SetChannel(thermal);
    }

    std::vector<Rewindcore::CPlaybackFile*> Pointers() const
    {
        std::vector<Rewindcore::CPlaybackFile*> pointers;
        for (const auto& file : m_files)
            pointers.push_back(file.get());
        return pointers;
    }

    void StartAt(std::time_t start)
    {
        Rewindcore::PlaybackParam param;
        param.tmStart = start;
        ASSERT_TRUE(m_playback.StartSequencePlayback(param));
        ASSERT_TRUE(Advance(kConnectDelayMs));
    }

    std::vector<std::unique_ptr<Rewindcore::CPlaybackFile>> m_files;
    Rewindcore::CPlaybackCamera m_playback;
};

// A thermal camera's recording hands its block with every picture; another
// camera's recording accepts the function and hands nothing.
TEST_F(PlaybackThermometryTest, EveryPictureOfAThermalRecordingHandsItsBlockAndOtherRecordingsNone)
{
    for (const bool thermal : {true, false}) {
        SCOPED_TRACE(thermal ? "thermal camera" : "other camera");
        if (thermal)
            MakeChannelThermal();
        else
            simsite::CSite::Instance()->Thermal().Reset();
        ThermometryLog log;
        StartAt(kT0 + 100);
        ASSERT_TRUE(m_playback.ReisterPlaybackThermometricDataFun(m_playback.GetPort(), &ThermometryLog::Take, &log));
        ASSERT_TRUE(Advance(400));
        if (!thermal) {
            EXPECT_EQ(log.calls.load(), 0);
            ASSERT_TRUE(m_playback.ReisterPlaybackThermometricDataFun(-1, nullptr, nullptr));
            ASSERT_TRUE(m_playback.StopPlayback(false, 0, 0));
            continue;
        }
        EXPECT_EQ(log.calls.load(), 10) << "one a frame interval of 40 ms";
        EXPECT_TRUE(log.onLibraryThread);
        EXPECT_EQ(log.port.load(), m_playback.GetPort());
        EXPECT_EQ(log.block.size(), kBlockSize);
        EXPECT_EQ(log.At<std::int32_t>(40), 1) << "Fahrenheit";
        EXPECT_EQ(log.At<std::uint8_t>(71), 2) << "two regions";
        EXPECT_EQ(log.At<std::int32_t>(116 + 208), 3) << "the second one a point";
        EXPECT_FLOAT_EQ(log.At<float>(164 + 208), 41.3f);
        EXPECT_EQ(log.At<std::int32_t>(192 + 208), 800) << "the point's x in thousandths";

        // Paused, the picture is painted once more, for a function just set.
        ASSERT_TRUE(m_playback.Pause(true));
        ASSERT_TRUE(Advance(400));
        ThermometryLog paused;
        ASSERT_TRUE(
            m_playback.ReisterPlaybackThermometricDataFun(m_playback.GetPort(), &ThermometryLog::Take, &paused));
        ASSERT_TRUE(Advance(400));
        EXPECT_EQ(paused.calls.load(), 1);

        ASSERT_TRUE(m_playback.Pause(false));
        ASSERT_TRUE(m_playback.StopPlayback(false, 0, 0));
        EXPECT_TRUE(m_playback.ReisterPlaybackThermometricDataFun(-1, nullptr, nullptr))
            << "unregistering needs no playback";
        StartAt(kT0 + 100);
        ASSERT_TRUE(Advance(400));
        EXPECT_EQ(paused.calls.load(), 1) << "nothing for the function unregistered";
        ASSERT_TRUE(m_playback.StopPlayback(false, 0, 0));
    }
}

TEST_F(PlaybackThermometryTest, AFunctionIsTakenForThePortPlayingOnly)
{
    MakeChannelThermal();
    ThermometryLog log;
    EXPECT_FALSE(m_playback.ReisterPlaybackThermometricDataFun(-1, &ThermometryLog::Take, &log));
    EXPECT_EQ(LastError(), Rewindcore::kErrorNotPlaying);
    StartAt(kT0 + 100);
    EXPECT_FALSE(m_playback.ReisterPlaybackThermometricDataFun(m_playback.GetPort() + 1, &ThermometryLog::Take, &log));
    EXPECT_EQ(LastError(), Rewindcore::kErrorNotPlaying);
    ASSERT_TRUE(Advance(400));
    EXPECT_EQ(log.calls.load(), 0);
}

// The library paints the regions over the picture while asked to, in the
// picture's pixels.
TEST_F(PlaybackThermometryTest, TheRegionsArePaintedOverThePictureWhileShown)
{
    MakeChannelThermal();
    PictureLog pictures;
    m_playback.RegisterDrawFun(&PictureLog::Draw, &pictures, 0);
    EXPECT_FALSE(m_playback.OpenShowRegion());
    EXPECT_EQ(LastError(), Rewindcore::kErrorNotPlaying);
    StartAt(kT0 + 100);
    ASSERT_TRUE(Advance(40));
    EXPECT_EQ(pictures.RegionPixels(), 0) << "not before they are asked for";

    ASSERT_TRUE(m_playback.OpenShowRegion());
    ASSERT_TRUE(Advance(40));
    EXPECT_GT(pictures.RegionPixels(), 1000) << "the area's outline and the point's box";
    {
        std::lock_guard<std::mutex> lock(pictures.mutex);
        // The area's top side runs along 200 thousandths of 1080 rows.
        bool onTopSide = false;
        for (int y = 214; y <= 218; ++y)
            onTopSide = onTopSide || pictures.picture.pixel(576, y) == kRegionColour;
        EXPECT_TRUE(onTopSide);
    }

    ASSERT_TRUE(m_playback.CloseShowRegion());
    ASSERT_TRUE(Advance(40));
    EXPECT_EQ(pictures.RegionPixels(), 0);

    simsite::CSite::Instance()->Thermal().Reset();
    ASSERT_TRUE(m_playback.OpenShowRegion());
    ASSERT_TRUE(Advance(40));
    EXPECT_EQ(pictures.RegionPixels(), 0) << "another camera has no regions";
}

// The read-out at a point of a thermal recording: the site's scene warms 10
// degrees from left to right and 5 from top to bottom.
TEST_F(PlaybackThermometryTest, APointOfAThermalRecordingReadsOutItsTemperature)
{
    MakeChannelThermal();
    Avlink::TemperatureData data;
    EXPECT_FALSE(m_playback.GetTemperatureData(data, 400, 300, 0.5f, 0.5f));
    EXPECT_EQ(LastError(), Rewindcore::kErrorNotPlaying);

    StartAt(kT0 + 100);
    ASSERT_TRUE(m_playback.GetTemperatureData(data, 400, 300, 0.5f, 0.2f));
    EXPECT_FLOAT_EQ(data.fCurrentTemperature, 36.0f);
    EXPECT_EQ(data.iUnit, 1);
    EXPECT_EQ(data.byValid, 1) << "a read-out to show";
    EXPECT_EQ(data.iRuleKind, 3);
    EXPECT_FALSE(m_playback.GetTemperatureData(data, 400, 300, 1.5f, 0.2f)) << "outside the picture";
    EXPECT_EQ(LastError(), Rewindcore::kErrorBadArgument);

    simsite::CSite::Instance()->Thermal().Reset();
    EXPECT_FALSE(m_playback.GetTemperatureData(data, 400, 300, 0.5f, 0.2f)) << "a camera that does not measure";
    EXPECT_EQ(LastError(), Rewindcore::kErrorBadArgument);
}

}  // namespace playback_thermometry_test
