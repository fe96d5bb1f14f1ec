#include "logical/Alarm/AlarmImageDownloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "NuvexSDK/NuvexSDK.h"
#include "RunningLoops.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Error.h"
#include "logical/Alarm/AlarmImageBuffer.h"

namespace corvane::test {
namespace alarm_image_downloader_test {

using State = CAlarmImageDownloaderObserver::State;
using Param = CAlarmImageDownloaderObserver::Param;
constexpr int kServerLogin = 31;
constexpr std::size_t kMiB = 1024 * 1024;

class CRecordingDownloadObserver : public CAlarmImageDownloaderObserver
{
public:
    void UpdateAlarmImageDownloaderState(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_params.push_back(param);
        m_changed.notify_all();
    }

    // Every state up to the next 3 (ended); the wait is only a guard against a hang.
    std::vector<Param> TakeDownload()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto ended = [this] {
            for (const Param& p : m_params)
                if (p.state == State::kEnded)
                    return true;
            return false;
        };
        m_changed.wait_for(lock, std::chrono::seconds(60), ended);
        std::vector<Param> taken;
        while (!m_params.empty()) {
            taken.push_back(m_params.front());
            m_params.erase(m_params.begin());
            if (taken.back().state == State::kEnded)
                break;
        }
        return taken;
    }

    std::size_t Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_params.size();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Param> m_params;
};

// A gate the storage server's picture reads stop at until it is opened. A
// reader let through may still be waking inside the gate when the gate goes:
// the readers share the gate's state, which lasts until the last one leaves.
class CPictureGate
{
public:
    explicit CPictureGate(simsite::CSite& site) : m_site(site)
    {
        site.SetCallDelay([state = m_pState](const std::string& function) {
            if (function != "NVX_GetPicture_V30")
                return;
            std::unique_lock<std::mutex> lock(state->mutex);
            ++state->waiting;
            state->changed.notify_all();
            state->changed.wait(lock, [&state] { return state->open; });
        });
    }
    ~CPictureGate()
    {
        Open();
        m_site.SetCallDelay(nullptr);
    }
    void AwaitReader()
    {
        std::unique_lock<std::mutex> lock(m_pState->mutex);
        m_pState->changed.wait(lock, [this] { return m_pState->waiting > 0; });
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_pState->mutex);
        m_pState->open = true;
        m_pState->changed.notify_all();
    }

private:
    struct State
    {
        std::mutex mutex;
        std::condition_variable changed;
        int waiting = 0;
        bool open = false;
    };

    simsite::CSite& m_site;
    const std::shared_ptr<State> m_pState = std::make_shared<State>();
};

// Until the downloader is asked to stop; the wait is only a guard against a hang.
void AwaitInterrupt(const CAlarmImageDownloader& downloader)
{
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!downloader.IsInterrupted() && std::chrono::steady_clock::now() < guard)
        std::this_thread::yield();
}

class AlarmImageDownloaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site().Reset();
        ASSERT_TRUE(Site().AddDevice(kServerLogin, simsite::DeviceInfo{"SS-D", "Archive", "10.0.0.60", 8000, 1}));
        m_downloader.RegisterObserver(&m_observer);
    }
    void TearDown() override
    {
        m_downloader.SyncUnregisterObserver(&m_observer);
        Site().Reset();
    }

    static simsite::CSite& Site() { return *simsite::CSite::Instance(); }

    static std::string Stored(const std::string& url, std::size_t bytes, char fill)
    {
        Site().StorePicture(url, std::vector<std::uint8_t>(bytes, static_cast<std::uint8_t>(fill)));
        return url;
    }

    std::string Image(const std::string& name) const
    {
        AlarmImageStruct image;
        if (!m_downloader.GetAlarmImage(image, name))
            return "none";
        return std::string(image.data, image.length);
    }

    static std::vector<std::string> Names(const std::vector<Param>& params)
    {
        std::vector<std::string> names;
        for (const Param& p : params)
            names.push_back(std::to_string(p.state) + ":" + p.name);
        return names;
    }

    CRunningLoops m_loops;
    CRecordingDownloadObserver m_observer;
    CAlarmImageDownloader m_downloader;
};

TEST_F(AlarmImageDownloaderTest, EachPictureIsReportedBetweenTheBeginAndTheEnd)
{
    const std::string u1 = Stored("http://ss/1.jpg", 10, 'a');
    const std::string u3 = Stored("http://ss/3.jpg", 20, 'c');
    const std::string u2 = "http://ss/missing.jpg";

    m_downloader.DownloadAlarmImages(kServerLogin, {u1, u2, u3}, ImageDownloadParam::kStorageServer);
    const std::vector<Param> states = m_observer.TakeDownload();

    EXPECT_EQ(Names(states), (std::vector<std::string>{"0:", "1:" + u1, "2:" + u2, "1:" + u3, "3:"}));
    ASSERT_EQ(states.size(), 5u);
    EXPECT_EQ(states[2].errorKind, Foundry::Error::kSourceNetSDK);
    EXPECT_EQ(states[2].errorCode, static_cast<std::int32_t>(NVX_ERR_NO_PICTURE));
    EXPECT_EQ(Image(u1), std::string(10, 'a'));
    EXPECT_EQ(Image(u3), std::string(20, 'c'));
    EXPECT_EQ(Image(u2), "none");
}

