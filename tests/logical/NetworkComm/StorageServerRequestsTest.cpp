#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AllocationFailure.h"
#include "StorageServerSiteTest.h"
#include "logical/NetworkComm/StorageServerCloseStoreHandle.h"
#include "logical/NetworkComm/StorageServerDownloadPic.h"
#include "logical/NetworkComm/StorageServerGetStorePicState.h"
#include "logical/NetworkComm/StorageServerGuard.h"
#include "logical/NetworkComm/StorageServerStateData.h"
#include "logical/NetworkComm/StorageServerStoragePic.h"
#include "logical/NetworkComm/StorageServerStorePicUrl.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace storage_server_requests_test {

constexpr std::int32_t kSDK = 1;

class StorageServerRequestsTest : public StorageServerSiteTest
{
protected:
    void SetUp() override
    {
        StorageServerSiteTest::SetUp();
        m_loginID = AddLoggedInServer();
    }

    int StartUpload()
    {
        StorageServerStoragePic pic;
        StorageServerStoragePic::RequestStorageServerStorePic(pic, m_loginID, kFirstIPChannel, m_picture.data(),
                                                              static_cast<unsigned int>(m_picture.size()));
        return pic.UploadHandle;
    }

    static std::int32_t Code(std::uint32_t sdkCode) { return static_cast<std::int32_t>(sdkCode); }

    int m_loginID = -1;
    std::vector<unsigned char> m_picture{0xFF, 0xD8, 0x10, 0x20, 0xFF, 0xD9};
};

TEST_F(StorageServerRequestsTest, ArmingSendsTheFixedBlockAndKeepsTheAlarmHandle)
{
    StorageServerGuard guard;
    StorageServerGuard::RequestStorageServerGuard(guard, m_loginID);
    EXPECT_EQ(Site()->GetAlarmChannels().at(guard.AlarmHandle), m_loginID);
    // Size word 0, byte 4 = 3, bytes 7 and 8 = 1.
    const std::string block =
        "00000000"
        "03"
        "0000"
        "01"
        "01" +
        std::string(22, '0');
    EXPECT_EQ(Site()->GetCalls("NVX_SetupAlarmChan_V41").front().arguments[1], block);
    EXPECT_EQ(guard.ErrorKind, 0);

    StorageServerGuard refused;
    StorageServerGuard::RequestStorageServerGuard(refused, 99);
    EXPECT_EQ(refused.AlarmHandle, -1);
    EXPECT_EQ(refused.ErrorKind, kSDK);
    EXPECT_EQ(refused.ErrorCode, Code(NVX_ERR_UNKNOWN_LOGIN));
}

TEST_F(StorageServerRequestsTest, AnUploadFollowedToItsURLAndClosed)
{
    const int handle = StartUpload();
    ASSERT_GE(handle, 0);
    const simsite::UploadInfo upload = *Site()->FindUpload(handle);
    EXPECT_EQ(upload.channel, static_cast<std::uint32_t>(kFirstIPChannel));
    EXPECT_EQ(*Site()->FindPicture(upload.url), std::vector<std::uint8_t>(m_picture.begin(), m_picture.end()));

    StorageServerGetStorePicState state;
    StorageServerGetStorePicState::RequestStorageServerStorePicState(state, handle);
    EXPECT_EQ(state.State, NVX_UPLOAD_DONE);
    EXPECT_EQ(state.ErrorCode, 0);

    StorageServerStorePicUrl url;
    StorageServerStorePicUrl::RequestStorageServerStorePicUrl(url, handle);
    EXPECT_EQ(url.Url, upload.url);
    EXPECT_EQ(url.ErrorCode, 0);

    StorageServerCloseStoreHandle close;
    StorageServerCloseStoreHandle::RequestStorageServerCloseStoreHandle(close, handle);
    EXPECT_EQ(close.ErrorCode, 0);
    EXPECT_FALSE(Site()->FindUpload(handle).has_value());
}

TEST_F(StorageServerRequestsTest, AURLThatFillsTheWholeBufferIsReadToItsEnd)
{
    const int handle = StartUpload();
    const std::string longest(500, 'u');
    ASSERT_TRUE(Site()->SetUploadResult(handle, NVX_UPLOAD_DONE, longest + "beyond"));
    StorageServerStorePicUrl url;
    StorageServerStorePicUrl::RequestStorageServerStorePicUrl(url, handle);
    EXPECT_EQ(url.Url, longest);
}

