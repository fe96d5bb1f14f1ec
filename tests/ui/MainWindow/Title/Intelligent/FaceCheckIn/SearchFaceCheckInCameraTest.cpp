// The check-in searcher's two polls of a device still at work: a pause
// apart, bounded, and the package's ended by its caller's cancel.
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/SearchFaceCheckInCamera.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Dataloom/PublicClientController.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/DevicePictures.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/ICamera.h"
#include "support/LogCapture.h"
#include "tests/ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSiteTest.h"

namespace Corvane {
namespace search_face_check_in_camera_test {

class SearchFaceCheckInCameraTest : public FaceCheckInSiteTest
{
protected:
    void SetUp() override
    {
        FaceCheckInSiteTest::SetUp();
        m_info.iMaxResults = 18;
    }

    // The device answers "still at work" that many times before it is done.
    void DeviceBusyFor(int polls)
    {
        ASSERT_TRUE(Site().SetCapability(m_login, "FaceCheckIn", CheckInDocument(polls)));
    }

};

TEST_F(SearchFaceCheckInCameraTest, ThePackagePollEndsReadyBoundedOrCancelled)
{
    const std::string bound =
        "was not ready after " + std::to_string(CSearchFaceCheckInCamera::kMostPolls) + " questions";
    const struct
    {
        const char* shows;
        int busyFor;
        int cancelAfter;  // looks at the cancel before it holds; -1 for never
        bool ready;
        bool bounded;
    } cases[] = {
        {"a device done after three answers", 3, -1, true, false},
        {"a device that never finishes", 100000, -1, false, true},
        {"a cancel while the device works", 100000, 3, false, false},
        {"a cancel before the first question", 3, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        DeviceBusyFor(c.busyFor);
        int looks = 0;
        const std::function<bool()> cancelled = [&] { return c.cancelAfter >= 0 && looks++ >= c.cancelAfter; };
        std::string url;
        corvane::test::LogCapture log;
        EXPECT_EQ(CSearchFaceCheckInCamera::ExportSearchDataPackage(m_door, m_info, url, cancelled), c.ready);
        EXPECT_EQ(!url.empty(), c.ready);
        EXPECT_EQ(log.Contains(bound), c.bounded) << log.Text();
    }
}

// The record export saves what the download hands over: a package of no
// bytes is no download, so no empty file is saved as an export.
TEST_F(SearchFaceCheckInCameraTest, AnEmptyPackageIsNoDownload)
{
    const std::optional<simsite::DeviceInfo> gate = Site().FindDeviceByGUID(kGate);
    ASSERT_TRUE(gate.has_value());
    corvane::AbstractMarbDeviceStruct device;
    corvane::CInterfaceSet::Instance()->GetAbstractDeviceStructByDeviceGUID(device, m_door->GetDeviceGUID());
    const std::string url = simsite::DeviceFileUrl(*gate, "empty.xls", std::string());
    ASSERT_FALSE(url.empty());
    unsigned char* data = nullptr;
    unsigned int length = 0;
    EXPECT_FALSE(CSearchFaceCheckInCamera::DownLoadDataByurl(data, length, device.LoginParam, url));
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(length, 0u);
    delete[] data;
}

TEST_F(SearchFaceCheckInCameraTest, ASearchTheDeviceNeverFinishesEndsAfterItsBound)
{
    DeviceBusyFor(100000);
    CSearchFaceCheckInCamera searcher;
    corvane::test::LogCapture log;
    EXPECT_FALSE(searcher.SearchFaceCheckInOnce(m_door, m_info));
    EXPECT_TRUE(log.Contains("had not finished after " + std::to_string(CSearchFaceCheckInCamera::kMostPolls) +
                             " questions"))
        << log.Text();
}

// Each kept row is a picture the page fetches: a device that answers more
// than the window asked for gives that window, and the overrun is logged.
TEST_F(SearchFaceCheckInCameraTest, RowsPastTheAskedWindowAreLeftOut)
{
    const struct
    {
        const char* shows;
        int window;  // the device's, 0: the one asked for
        std::size_t kept;
        bool logged;
    } cases[] = {
        {"a device that answers the window", 0, 18, false},
        {"a device that answers the window exactly", 18, 18, false},
        {"a device that answers more", 40, 18, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        ASSERT_TRUE(Site().SetCapability(m_login, "FaceCheckIn", CheckInDocument(0, c.window)));
        CSearchFaceCheckInCamera searcher;
        corvane::test::LogCapture log;
        ASSERT_TRUE(searcher.SearchFaceCheckInOnce(m_door, m_info));
        EXPECT_EQ(searcher.GetFaceCheckInData(1, 18).size(), c.kept);
        EXPECT_EQ(log.Contains("answered 20 rows for a window of 18; the rest are left out."), c.logged)
            << log.Text();
    }
}

}  // namespace search_face_check_in_camera_test
}  // namespace Corvane
