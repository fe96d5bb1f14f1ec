#include "Featrix/ImagesComparision.h"

#include <gtest/gtest.h>

#include <functional>

#include "Featrix/JsonConfigApp.h"
#include "Featrix/PictureSearchCapability.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "support/PictureSearchSite.h"

namespace images_comparision_test {

using simsite::CSite;

constexpr int kLogin = 21;

class ImagesComparisionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSite::Instance()->Reset();
        ASSERT_TRUE(corvane::test::AddPictureSearchDevice(*CSite::Instance(), kLogin));
    }
    void TearDown() override { CSite::Instance()->Reset(); }

    static Featrix::ImagesCmpDescription Models(const std::string& first, const std::string& second)
    {
        Featrix::ImagesCmpDescription description("");
        description.strCompareType = "modelData";
        description.strModelData1 = first;
        description.strModelData2 = second;
        return description;
    }

    static bool Compare(const Featrix::ImagesCmpDescription& description, float& similarity, int login = kLogin)
    {
        Featrix::ImagesCmpResult result("");
        unsigned int status = 7;
        const bool compared = Featrix::JsonConfigApp::GetImagesComparision(description, result, status, login);
        similarity = result.fSimilarity;
        return compared;
    }
};

TEST_F(ImagesComparisionTest, TheSameFaceIsAWholeMatchAndAnyPairRatesTheSameEitherWay)
{
    float same = 0;
    ASSERT_TRUE(Compare(Models("model-1a", "model-1a"), same));
    EXPECT_FLOAT_EQ(same, 1.0F);
    float forward = 0;
    float backward = 0;
    ASSERT_TRUE(Compare(Models("model-1a", "model-2b"), forward));
    ASSERT_TRUE(Compare(Models("model-2b", "model-1a"), backward));
    EXPECT_FLOAT_EQ(forward, backward);
    EXPECT_GT(forward, 0.0F);
    EXPECT_LT(forward, 1.0F);
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_NONE);
}

TEST_F(ImagesComparisionTest, RefusedComparisonsLeaveTheDevicesReasonAsTheLastError)
{
    const std::string tooLong(Featrix::kMostComparedModelBytes + 1, 'm');
    const struct
    {
        const char* shows;
        std::function<void()> arrange;
        Featrix::ImagesCmpDescription description;
        int login;
        std::uint32_t error;
    } cases[] = {
        {"a device that refuses", [] { CSite::Instance()->ScriptOutcome("Featrix.GetImagesComparision", simsite::Outcome::Failure(NVX_ERR_TIMEOUT)); },
         Models("model-1", "model-2"), kLogin, NVX_ERR_TIMEOUT},
        {"no such login", [] {}, Models("model-1", "model-2"), kLogin + 1, NVX_ERR_UNKNOWN_LOGIN},
        {"an empty model", [] {}, Models("", "model-2"), kLogin, NVX_ERR_PARAMETER},
        {"a model longer than the device takes", [] {}, Models("model-1", tooLong), kLogin, NVX_ERR_PARAMETER},
        {"pictures instead of models", [] {}, [] {
             Featrix::ImagesCmpDescription d = Models("model-1", "model-2");
             d.strCompareType = "image";
             return d;
         }(), kLogin, NVX_ERR_PARAMETER},
    };
    for (const auto& c : cases) {
        c.arrange();
        float similarity = -1;
        EXPECT_FALSE(Compare(c.description, similarity, c.login)) << c.shows;
        EXPECT_EQ(NVX_GetLastError(), c.error) << c.shows;
        EXPECT_FLOAT_EQ(similarity, 0.0F) << c.shows;
    }
}

TEST_F(ImagesComparisionTest, TheCapabilityIsTheDevicesDocumentAndNoneIsNotSupported)
{
    Featrix::ImagesComparisionCapbility capability("");
    unsigned int status = 0;
    EXPECT_FALSE(Featrix::JsonCapApp::GetImagesComparisionCapability(capability, status, kLogin));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_NOT_SUPPORT);
    ASSERT_TRUE(CSite::Instance()->SetCapability(kLogin, "ImagesComparision", "{\"modelData\":true}"));
    EXPECT_TRUE(Featrix::JsonCapApp::GetImagesComparisionCapability(capability, status, kLogin));
    EXPECT_EQ(capability.strSupportCompareType, "{\"modelData\":true}");
}

}  // namespace images_comparision_test