TEST_F(StorageServerRequestsTest, FailedUploadStepsSetTheSDKErrorAndKeepTheirResultsEmpty)
{
    LogCapture log;
    StorageServerStoragePic pic;
    StorageServerStoragePic::RequestStorageServerStorePic(pic, 99, kFirstIPChannel, m_picture.data(), 6);
    EXPECT_EQ(pic.UploadHandle, -1);
    EXPECT_EQ(pic.ErrorKind, kSDK);
    EXPECT_EQ(pic.ErrorCode, Code(NVX_ERR_UNKNOWN_LOGIN));
    EXPECT_TRUE(log.Contains("ERROR StorageServer Upload picture failed, error code : 2."));

    StorageServerGetStorePicState state;
    StorageServerGetStorePicState::RequestStorageServerStorePicState(state, 42);
    EXPECT_LT(state.State, 0);
    EXPECT_EQ(state.ErrorCode, Code(NVX_ERR_UNKNOWN_UPLOAD));

    const int running = StartUpload();
    Site()->SetUploadResult(running, NVX_UPLOAD_RUNNING, "http://pending");
    StorageServerStorePicUrl url;
    url.Url = "as it was";
    StorageServerStorePicUrl::RequestStorageServerStorePicUrl(url, running);
    EXPECT_EQ(url.Url, "as it was");
    EXPECT_EQ(url.ErrorKind, kSDK);
    EXPECT_EQ(url.ErrorCode, Code(NVX_ERR_UPLOAD_NOT_DONE));

    StorageServerCloseStoreHandle close;
    StorageServerCloseStoreHandle::RequestStorageServerCloseStoreHandle(close, 42);
    EXPECT_EQ(close.ErrorKind, kSDK);
    EXPECT_EQ(close.ErrorCode, Code(NVX_ERR_UNKNOWN_UPLOAD));
}

TEST_F(StorageServerRequestsTest, ADownloadHandsTheBufferToTheCallerAlsoWhenItFails)
{
    const std::vector<std::uint8_t> picture{9, 8, 7, 6};
    Site()->StorePicture("http://pic/1", picture);

    StorageServerDownloadPic pic;
    StorageServerDownloadPic::RequestStorageServerDownloadPic(pic, m_loginID, "http://pic/1");
    std::unique_ptr<unsigned char[]> owned(pic.Buffer);
    ASSERT_NE(pic.Buffer, nullptr);
    EXPECT_EQ(std::vector<std::uint8_t>(pic.Buffer, pic.Buffer + pic.Length), picture);
    EXPECT_EQ(pic.ErrorCode, 0);
    EXPECT_EQ(Site()->GetCalls("NVX_GetPicture_V30").front().arguments[3], std::to_string(6 * 1024 * 1024));

    StorageServerDownloadPic missing;
    StorageServerDownloadPic::RequestStorageServerDownloadPic(missing, m_loginID, "http://pic/2");
    std::unique_ptr<unsigned char[]> ownedMissing(missing.Buffer);
    EXPECT_NE(missing.Buffer, nullptr);
    EXPECT_EQ(missing.Length, 0u);
    EXPECT_EQ(missing.ErrorKind, kSDK);
    EXPECT_EQ(missing.ErrorCode, Code(NVX_ERR_NO_PICTURE));
}

TEST_F(StorageServerRequestsTest, ADownloadWithoutMemoryReportsItAndAsksNothing)
{
    Site()->StorePicture("http://pic/1", {1});
    StorageServerDownloadPic pic;
    {
        CAllocationFailure failure(StorageServerDownloadPic::kBufferSize);
        StorageServerDownloadPic::RequestStorageServerDownloadPic(pic, m_loginID, "http://pic/1");
    }
    EXPECT_EQ(pic.Buffer, nullptr);
    EXPECT_EQ(pic.Length, 0u);
    EXPECT_EQ(pic.ErrorKind, Foundry::Error::kSourceKPX);
    EXPECT_EQ(pic.ErrorCode, ENOMEM);
    EXPECT_TRUE(Site()->GetCalls("NVX_GetPicture_V30").empty());
}

TEST_F(StorageServerRequestsTest, TheWorkStateAddsDisksAndCopiesChannelEntriesByPlace)
{
    simsite::DeviceInfo server = Server(64);
    server.address = "10.0.0.21";
    server.guid = "GUID-SS2";
    server.serialNo = "SS-0002";
    server.disks = {{1000, 300}, {500, 500}};
    server.channels = {ChannelAt(0), ChannelAt(63, false)};
    server.channels[0].recording = true;
    server.channels[0].linkCount = 4;
    server.channels[0].ipLinkCount = 3;
    server.channels[1].enabled = false;
    ASSERT_TRUE(Site()->AddDevice(7, server));

    StorageServerStateData data;
    data.TotalCapacity = 10;  // the request adds to what the caller holds
    StorageServerStateData::RequestStorageServerStateData(data, 7);
    EXPECT_EQ(data.TotalCapacity, 1510u);
    EXPECT_EQ(data.FreeSpace, 800u);
    EXPECT_EQ(data.RecordState[0], 1);
    EXPECT_EQ(data.LinkCount[0], 4);
    EXPECT_EQ(data.IPLinkCount[0], 3);
    EXPECT_EQ(data.SignalState[63], 1);
    EXPECT_EQ(data.HardwareState[63], 1);
    EXPECT_EQ(data.RecordState[1], 0);
    EXPECT_EQ(data.ErrorCode, 0);

    StorageServerStateData refused;
    Site()->ScriptOutcome("NVX_GetDVRWorkState_V30", simsite::Outcome::Failure(31));
    StorageServerStateData::RequestStorageServerStateData(refused, 7);
    EXPECT_EQ(refused.ErrorKind, kSDK);
    EXPECT_EQ(refused.ErrorCode, 31);
    EXPECT_EQ(refused.TotalCapacity, 0u);
}

}  // namespace storage_server_requests_test
}  // namespace corvane::test
