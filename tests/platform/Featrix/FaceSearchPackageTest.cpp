// The result packages the devices build of a window of a face search.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Featrix/JsonConfigApp.h"
#include "Featrix/PictureSearchCapability.h"
#include "SimulatedSite/Site.h"
#include "support/LogCapture.h"
#include "support/PictureSearchSite.h"

namespace face_search_package_test {

using simsite::CSite;

constexpr int kLogin = 14;
constexpr int kBareLogin = 15;

// The package's rows, its header first; empty when the device refused.
struct Package
{
    bool answered = false;
    unsigned int status = 0;
    std::vector<std::string> rows;
};

Package Take(bool answered, unsigned int status, const NVX_XML_CONFIG_OUTPUT& output)
{
    Package package{answered, status, {}};
    const char* bytes = static_cast<const char*>(output.lpOutBuffer);
    if (bytes) {
        std::istringstream text(std::string(bytes, output.dwReturnedXMLSize));
        for (std::string row; std::getline(text, row);)
            package.rows.push_back(row);
    }
    delete[] bytes;
    return package;
}

Featrix::FCRecognitionSearchDescriptionXML Comparison(int position, int count, int qvixChannel = 5)
{
    Featrix::FCRecognitionSearchDescriptionXML description{std::string()};
    description.strEventType = "unlimit";
    description.strStartTime = "2026-03-02T10:00:00Z";
    description.strEndTime = "2026-03-02T12:00:00Z";
    Featrix::Channel channel;
    channel.iChannelID = qvixChannel;
    description.vecChannel = {channel};
    description.iSearchResultPosition = position;
    description.iMaxResults = count;
    return description;
}

Package AskComparison(const Featrix::FCRecognitionSearchDescriptionXML& description, int login = kLogin)
{
    NVX_XML_CONFIG_OUTPUT output{};
    unsigned int status = ~0u;
    const bool answered = Featrix::ConfigCapXML::GetFCDataPackage(description, output, status, login);
    return Take(answered, status, output);
}

class FaceSearchPackageTest : public ::testing::Test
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

TEST_F(FaceSearchPackageTest, APackageHoldsTheWindowsFacesInSearchOrder)
{
    const Package whole = AskComparison(Comparison(0, 60));
    ASSERT_TRUE(whole.answered);
    EXPECT_EQ(whole.status, 0u);
    ASSERT_EQ(whole.rows.size(), 61u) << "a header and the 60 faces";
    EXPECT_EQ(whole.rows[0].rfind("No.\tChannel\tTime", 0), 0u);

    const Package later = AskComparison(Comparison(20, 25));
    ASSERT_EQ(later.rows.size(), 26u);
    // The same faces from the 21st on, numbered from 1 within the package.
    for (std::size_t i = 1; i < later.rows.size(); ++i) {
        const std::string& row = later.rows[i];
        const std::string& same = whole.rows[i + 20];
        EXPECT_EQ(row.substr(row.find('\t')), same.substr(same.find('\t'))) << i;
        EXPECT_EQ(row.substr(0, row.find('\t')), std::to_string(i));
    }
    EXPECT_EQ(AskComparison(Comparison(5000, 25)).rows.size(), 1u) << "past the last face: the header alone";
}

TEST_F(FaceSearchPackageTest, TheDeviceRefusesWhatItCannotBuild)
{
    corvane::test::LogCapture log;
    const struct
    {
        const char* shows;
        Featrix::FCRecognitionSearchDescriptionXML description;
        int login;
    } cases[] = {
        {"no device logged in", Comparison(0, 25), 99},
        {"a device that builds no packages", Comparison(0, 25, 1), kBareLogin},
        {"a window of more than 1000", Comparison(0, 1001), kLogin},
        {"a negative position", Comparison(-1, 25), kLogin},
        {"a channel the device has not", Comparison(0, 25, 9), kLogin},
        {"no time range", [] {
             auto description = Comparison(0, 25);
             description.strEndTime = "soon";
             return description;
         }(), kLogin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        const Package package = AskComparison(c.description, c.login);
        EXPECT_FALSE(package.answered);
        EXPECT_NE(package.status, 0u);
        EXPECT_TRUE(package.rows.empty()) << "no buffer handed out";
    }
    EXPECT_TRUE(log.Contains("Face search package of login")) << log.Text();
}

TEST_F(FaceSearchPackageTest, TheFacialFeaturesPackageKeepsToItsAttributes)
{
    Featrix::CaptureSearchDescription description{std::string()};
    description.strStartTime = "2026-03-02T10:00:00Z";
    description.strEndTime = "2026-03-02T12:00:00Z";
    description.vecChannels = {"5"};
    description.strGender = "female";
    description.iMaxResults = 40;
    NVX_XML_CONFIG_OUTPUT output{};
    unsigned int status = ~0u;
    const bool answered = Featrix::JsonConfigApp::GetFCDataPackageByJson(description, output, status, kLogin);
    const Package package = Take(answered, status, output);
    ASSERT_TRUE(package.answered);
    ASSERT_GT(package.rows.size(), 1u);
    for (std::size_t i = 1; i < package.rows.size(); ++i)
        EXPECT_NE(package.rows[i].find("\tfemale\t"), std::string::npos) << package.rows[i];

    description.vecChannels = {"five"};
    NVX_XML_CONFIG_OUTPUT refused{};
    EXPECT_FALSE(Featrix::JsonConfigApp::GetFCDataPackageByJson(description, refused, status, kLogin));
    EXPECT_EQ(refused.lpOutBuffer, nullptr);
}

}  // namespace face_search_package_test
