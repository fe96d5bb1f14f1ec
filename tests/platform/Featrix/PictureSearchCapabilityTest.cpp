#include "Featrix/PictureSearchCapability.h"

#include <gtest/gtest.h>

#include "Featrix/CaptureAbility.h"
#include "SimulatedSite/Site.h"
#include "support/LogCapture.h"
#include "support/PictureSearchSite.h"

namespace picture_search_capability_test {

using simsite::CSite;

constexpr int kLogin = 14;
constexpr int kBareLogin = 15;

class PictureSearchCapabilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSite::Instance()->Reset();
        ASSERT_TRUE(corvane::test::AddPictureSearchDevice(*CSite::Instance(), kLogin));
        ASSERT_TRUE(CSite::Instance()->AddDevice(kBareLogin, {"GUID-BARE", "Plain Camera", "10.0.0.23", 8000, 1}));
    }
    void TearDown() override { CSite::Instance()->Reset(); }
};

TEST_F(PictureSearchCapabilityTest, EachDeviceAnswersItsOwnDocuments)
{
    Featrix::CapabilityError error;
    Featrix::FaceDataLibraryCap library("");
    Featrix::FDLibCapAbility ability("");
    ASSERT_TRUE(Featrix::FDLibCapAbility::GetFDLibCapAbility(ability, library, error, kLogin, 1, ""));
    EXPECT_TRUE(ability.bQvixFaceSearch);
    EXPECT_TRUE(library.bQvixSearchByPicture && library.bMultiChannel && library.bResultsToShow &&
                library.bExportPackage && library.bPositionFromZero && library.bPictureExport &&
                library.bQvixAllCaptures)
        << "the face-library capability is read along";

    Featrix::IntelliCap intelli;
    ASSERT_TRUE(Featrix::ConfigCapXML::GetIntelliCap(intelli, error, kLogin));
    EXPECT_TRUE(intelli.bHumanMultiChannel);
    EXPECT_TRUE(intelli.attributes.bSupport);
    EXPECT_EQ(intelli.attributes.vecKeywords.front(), "age_group");
    EXPECT_EQ(intelli.eventTypes.vecKeywords, (std::vector<std::string>{"unlimit", "humanRecognition"}));
    EXPECT_TRUE(intelli.humanRecognition.bSupport);

    Featrix::CaptureSearchCapbility capture;
    ASSERT_TRUE(Featrix::JsonCapApp::GetCaptureSearchCapability(capture, error, kLogin));
    EXPECT_EQ(capture.vecAgeGroups.size(), 9u);
    EXPECT_EQ(capture.vecGenders, (std::vector<std::string>{"male", "female"}));
    EXPECT_FALSE(capture.vecSmiles.empty());

    Featrix::JpegCaptureAbility jpeg("");
    ASSERT_TRUE(Featrix::JpegCaptureAbility::GetJpegCaptureAbility(jpeg, error, kLogin, 1, ""));
    EXPECT_TRUE(jpeg.bPictureSearch && jpeg.bFaceAttributeSearch && jpeg.bUploadFaceAnalysis);

    // A device without the documents offers nothing, and says so by answering.
    Featrix::FaceDataLibraryCap bare("");
    ASSERT_TRUE(Featrix::FaceDataLibraryCap::GetFaceDataLibraryCapability(bare, error, kBareLogin));
    EXPECT_FALSE(bare.bQvixSearchByPicture || bare.bMultiChannel || bare.bQvixAllCaptures);
    ASSERT_TRUE(Featrix::JpegCaptureAbility::GetJpegCaptureAbility(jpeg, error, kBareLogin, 1, ""));
    EXPECT_FALSE(jpeg.bPictureSearch || jpeg.bFaceAttributeSearch || jpeg.bUploadFaceAnalysis);
    ASSERT_TRUE(Featrix::ConfigCapXML::GetIntelliCap(intelli, error, kBareLogin));
    EXPECT_FALSE(intelli.bHumanMultiChannel || intelli.attributes.bSupport);
    EXPECT_TRUE(intelli.eventTypes.vecKeywords.empty());
}

TEST_F(PictureSearchCapabilityTest, AnUnknownLoginIsAnErrorAndLeavesTheRecord)
{
    Featrix::CapabilityError error;
    Featrix::FaceDataLibraryCap library("");
    ASSERT_TRUE(Featrix::FaceDataLibraryCap::GetFaceDataLibraryCapability(library, error, kLogin));
    EXPECT_FALSE(Featrix::FaceDataLibraryCap::GetFaceDataLibraryCapability(library, error, 99));
    EXPECT_NE(error.iCode, 0);
    EXPECT_TRUE(library.bQvixAllCaptures) << "kept as read before";

    Featrix::FDLibCapAbility ability("");
    EXPECT_FALSE(Featrix::FDLibCapAbility::GetFDLibCapAbility(ability, library, error, 99, 1, ""));
    EXPECT_FALSE(ability.bQvixFaceSearch);

    CSite::Instance()->ScriptOutcome("Featrix_CaptureSearchCap", simsite::Outcome::Failure(5));
    Featrix::CaptureSearchCapbility capture;
    EXPECT_FALSE(Featrix::JsonCapApp::GetCaptureSearchCapability(capture, error, kLogin));
    EXPECT_TRUE(capture.vecAgeGroups.empty());
}

TEST_F(PictureSearchCapabilityTest, AMalformedDocumentReadsAsNothingOfferedAndIsLogged)
{
    ASSERT_TRUE(CSite::Instance()->SetCapability(kLogin, "FaceDataLibraryCap",
                                                 "<FaceDataLibraryCap><isSupportMultiChannel>true"));
    ASSERT_TRUE(CSite::Instance()->SetCapability(kLogin, "IntelliCap",
                                                 "<Other><isSupportHumanMultiChannel>true"
                                                 "</isSupportHumanMultiChannel></Other>"));
    corvane::test::LogCapture log;
    Featrix::CapabilityError error;
    Featrix::FaceDataLibraryCap library("");
    ASSERT_TRUE(Featrix::FaceDataLibraryCap::GetFaceDataLibraryCapability(library, error, kLogin));
    EXPECT_FALSE(library.bMultiChannel);
    Featrix::IntelliCap intelli;
    ASSERT_TRUE(Featrix::ConfigCapXML::GetIntelliCap(intelli, error, kLogin));
    EXPECT_FALSE(intelli.bHumanMultiChannel) << "a document of another root";
    EXPECT_TRUE(log.Contains("FaceDataLibraryCap")) << log.Text();
    EXPECT_TRUE(log.Contains("IntelliCap")) << log.Text();
}

}  // namespace picture_search_capability_test
