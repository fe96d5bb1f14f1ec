// The request records a picture search hands the libraries, and the result
// windows and page numbers of its paging.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureRequests.h"

#include <gtest/gtest.h>

#include <cstring>

#include "CorvaGUIToolkit/TextConvert.h"

namespace Corvane {
namespace smart_picture_requests_test {

using namespace SmartPictureRequests;

ConditionValues SomeConditions()
{
    ConditionValues values;
    values.strSearchId = "search-1";
    values.start = QDateTime(QDate(2026, 3, 1), QTime(8, 0, 0));
    values.end = QDateTime(QDate(2026, 3, 1), QTime(9, 30, 0));
    values.vecChannels = {3, 1, 7};
    values.iCurrentChannel = 3;
    values.strSimilarity = "80";
    return values;
}

TEST(SmartPictureRequestsTest, DescriptionsCarryTimesChannelsInOrderAndTheirForm)
{
    const ConditionValues values = SomeConditions();
    const auto byPicture = MakeFaceByPicture(values, "model-a");
    EXPECT_EQ("search-1", byPicture.strSearchID);
    EXPECT_EQ("2026-03-01T08:00:00", byPicture.strStartTime);
    EXPECT_EQ("2026-03-01T09:30:00", byPicture.strEndTime);
    ASSERT_EQ(3u, byPicture.vecChannel.size());
    EXPECT_EQ(3, byPicture.vecChannel[0].iChannelID);
    EXPECT_EQ(1, byPicture.vecChannel[1].iChannelID);
    EXPECT_EQ(7, byPicture.vecChannel[2].iChannelID);
    ASSERT_EQ(1u, byPicture.vecFCMode.size());
    EXPECT_EQ(80, byPicture.vecFCMode[0].iSimilarity);
    EXPECT_EQ("model-a", byPicture.vecFCMode[0].strModelData);
    EXPECT_TRUE(byPicture.bByPicture);
    EXPECT_FALSE(byPicture.bFaceLibrary);

    ConditionValues eventValues = values;
    eventValues.strEventType = "faceContrast";
    const auto event = MakeFaceEvent(eventValues);
    EXPECT_EQ("faceContrast", event.strEventType);
    EXPECT_TRUE(event.vecFCMode.empty());
    EXPECT_FALSE(event.bByPicture);
    EXPECT_FALSE(event.bFaceLibrary);

    const auto library = MakeFaceLibrary(values);
    EXPECT_TRUE(library.bFaceLibrary);
    EXPECT_FALSE(library.bByPicture);
    EXPECT_TRUE(library.vecPictureInfo.empty());

    const auto capture = MakeCaptureDescription(values);
    EXPECT_EQ((std::vector<std::string>{"3", "1", "7"}), capture.vecChannels);
    EXPECT_EQ("2026-03-01T08:00:00", capture.strStartTime);
}

TEST(SmartPictureRequestsTest, SimilarityWithoutANumberIsZero)
{
    const struct
    {
        const char* text;
        int expected;
    } cases[] = {{"75", 75}, {"", 0}, {"abc", 0}, {"7x", 0}, {"010", 10}};
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Similarity(QString::fromLatin1(c.text))) << c.text;
}

TEST(SmartPictureRequestsTest, ResultsToShowBoxHiddenEmptyOrFilled)
{
    const int faceDefault = Featrix::FCRecognitionSearchDescriptionXML(std::string()).iResultsToShow;
    const int humanDefault = Featrix::HumanRecognitionSearchDescriptionXML(std::string()).iResultsToShow;
    const int jsonDefault = Featrix::CaptureSearchDescription(std::string()).iResultsToShow;
    const struct
    {
        const char* shows;
        bool visible;
        const char* text;
        int face, human, json;
    } cases[] = {
        {"a hidden box sets nothing", false, "30", faceDefault, humanDefault, jsonDefault},
        {"an empty box: constructor values, -1 in the JSON request", true, "", faceDefault, humanDefault, -1},
        {"a number goes into every description", true, "30", 30, 30, 30},
    };
    for (const auto& c : cases) {
        ConditionValues values = SomeConditions();
        values.bResultsToShowVisible = c.visible;
        values.strResultsToShow = QString::fromLatin1(c.text);
        EXPECT_EQ(c.face, MakeFaceEvent(values).iResultsToShow) << c.shows;
        EXPECT_EQ(c.human, MakeHumanDescription(values, HumanForm::None, {}).iResultsToShow) << c.shows;
        EXPECT_EQ(c.json, MakeCaptureDescription(values).iResultsToShow) << c.shows;
    }
}

TEST(SmartPictureRequestsTest, PlateIsCutAtSixteenBytesWithoutTerminator)
{
    const struct
    {
        const char* shows;
        QString plate;
    } cases[] = {
        {"short plate, rest zero", QStringLiteral("AB123")},
        {"exactly sixteen bytes", QStringLiteral("ABCDEFGHIJKLMNOP")},
        {"seventeen bytes", QStringLiteral("ABCDEFGHIJKLMNOPQ")},
        {"wide characters counted in bytes", QString::fromUtf8("\xE4\xBA\xAC"
                                                               "A12345678901234")},
    };
    for (const auto& c : cases) {
        ConditionValues values = SomeConditions();
        values.strPlate = c.plate;
        const auto param = MakeVehicleParam(values);
        std::string encoded = CorvaGUIToolkit::ConvertFromUnicode(c.plate);
        encoded.resize(16, '\0');
        EXPECT_EQ(0, std::memcmp(encoded.data(), param.szPlate.data(), 16)) << c.shows;
        EXPECT_EQ(3, param.iChannel);
        EXPECT_EQ(-1, param.iMaxResults);
        EXPECT_EQ(-1, param.iSortType);
    }
    ConditionValues values = SomeConditions();
    values.strPlate = QStringLiteral("ABCDEFGHIJKLMNOP");
    EXPECT_EQ('P', MakeVehicleParam(values).szPlate[15]);
}

TEST(SmartPictureRequestsTest, OnlyTheFirstSelectedPictureCounts)
{
    const QMap<unsigned int, std::string> models{{4, "model-4"}, {9, "model-9"}};
    EXPECT_EQ("model-9", FirstSelectedEntry(QList<unsigned int>{9, 4}, models));
    EXPECT_EQ("", FirstSelectedEntry(QList<unsigned int>{5, 4}, models)) << "first picture without entry";
    EXPECT_EQ("", FirstSelectedEntry(QList<unsigned int>{}, models));

    Rewindcore::UploadTarget first;
    first.rect = {0.1F, 0.2F, 0.3F, 0.4F};
    first.extra[0] = 7;
    Rewindcore::UploadTarget second;
    second.rect = {0.5F, 0.5F, 0.1F, 0.1F};
    const QMap<unsigned int, Rewindcore::UploadTarget> targets{{1, first}, {2, second}};
    const unsigned char bytes[] = {1, 2, 3};
    const auto param = MakeFaceImageParam(SomeConditions(), bytes, 3,
                                          FirstSelectedEntry(QList<unsigned int>{1, 2}, targets), UploadedPicture{});
    EXPECT_EQ(first.rect, param.target.rect);
    EXPECT_EQ(7, param.target.extra[0]);
}

TEST(SmartPictureRequestsTest, DeviceSdkFaceSearchCarriesTheUploadOnlyWhenUsable)
{
    const ConditionValues values = SomeConditions();
    Rewindcore::UploadTarget target;
    target.rect = {0.25F, 0.5F, 0.125F, 0.25F};
    const unsigned char bytes[] = {9, 8};

    const auto plain = MakeFaceImageParam(values, bytes, 2, target, UploadedPicture{false, 42});
    EXPECT_EQ(3, plain.iChannel);
    EXPECT_EQ(values.start.toSecsSinceEpoch(), plain.tmBegin);
    EXPECT_EQ(values.end.toSecsSinceEpoch(), plain.tmEnd);
    EXPECT_EQ(0, plain.iReserved);
    EXPECT_EQ(-1, plain.iMaxResults);
    EXPECT_EQ(-1, plain.iSortType);
    EXPECT_EQ(bytes, plain.pPicture);
    EXPECT_EQ(2u, plain.uPictureLength);
    EXPECT_EQ(80, plain.iSimilarity);
    EXPECT_EQ(0, plain.iUploadPictureId);
    EXPECT_EQ(0, plain.iUseUploadPicture);
    EXPECT_EQ(Rewindcore::PictureRect(), plain.uploadRect);

    const auto uploaded = MakeFaceImageParam(values, bytes, 2, target, UploadedPicture{true, 42});
    EXPECT_EQ(42, uploaded.iUploadPictureId);
    EXPECT_EQ(1, uploaded.iUseUploadPicture);
    EXPECT_EQ(target.rect, uploaded.uploadRect);
}

TEST(SmartPictureRequestsTest, HumanFormsAndEventKeyword)
{
    ConditionValues values = SomeConditions();
    values.strEventType = "humanRecognition";
    values.bFalseAlarm = true;
    values.human = {"young", "male", "red", "yes", "no", "no"};

    const auto none = MakeHumanDescription(values, HumanForm::None, "model");
    EXPECT_TRUE(none.vecHumanMode.empty());
    EXPECT_EQ("", none.strEventType) << "hidden event box";
    EXPECT_TRUE(none.bFalseAlarm);
    ASSERT_EQ(3u, none.vecHumanChannel.size());
    EXPECT_EQ(7, none.vecHumanChannel[2].iChannelID);

    const auto attributes = MakeHumanDescription(values, HumanForm::Attributes, "model");
    ASSERT_EQ(1u, attributes.vecHumanMode.size());
    EXPECT_EQ("young", attributes.vecHumanMode[0].strAgeGroup);
    EXPECT_EQ("red", attributes.vecHumanMode[0].strJacketColor);
    EXPECT_EQ("no", attributes.vecHumanMode[0].strRide);
    EXPECT_EQ("", attributes.vecHumanMode[0].strModelData);
    EXPECT_EQ("humanRecognition", attributes.strEventType) << "the attribute form always sends it";

    values.bEventTypeVisible = true;
    const auto byPicture = MakeHumanDescription(values, HumanForm::ByPicture, "model");
    ASSERT_EQ(1u, byPicture.vecHumanMode.size());
    EXPECT_EQ(80, byPicture.vecHumanMode[0].iSimilarity);
    EXPECT_EQ("model", byPicture.vecHumanMode[0].strModelData);
    EXPECT_EQ("", byPicture.vecHumanMode[0].strAgeGroup);
    EXPECT_EQ("humanRecognition", byPicture.strEventType);
}

TEST(SmartPictureRequestsTest, FaceLibraryPersonNeverOutsideTheRecords)
{
    std::vector<Rewindcore::FaceLibImageInfo> records(2);
    records[0].fields[0] = "lib-1";
    records[0].fields[10] = "person-1";
    records[1].fields[0] = "lib-2";
    records[1].fields[10] = "person-2";
    auto description = MakeFaceLibrary(SomeConditions());

    for (const int outside : {-1, 0, 3})
        EXPECT_FALSE(SetFaceLibraryPerson(description, records, outside)) << outside;
    EXPECT_TRUE(description.vecPictureInfo.empty());

    ASSERT_TRUE(SetFaceLibraryPerson(description, records, 2));
    ASSERT_TRUE(SetFaceLibraryPerson(description, records, 2)) << "again at the next page";
    ASSERT_EQ(1u, description.vecPictureInfo.size());
    EXPECT_EQ("lib-2", description.vecPictureInfo[0].strFDID);
    EXPECT_EQ("person-2", description.vecPictureInfo[0].strPID);
}

TEST(SmartPictureRequestsTest, FaceLibraryConditionAsksFiftyFromTheStart)
{
    ConditionValues values = SomeConditions();
    values.strName = QString::fromUtf8("Zo\xC3\xAB");
    const auto condition = MakeFaceDataSearchCond(values);
    EXPECT_EQ(0, condition.iSearchResultPosition);
    EXPECT_EQ(50, condition.iMaxResults);
    EXPECT_EQ("Zo\xC3\xAB", condition.strName);
}

TEST(SmartPictureRequestsTest, SdkRecordsOfAllCapturesAndBehaviour)
{
    ConditionValues values = SomeConditions();
    const auto feature = MakeFaceFeatureParam(values);
    EXPECT_EQ(3, feature.iChannel);
    EXPECT_EQ(values.end.toSecsSinceEpoch(), feature.tmEnd);

    values.bFalseAlarm = true;
    const auto behavior = MakeBehaviorParam(values);
    EXPECT_EQ(1, behavior.iFalseAlarm);
    EXPECT_EQ(0, behavior.iEventType);
    EXPECT_EQ(-1, behavior.iMaxResults);
    values.bFalseAlarm = false;
    EXPECT_EQ(0, MakeBehaviorParam(values).iFalseAlarm);
}

TEST(SmartPictureRequestsTest, RequestWindowsOfPagesAndNeighbours)
{
    const struct
    {
        const char* shows;
        int faceType;
        bool fromZero;
        int page;
        ResultWindow expected;
    } cases[] = {
        {"page 1: two pages", 0, false, 1, {0, 50}},
        {"page 2", 0, false, 2, {0, 75}},
        {"page 4: pages 3 to 5", 0, false, 4, {50, 75}},
        {"comparison counting from 1, page 1", 2, false, 1, {1, 50}},
        {"stranger counting from 1, page 4", 4, false, 4, {51, 75}},
        {"comparison on a device counting from 0", 2, true, 4, {50, 75}},
        {"all captures never shifted", 1, false, 4, {50, 75}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, PageSearchWindow(c.page, PositionsFromOne(c.faceType, c.fromZero))) << c.shows;

    EXPECT_EQ((ResultWindow{50, 25}), NeighbourWindow(3, false));
    EXPECT_EQ((ResultWindow{51, 25}), NeighbourWindow(3, true));

    Featrix::HumanRecognitionSearchDescriptionXML description{std::string()};
    ApplyWindow(description, {75, 25});
    EXPECT_EQ(75, description.iSearchResultPosition);
    EXPECT_EQ(25, description.iMaxResults);
}

TEST(SmartPictureRequestsTest, PagesAndResultNumbers)
{
    const struct
    {
        unsigned int total;
        int pages;
    } counts[] = {{0, 0}, {1, 1}, {25, 1}, {26, 2}, {50, 2}, {51, 3}, {4294967295u, 171798692}};
    for (const auto& c : counts)
        EXPECT_EQ(c.pages, PageCount(c.total)) << c.total;

    EXPECT_EQ((FetchRange{51, 75}), PageFetchRange(3, false));
    EXPECT_EQ((FetchRange{1, 25}), PageFetchRange(1, false));
    EXPECT_EQ((FetchRange{1, 25}), PageFetchRange(1, true));
    const FetchRange multiThree = PageFetchRange(3, true);
    EXPECT_EQ((FetchRange{26, 50}), multiThree);
    EXPECT_EQ((FetchRange{1, 25}), PreviousNeighbour(multiThree));
    EXPECT_EQ((FetchRange{51, 75}), NextNeighbour(multiThree));
}

}  // namespace smart_picture_requests_test
}  // namespace Corvane
