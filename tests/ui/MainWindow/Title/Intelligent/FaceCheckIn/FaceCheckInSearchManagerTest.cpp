#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearchManager.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "Featrix/JsonConfigApp.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/ICamera.h"
#include "tests/ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSiteTest.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/SearchFaceCheckInCamera.h"
#include "Dataloom/PublicClientController.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"

namespace Corvane {
namespace face_check_in_search_test {

class FaceCheckInSearchManagerTest : public FaceCheckInSiteTest
{
protected:
    void SetUp() override
    {
        FaceCheckInSiteTest::SetUp();
        m_manager = std::make_unique<CFaceCheckInSearchManager>();
    }
    void TearDown() override
    {
        m_manager.reset();
        FaceCheckInSiteTest::TearDown();
    }

    static SearchFaceCheckInInfo Window(int position, const char* libraries, std::vector<std::uint32_t> channels)
    {
        SearchFaceCheckInInfo info;
        info.iSearchPosition = position;
        info.iMaxResults = 18;
        info.strFDIDs = libraries;
        info.vecChannels = std::move(channels);
        return info;
    }
    void Search(SearchFaceCheckInInfo info)
    {
        m_manager->SearchFaceCheckInResult(m_door, info);
        Settle();
    }

    std::unique_ptr<CFaceCheckInSearchManager> m_manager;
};

TEST_F(FaceCheckInSearchManagerTest, AWindowOfRecordsComesBackAfterTheDeviceHasFinished)
{
    QSignalSpy complete(m_manager.get(), &CFaceCheckInSearchManager::SignalSearchFileComplete);
    Search(Window(18, "1", {1}));
    EXPECT_EQ(complete.count(), 1);
    EXPECT_EQ(m_manager->GetImageSum(), 20);
    const auto rows = m_manager->GetFaceCheckInData(1, 18);
    ASSERT_EQ(rows.size(), 2u) << "the window from the 19th result";
    ASSERT_EQ(rows[0].vecPersons.size(), 1u);
    EXPECT_EQ(rows[0].vecPersons[0].strName, "Person 19");
    EXPECT_EQ(rows[0].vecPersons[0].nCheckInCount, 19u);
    ASSERT_EQ(rows[0].vecPersons[0].vecPictureURLs.size(), 1u);
    EXPECT_EQ(m_manager->GetFaceCheckInData(2, 18).size(), 1u);
    EXPECT_TRUE(m_manager->GetFaceCheckInData(1, 0).empty());
    EXPECT_TRUE(m_manager->GetFaceCheckInData(3, 18).empty());

    unsigned char* data = nullptr;
    unsigned int length = 0;
    corvane::AbstractMarbDeviceStruct device;
    ASSERT_TRUE(Host().GetIAbstractMarbDeviceManager()->GetAbstractDeviceStructByDeviceGUID(device, FaceCheckInSiteTest::kGate));
    ASSERT_TRUE(m_manager->DownLoadDataByurl(data, length, device.LoginParam, rows[0].vecPersons[0].vecPictureURLs[0]));
    EXPECT_GT(length, 0u);
    delete[] data;
}

TEST_F(FaceCheckInSearchManagerTest, LibrariesAndChannelsChooseTheRecords)
{
    const struct
    {
        SearchFaceCheckInInfo info;
        int total;
        std::size_t rows;
        const char* what;
    } cases[] = {
        {Window(0, "1", {1}), 20, 18, "a full page of library 1"},
        {Window(0, "1,2", {1, 2}), 21, 18, "both libraries on both channels"},
        {Window(0, "2", {1}), 0, 0, "library 2 was not seen on G1: no match"},
    };
    for (const auto& c : cases) {
        Search(c.info);
        EXPECT_EQ(m_manager->GetImageSum(), c.total) << c.what;
        EXPECT_EQ(m_manager->GetFaceCheckInData(1, 18).size(), c.rows) << c.what;
    }
}

TEST_F(FaceCheckInSearchManagerTest, AFailedSearchStillCompletesAndKeepsTheLastTotal)
{
    Search(Window(0, "1", {1}));
    ASSERT_EQ(m_manager->GetImageSum(), 20);
    ASSERT_TRUE(Site().SetCapability(m_login, "FaceCheckIn", ""));
    QSignalSpy complete(m_manager.get(), &CFaceCheckInSearchManager::SignalSearchFileComplete);
    Search(Window(0, "1", {1}));
    EXPECT_EQ(complete.count(), 1);
    EXPECT_TRUE(m_manager->GetFaceCheckInData(1, 18).empty());
    EXPECT_EQ(m_manager->GetImageSum(), 20) << "the total of the last successful request";
}

TEST_F(FaceCheckInSearchManagerTest, TheLibrariesAreTheDevicesOwn)
{
    FaceDataLibrary library;
    ASSERT_TRUE(m_manager->GetFDLib(m_door, library));
    ASSERT_EQ(library.vecLibraries.size(), 2u);
    EXPECT_EQ(library.vecLibraries[1].strFDID, "2");
    EXPECT_EQ(library.vecLibraries[1].strName, "Visitors");
    EXPECT_FALSE(m_manager->GetFDLib(nullptr, library));
}

TEST(FaceCheckInDescription, ChannelsGoInTheHttpInterfacesNumbersJoinedByCommas)
{
    simsite::CSite::Instance()->Reset();
    simsite::DeviceInfo recorder{"GUID-CHECKIN", "Check-in Recorder", "10.0.0.52", 8000, 40};
    ASSERT_TRUE(simsite::CSite::Instance()->AddDevice(52, recorder));
    SearchFaceCheckInInfo info;
    info.vecChannels = {1, 2, 33};
    const std::string joined = CSearchFaceCheckInCamera::Describe(52, info).strChannels;
    EXPECT_EQ(std::count(joined.begin(), joined.end(), ','), 2);
    EXPECT_NE(joined.back(), ',');
    info.vecChannels = {};
    EXPECT_EQ(CSearchFaceCheckInCamera::Describe(52, info).strChannels, "");
    simsite::CSite::Instance()->Reset();
}

}  // namespace face_check_in_search_test
}  // namespace Corvane