// Found nowhere, a picture too large for any buffer is reported failed, not finished.
TEST_F(AlarmImageDownloaderTest, APictureOfSixMebibytesIsReportedFailed)
{
    const std::string big = Stored("http://ss/big.jpg", 6 * kMiB, 'b');
    const std::string small = Stored("http://ss/small.jpg", 100, 's');

    m_downloader.DownloadAlarmImages(kServerLogin, {big, small}, ImageDownloadParam::kStorageServer);
    const std::vector<Param> states = m_observer.TakeDownload();

    EXPECT_EQ(Names(states), (std::vector<std::string>{"0:", "2:" + big, "1:" + small, "3:"}));
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[1].errorKind, Foundry::Error::kSourceClient);
    EXPECT_EQ(states[1].errorCode, CAlarmImageDownloader::kErrorPictureTooLarge);
    EXPECT_EQ(Image(big), "none");
}

TEST_F(AlarmImageDownloaderTest, PicturesBeyondOneBufferTakeAnotherUntilTheNextDownload)
{
    const std::string first = Stored("http://ss/a.jpg", 4 * kMiB, 'a');
    const std::string second = Stored("http://ss/b.jpg", 3 * kMiB, 'b');
    m_downloader.DownloadAlarmImages(kServerLogin, {first, second}, ImageDownloadParam::kStorageServer);
    m_observer.TakeDownload();
    EXPECT_EQ(Image(second).size(), 3 * kMiB);

    const std::string third = Stored("http://ss/c.jpg", 10, 'c');
    m_downloader.DownloadAlarmImages(kServerLogin, {third}, ImageDownloadParam::kStorageServer);
    m_observer.TakeDownload();
    EXPECT_EQ(Image(first), "none") << "the earlier download's pictures are gone";
    EXPECT_EQ(Image(second), "none");
    EXPECT_EQ(Image(third), std::string(10, 'c'));
}

TEST_F(AlarmImageDownloaderTest, AnInterruptedDownloadTriesNoFurtherPicture)
{
    const std::string u1 = Stored("http://ss/1.jpg", 10, 'a');
    const std::string u2 = Stored("http://ss/2.jpg", 10, 'b');
    {
        CPictureGate gate(Site());
        m_downloader.DownloadAlarmImages(kServerLogin, {u1, u2}, ImageDownloadParam::kStorageServer);
        gate.AwaitReader();
        EXPECT_FALSE(m_downloader.FreeImagesBuffers()) << "the download runs";
        m_downloader.InterruptDownload();
    }
    EXPECT_EQ(Names(m_observer.TakeDownload()), (std::vector<std::string>{"0:", "1:" + u1, "3:"}));
    EXPECT_EQ(Site().GetCalls("NVX_GetPicture_V30").size(), 1u);
}

// Destroying a downloader interrupts it first: it does not go on with its
// other pictures, and its observer hears nothing after unregistering. The
// first picture comes back only once the destruction has begun.
TEST_F(AlarmImageDownloaderTest, DestructionInterruptsTheDownload)
{
    std::vector<std::string> urls;
    for (int i = 0; i < 5; ++i)
        urls.push_back(Stored("http://ss/" + std::to_string(i) + ".jpg", 10, 'x'));
    CRecordingDownloadObserver observer;
    auto downloader = std::make_unique<CAlarmImageDownloader>();
    downloader->RegisterObserver(&observer);
    CPictureGate gate(Site());
    downloader->DownloadAlarmImages(kServerLogin, urls, ImageDownloadParam::kStorageServer);
    gate.AwaitReader();
    downloader->SyncUnregisterObserver(&observer);
    const std::size_t heard = observer.Count();
    std::thread opener([&gate, &going = *downloader] {
        AwaitInterrupt(going);
        gate.Open();
    });
    downloader.reset();
    opener.join();
    WaitForLoop(*CRunningLoops::Notify());
    EXPECT_EQ(Site().GetCalls("NVX_GetPicture_V30").size(), 1u);
    EXPECT_EQ(observer.Count(), heard);
}

TEST_F(AlarmImageDownloaderTest, PicturesOfElementsNotFoundAreFinishedAndKeptNowhere)
{
    m_downloader.DownloadAlarmImagesFromSkylet(0xFFFFFFFF, {"cloud://1"});
    EXPECT_EQ(Names(m_observer.TakeDownload()), (std::vector<std::string>{"0:", "1:cloud://1", "3:"}));
    m_downloader.DownloadAlarmImages(99, {"http://device/1.jpg"}, ImageDownloadParam::kDevice);
    EXPECT_EQ(Names(m_observer.TakeDownload()), (std::vector<std::string>{"0:", "1:http://device/1.jpg", "3:"}));
    EXPECT_EQ(Image("cloud://1"), "none");
}

TEST(AlarmImageBufferTest, APictureMustFitStrictlyIntoTheFreeBytes)
{
    CAlarmImageBuffer buffer;
    const std::vector<char> picture(CAlarmImageBuffer::kBufferBytes - 1, 'p');
    const char* place = reinterpret_cast<const char*>(1);
    EXPECT_FALSE(buffer.AddAlarmImage(place, "full", picture.data(), CAlarmImageBuffer::kBufferBytes));
    EXPECT_EQ(place, nullptr);
    EXPECT_TRUE(buffer.AddAlarmImage(place, "fits", picture.data(), picture.size()));
    EXPECT_FALSE(buffer.IsAvailable(1)) << "one byte left, and it must be strictly more";
    EXPECT_FALSE(buffer.AddAlarmImage(place, "fits", picture.data(), 0)) << "a name is held once";
    AlarmImageStruct image;
    EXPECT_FALSE(buffer.GetAlarmImage(image, "full"));
    EXPECT_EQ(image.data, nullptr);
    EXPECT_TRUE(buffer.ClearAlarmImages());
    EXPECT_EQ(buffer.GetAlarmImagesNum(), 0u);
    EXPECT_TRUE(buffer.IsAvailable(CAlarmImageBuffer::kBufferBytes - 1));
}

}  // namespace alarm_image_downloader_test
}  // namespace corvane::test
