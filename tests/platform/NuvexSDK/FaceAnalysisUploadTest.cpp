// A picture file handed to a device for face analysis: read from disk,
// polled like any upload, its result record filled with the faces the
// device finds and bounded to the record's forty rectangles.
#include "NuvexSDK/NuvexSDK.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"

namespace face_analysis_upload_test {

using simsite::CSite;

class FaceAnalysisUploadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSite::Instance()->Reset();
        ASSERT_TRUE(CSite::Instance()->AddDevice({"GUID-FA", "Face Camera", "10.0.0.31", 8000, 1}));
        NVX_DEVICEINFO_V30 info{};
        m_login = NVX_Login_V30("10.0.0.31", 8000, "", "", &info);
        ASSERT_GE(m_login, 0);
        ASSERT_TRUE(m_folder.isValid());
    }
    void TearDown() override { CSite::Instance()->Reset(); }

    std::string File(const std::string& bytes)
    {
        const QString path = m_folder.filePath("face.jpg");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path.toStdString();
    }

    int Upload(const std::string& path)
    {
        return NVX_UploadFile_V40(m_login, NVX_UPLOAD_FACE_ANALYSIS, nullptr, 0, path.c_str(), nullptr, 0);
    }

    static bool Result(int handle, NVX_FACE_ANALYSIS_RESULT& result)
    {
        result = NVX_FACE_ANALYSIS_RESULT{};
        result.size = sizeof result;
        return NVX_GetUploadResult(handle, &result, sizeof result);
    }

    int m_login = -1;
    QTemporaryDir m_folder;
};

TEST_F(FaceAnalysisUploadTest, DoneUploadGivesTheFacesOfThePicture)
{
    const std::string bytes = "the bytes of a picture with faces";
    CSite::Instance()->SetUploadScript({2, 1});
    const int handle = Upload(File(bytes));
    ASSERT_GE(handle, 0);
    std::uint32_t progress = 0;
    NVX_FACE_ANALYSIS_RESULT result{};
    EXPECT_EQ(NVX_GetUploadState(handle, &progress), NVX_UPLOAD_RUNNING);
    EXPECT_FALSE(Result(handle, result)) << "no result while it runs";
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_UPLOAD_NOT_DONE);
    EXPECT_EQ(NVX_GetUploadState(handle, &progress), NVX_UPLOAD_RUNNING);
    EXPECT_EQ(NVX_GetUploadState(handle, &progress), NVX_UPLOAD_DONE);

    ASSERT_TRUE(Result(handle, result));
    const std::vector<simsite::TargetRect> faces = simsite::TargetsOfPicture({bytes.begin(), bytes.end()});
    ASSERT_EQ(result.count, faces.size());
    EXPECT_EQ(result.pictureID, static_cast<std::uint32_t>(handle));
    for (std::size_t i = 0; i < faces.size(); ++i) {
        EXPECT_FLOAT_EQ(result.rects[i].x, faces[i].x);
        EXPECT_FLOAT_EQ(result.rects[i].height, faces[i].height);
    }
    EXPECT_TRUE(NVX_UploadClose(handle));
}

TEST_F(FaceAnalysisUploadTest, FileThatCannotBeTakenStartsNoUpload)
{
    const struct
    {
        const char* shows;
        std::string path;
    } cases[] = {{"no such file", "/nonexistent/face.jpg"}, {"an empty file", File("")}};
    for (const auto& c : cases) {
        EXPECT_EQ(Upload(c.path), -1) << c.shows;
        EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PARAMETER) << c.shows;
    }
    EXPECT_EQ(NVX_UploadFile_V40(m_login, NVX_UPLOAD_FACE_ANALYSIS, nullptr, 0, nullptr, nullptr, 0), -1);
    EXPECT_EQ(NVX_UploadFile_V40(m_login + 100, NVX_UPLOAD_FACE_ANALYSIS, nullptr, 0, File("x").c_str(), nullptr, 0),
              -1);
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_UNKNOWN_LOGIN);
    EXPECT_EQ(CSite::Instance()->OpenUploadCount(), 0u);
}

TEST_F(FaceAnalysisUploadTest, DeviceMayClaimMoreFacesThanTheRecordHolds)
{
    const int handle = Upload(File("crowd"));
    ASSERT_GE(handle, 0);
    std::uint32_t progress = 0;
    ASSERT_EQ(NVX_GetUploadState(handle, &progress), NVX_UPLOAD_DONE);
    CSite::Instance()->ScriptOutcome("NVX_GetUploadResult", simsite::Outcome::Length(500));
    NVX_FACE_ANALYSIS_RESULT result{};
    ASSERT_TRUE(Result(handle, result));
    EXPECT_EQ(result.count, 500u) << "the count as the device states it";
    NVX_FACE_ANALYSIS_RESULT small{};
    EXPECT_FALSE(NVX_GetUploadResult(handle, &small, 12)) << "a buffer of another size";
}

}  // namespace face_analysis_upload_test
