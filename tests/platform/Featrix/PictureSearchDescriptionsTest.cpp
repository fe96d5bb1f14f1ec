#include "Featrix/PictureSearchDescriptions.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace picture_search_descriptions_test {

TEST(PictureSearchDescriptionsTest, AnEmptyTextGivesTheDefaults)
{
    corvane::test::LogCapture log;
    const Featrix::FCRecognitionSearchDescriptionXML face("");
    EXPECT_EQ(face.iSearchResultPosition, 0);
    EXPECT_EQ(face.iMaxResults, 50);
    EXPECT_TRUE(face.strEventType.empty() && face.vecChannel.empty() && face.vecFCMode.empty());
    EXPECT_FALSE(face.bByPicture || face.bFaceLibrary);
    const Featrix::VehicleMode vehicle("");
    EXPECT_EQ(vehicle.iBrand, -1) << "any brand";
    const Featrix::CaptureSearchDescription capture("");
    EXPECT_EQ(capture.iResultsToShow, 0);
    EXPECT_FALSE(log.Contains("ERROR")) << log.Text();
}

TEST(PictureSearchDescriptionsTest, ADescriptionIsReadFromItsText)
{
    const Featrix::FCRecognitionSearchDescriptionXML face(
        "<FCRecognitionSearchDescription><searchID>42</searchID><searchResultPosition>25</searchResultPosition>"
        "<maxResults>75</maxResults><startTime>2026-01-01T00:00:00</startTime><endTime>2026-01-02T00:00:00"
        "</endTime><eventType>faceContrast</eventType><FCModeList><FCMode><similarity>80</similarity>"
        "<modelData>m1</modelData></FCMode></FCModeList><PictureInfoList><PictureInfo><FDID>1</FDID><PID>P3</PID>"
        "</PictureInfo></PictureInfoList><ChannelList><Channel><id>2</id></Channel><Channel><id>5</id></Channel>"
        "</ChannelList><resultsToShow>10</resultsToShow><byPicture>true</byPicture></FCRecognitionSearchDescription>");
    EXPECT_EQ(face.strSearchID, "42");
    EXPECT_EQ(face.iSearchResultPosition, 25);
    EXPECT_EQ(face.iMaxResults, 75);
    EXPECT_EQ(face.strStartTime, "2026-01-01T00:00:00");
    EXPECT_EQ(face.strEndTime, "2026-01-02T00:00:00");
    EXPECT_EQ(face.strEventType, "faceContrast");
    ASSERT_EQ(face.vecFCMode.size(), 1u);
    EXPECT_EQ(face.vecFCMode[0].iSimilarity, 80);
    EXPECT_EQ(face.vecFCMode[0].strModelData, "m1");
    ASSERT_EQ(face.vecPictureInfo.size(), 1u);
    EXPECT_EQ(face.vecPictureInfo[0].strPID, "P3");
    ASSERT_EQ(face.vecChannel.size(), 2u);
    EXPECT_EQ(face.vecChannel[1].iChannelID, 5);
    EXPECT_EQ(face.iResultsToShow, 10);
    EXPECT_TRUE(face.bByPicture);
    EXPECT_FALSE(face.bFaceLibrary);

    const Featrix::HumanRecognitionSearchDescriptionXML human(
        "<HumanRecognitionSearchDescription><falseAlarm>true</falseAlarm><HumanModeList><HumanMode><ageGroup>young"
        "</ageGroup><gender>male</gender><jacketColor>red</jacketColor><glass>no</glass><bag>yes</bag><ride>no"
        "</ride></HumanMode></HumanModeList><HumanChannelList><HumanChannel><id>3</id></HumanChannel>"
        "</HumanChannelList></HumanRecognitionSearchDescription>");
    EXPECT_TRUE(human.bFalseAlarm);
    ASSERT_EQ(human.vecHumanMode.size(), 1u);
    EXPECT_EQ(human.vecHumanMode[0].strJacketColor, "red");
    EXPECT_EQ(human.vecHumanMode[0].strBag, "yes");
    ASSERT_EQ(human.vecHumanChannel.size(), 1u);
    EXPECT_EQ(human.vecHumanChannel[0].iChannelID, 3);

    const Featrix::VehicleRecognitionSearchDescriptionXML vehicle(
        "<VehicleRecognitionSearchDescription><VehicleModeList><VehicleMode><plate>AB1</plate><brand>7</brand>"
        "</VehicleMode></VehicleModeList></VehicleRecognitionSearchDescription>");
    ASSERT_EQ(vehicle.vecVehicleMode.size(), 1u);
    EXPECT_EQ(vehicle.vecVehicleMode[0].strPlate, "AB1");
    EXPECT_EQ(vehicle.vecVehicleMode[0].iBrand, 7);

    const Featrix::CaptureSearchDescription capture(
        "<CaptureSearchDescription><channels>1,2</channels><smile>yes</smile><resultsToShow>-1</resultsToShow>"
        "</CaptureSearchDescription>");
    EXPECT_EQ(capture.vecChannels, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(capture.strSmile, "yes");
    EXPECT_EQ(capture.iResultsToShow, -1);

    EXPECT_EQ(Featrix::FaceDataSearchCond("<FaceDataSearchCond><name>Ada</name></FaceDataSearchCond>").strName, "Ada");
    EXPECT_EQ(Featrix::HumanMode("<HumanMode><similarity>66</similarity></HumanMode>").iSimilarity, 66);
    EXPECT_EQ(Featrix::Channel("<Channel><id>9</id></Channel>").iChannelID, 9);
    EXPECT_EQ(Featrix::PictureInfo("<PictureInfo><FDID>1</FDID></PictureInfo>").strFDID, "1");
}

TEST(PictureSearchDescriptionsTest, AMalformedTextGivesTheDefaultsAndIsLogged)
{
    const char* texts[] = {
        "<FCRecognitionSearchDescription><searchID>1</searchID>",
        "not xml at all",
        "<OtherRoot><searchID>1</searchID></OtherRoot>",
        "<!DOCTYPE x [<!ENTITY e \"boom\">]><FCRecognitionSearchDescription><searchID>&e;</searchID>"
        "</FCRecognitionSearchDescription>",
    };
    for (const char* text : texts) {
        corvane::test::LogCapture log;
        const Featrix::FCRecognitionSearchDescriptionXML face(text);
        EXPECT_TRUE(face.strSearchID.empty()) << text;
        EXPECT_EQ(face.iMaxResults, 50) << text;
        EXPECT_TRUE(log.Contains("Featrix")) << text << "\n" << log.Text();
    }
    const Featrix::HumanMode mode("<HumanMode><gender>male</gender>");
    EXPECT_TRUE(mode.strGender.empty());
    const Featrix::FCMode broken("<FCMode><similarity>high</similarity></FCMode>");
    EXPECT_EQ(broken.iSimilarity, 0) << "no number keeps the default";
}

}  // namespace picture_search_descriptions_test
