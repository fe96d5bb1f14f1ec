// Face-data uploads: the device takes the 388-byte condition and the
// 280-byte send parameters, answers the scripted states, and keeps picture
// and record only when the upload was sent and found done before its close.
#include "NuvexSDK/NuvexSDK.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "SimulatedSite/Site.h"

namespace face_data_upload_test {

using simsite::CSite;

constexpr int kLogin = 41;
constexpr char kGUID[] = "face-upload-recorder";

class FaceDataUploadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSite::Instance()->Reset();
        ASSERT_TRUE(CSite::Instance()->AddDevice(kLogin, {kGUID, "Library Recorder", "10.0.0.41", 8000, 1}));
    }
    void TearDown() override { CSite::Instance()->Reset(); }

    static int Open(const std::string& library)
    {
        NVX_FACELIB_COND condition{};
        condition.size = sizeof condition;
        std::memcpy(condition.faceLibraryID, library.data(), std::min(library.size(), sizeof condition.faceLibraryID));
        return NVX_UploadFile_V40(kLogin, NVX_UPLOAD_FACE_DATA, &condition, sizeof condition, nullptr, nullptr, 0);
    }

    static int Send(int handle, const std::vector<std::uint8_t>& picture, const std::string& record)
    {
        NVX_SEND_PARAM_IN send{};
        send.picture = picture.data();
        send.pictureLength = std::uint32_t(picture.size());
        send.pictureType = 1;
        send.appendData = record.data();
        send.appendDataLength = std::uint32_t(record.size());
        return NVX_UploadSend(handle, &send, nullptr);
    }

    static int Poll(int handle)
    {
        std::uint32_t progress = 0;
        return NVX_GetUploadState(handle, &progress);
    }
};

TEST_F(FaceDataUploadTest, ASentUploadFoundDoneIsKeptInItsLibrary)
{
    CSite::Instance()->SetUploadScript({2, 1});
    const int handle = Open(std::string(300, 'L'));
    ASSERT_GE(handle, 0);
    const std::vector<std::uint8_t> picture = {0xFF, 0xD8, 1, 2};
    ASSERT_EQ(Send(handle, picture, "<FaceAppendData/>"), 0);
    EXPECT_EQ(Send(handle, picture, "again"), -1) << "sent once";
    EXPECT_EQ(Poll(handle), NVX_UPLOAD_RUNNING);
    EXPECT_EQ(Poll(handle), NVX_UPLOAD_RUNNING);
    EXPECT_TRUE(CSite::Instance()->GetFaceRecords(kGUID).empty()) << "not done yet";
    EXPECT_EQ(Poll(handle), NVX_UPLOAD_DONE);
    EXPECT_TRUE(NVX_UploadClose(handle));

    const std::vector<simsite::FaceRecordInfo> kept = CSite::Instance()->GetFaceRecords(kGUID);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].faceLibraryID, std::string(256, 'L')) << "the field holds 256 bytes, no NUL";
    EXPECT_EQ(kept[0].picture, picture);
    EXPECT_EQ(kept[0].record, "<FaceAppendData/>");
}

TEST_F(FaceDataUploadTest, NothingIsKeptOfAnUploadClosedOrFailedBeforeItIsDone)
{
    const struct
    {
        const char* shows;
        simsite::UploadScript script;
        bool send;
        bool closeFirst;
        int state;
    } cases[] = {
        {"closed while running", {5, 1}, true, true, -1},
        {"failed with 22", {0, 22}, true, false, 22},
        {"done but never sent", {0, 1}, false, false, NVX_UPLOAD_DONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        CSite::Instance()->SetUploadScript(c.script);
        const int handle = Open("1");
        ASSERT_GE(handle, 0);
        if (c.send) {
            ASSERT_EQ(Send(handle, {1, 2, 3}, "<FaceAppendData/>"), 0);
        }
        if (c.closeFirst) {
            ASSERT_TRUE(NVX_UploadClose(handle));
        }
        EXPECT_EQ(Poll(handle), c.state);
        NVX_UploadClose(handle);
    }
    EXPECT_TRUE(CSite::Instance()->GetFaceRecords(kGUID).empty());
    EXPECT_EQ(CSite::Instance()->OpenUploadCount(), 0u);
}

TEST_F(FaceDataUploadTest, ConditionAndSendParametersAreChecked)
{
    NVX_FACELIB_COND condition{};
    condition.size = 100;
    EXPECT_EQ(NVX_UploadFile_V40(kLogin, NVX_UPLOAD_FACE_DATA, &condition, sizeof condition, nullptr, nullptr, 0), -1);
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PARAMETER);
    condition.size = sizeof condition;
    EXPECT_EQ(NVX_UploadFile_V40(kLogin, NVX_UPLOAD_FACE_DATA, &condition, 280, nullptr, nullptr, 0), -1);
    EXPECT_EQ(NVX_UploadFile_V40(kLogin + 1, NVX_UPLOAD_FACE_DATA, &condition, sizeof condition, nullptr, nullptr, 0),
              -1);
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_UNKNOWN_LOGIN);

    const int handle = Open("1");
    EXPECT_EQ(Send(handle, {}, "<FaceAppendData/>"), -1) << "no picture";
    EXPECT_EQ(NVX_UploadSend(handle, nullptr, nullptr), -1);
    EXPECT_EQ(Send(handle + 100, {1}, "x"), -1);
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_UNKNOWN_UPLOAD);

    CSite::Instance()->ScriptOutcome("NVX_UploadFile_V40", simsite::Outcome::Failure(873));
    EXPECT_EQ(Open("1"), -1);
    EXPECT_EQ(NVX_GetLastError(), 873u) << "a scripted refusal keeps its code";
}

}  // namespace face_data_upload_test
