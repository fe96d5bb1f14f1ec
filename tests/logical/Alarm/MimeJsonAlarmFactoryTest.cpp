#include "logical/Alarm/MimeJsonAlarmFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Alarm/JpegPicture.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace mime_json_alarm_factory_test {

const std::string kHumanJson = R"({"channel":1,"Target":[{"TargetInfo":{"recognition":"human"}}]})";
const std::string kHelmetJson = R"({"Target":[{"TargetInfo":{"recognition":"safetyHelmet"}}]})";
const std::string kHeader = "Content-Type: multipart/form-data; boundary=MIME_boundary\r\n\r\n";
const std::string kClosing = "--MIME_boundary--\r\n";

std::string Part(const std::string& contentType, const std::string& body)
{
    return "--MIME_boundary\r\nContent-Type: " + contentType + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body + "\r\n";
}

std::string JsonPart(const std::string& json = kHumanJson)
{
    return Part("application/json", json);
}

// A picture with 0 bytes inside, which must be copied by length.
std::string PictureWithZeros()
{
    return JpegPicture() + std::string("\0\0tail", 6);
}

// Parses from a heap block of exactly the message's bytes, so that any read
// past the end is caught by the address sanitizer.
bool Parse(const std::string& message, MimeAlarmInfo& info)
{
    const std::vector<char> bytes(message.begin(), message.end());
    return ParseMimeAlarmInfo(bytes.data(), static_cast<std::uint32_t>(bytes.size()), info);
}

TEST(MimeJsonAlarmFactoryTest, AWellFormedMessageGivesItsFirstJsonAndFirstPicture)
{
    const std::string picture = PictureWithZeros();
    struct Case
    {
        const char* name;
        std::string message;
        std::string json;
        std::string picture;
        JSON_ALARM_TYPE kind;
    };
    const std::vector<Case> cases = {
        {"json only", kHeader + JsonPart() + kClosing, kHumanJson, "", JSON_ALARM_OBJECT_SNAP},
        {"json then picture", kHeader + JsonPart() + Part("image/jpeg", picture) + kClosing, kHumanJson, picture,
         JSON_ALARM_OBJECT_SNAP},
        {"picture then json", kHeader + Part("image/jpeg", picture) + JsonPart(kHelmetJson) + kClosing, kHelmetJson,
         picture, JSON_ALARM_SAFETY_HELMET},
        {"second json ignored", kHeader + JsonPart(kHelmetJson) + JsonPart() + kClosing, kHelmetJson, "",
         JSON_ALARM_SAFETY_HELMET},
        {"other types skipped", kHeader + Part("text/plain", "note") + JsonPart() + kClosing, kHumanJson, "",
         JSON_ALARM_OBJECT_SNAP},
        {"line ends at body start skipped",
         kHeader + "--MIME_boundary\r\nContent-Type: application/json\r\n\r\n\n\r\n" + kHumanJson + "\r\n" + kClosing,
         kHumanJson, "", JSON_ALARM_OBJECT_SNAP},
        {"unknown kind still a json part", kHeader + JsonPart(R"({"Target":[]})") + kClosing, R"({"Target":[]})", "",
         JSON_ALARM_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MimeAlarmInfo info;
        ASSERT_TRUE(Parse(c.message, info));
        EXPECT_EQ(info.json, c.json);
        EXPECT_EQ(info.picture, c.picture);
        EXPECT_EQ(info.kind, c.kind);
    }
}

TEST(MimeJsonAlarmFactoryTest, AMalformedMessageIsLoggedAndDropped)
{
    struct Case
    {
        const char* name;
        std::string message;
        std::string logged;
    };
    const std::string jpeg = Part("image/jpeg", JpegPicture());
    const std::vector<Case> cases = {
        {"no boundary", "Content-Type: multipart/form-data\r\n\r\n" + JsonPart() + kClosing, ""},
        {"no line end behind the boundary", "boundary=MIME_boundary", ""},
        {"boundary in quotes",
         "Content-Type: multipart/form-data; boundary=\"MIME_boundary\"\r\n\r\n" + JsonPart() + kClosing,
         "<<MIME>> MIME_boundary parse failed: \"MIME_boundary\""},
        {"boundary with parameters",
         "Content-Type: multipart/form-data; boundary=MIME_boundary; charset=utf-8\r\n\r\n" + JsonPart() + kClosing,
         "<<MIME>> MIME_boundary parse failed: MIME_boundary; charset=utf-8"},
        {"other boundary",
         "boundary=other\r\n\r\n--other\r\nContent-Type: application/json\r\n\r\n" + kHumanJson + "\r\n--other--\r\n",
         "<<MIME>> MIME_boundary parse failed: other"},
        {"json type with a parameter", kHeader + Part("application/json; charset=utf-8", kHumanJson) + kClosing, ""},
        {"no json part", kHeader + jpeg + kClosing, ""},
        {"second picture ends the loop", kHeader + jpeg + jpeg + JsonPart() + kClosing, ""},
        {"empty body ends the loop", kHeader + Part("text/plain", "") + JsonPart() + kClosing, ""},
        {"no delimiter behind the json part", kHeader + JsonPart(), ""},
        {"no blank line", kHeader + "--MIME_boundary\r\nContent-Type: application/json\r\n" + kHumanJson, ""},
        {"no content type in the part header",
         kHeader + "--MIME_boundary\r\nX: 1\r\n\r\n{\"a\":\"b/c\"}\r\n" + JsonPart() + kClosing, ""},
        {"line feeds only",
         "boundary=MIME_boundary\r\n\n--MIME_boundary\nContent-Type: application/json\n\n" + kHumanJson +
             "\n--MIME_boundary--\n",
         ""},
        {"text stops at a 0 byte before the boundary",
         std::string("Content-Type: x\0boundary=MIME_boundary\r\n", 40) + JsonPart() + kClosing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        MimeAlarmInfo info;
        info.picture = "stale";
        EXPECT_FALSE(Parse(c.message, info));
        EXPECT_TRUE(info.json.empty());
        EXPECT_TRUE(info.picture.empty());
        EXPECT_TRUE(log.Contains("<<MIME>> mime Json parse failed")) << log.Text();
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        }
    }
}

TEST(MimeJsonAlarmFactoryTest, EveryCutOfAMessageIsReadOnlyWithinItsBytes)
{
    const std::string message = kHeader + Part("image/jpeg", PictureWithZeros()) + JsonPart() + kClosing;
    // The JSON part is readable once the delimiter behind it has arrived whole.
    const std::size_t readableFrom = message.size() - kClosing.size() + std::string("--MIME_boundary").size();
    for (std::size_t length = 0; length <= message.size(); ++length) {
        SCOPED_TRACE(length);
        MimeAlarmInfo info;
        EXPECT_EQ(Parse(message.substr(0, length), info), length >= readableFrom);
    }
}

TEST(MimeJsonAlarmFactoryTest, APartIsCutAtTheNextDelimiter)
{
    const std::string data = "preamble" + Part("application/json; charset=utf-8", "{}") + kClosing;
    MimePart part;
    const char* next = mutipart_form_data(data.data(), "MIME_boundary", static_cast<std::ptrdiff_t>(data.size()), part);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(part.type, "json; charset=utf-8");
    EXPECT_EQ(part.body, "{}");
    EXPECT_EQ(next, data.data() + part.consumed);
    EXPECT_EQ(std::string(next), kClosing);

    // The closing delimiter is not a part: nothing follows it.
    EXPECT_EQ(mutipart_form_data(next, "MIME_boundary", static_cast<std::ptrdiff_t>(kClosing.size()), part), nullptr);
    EXPECT_TRUE(part.type.empty());
    EXPECT_TRUE(part.body.empty());
    EXPECT_EQ(mutipart_form_data(nullptr, "MIME_boundary", 10, part), nullptr);
    EXPECT_EQ(mutipart_form_data(data.data(), "", static_cast<std::ptrdiff_t>(data.size()), part), nullptr);
}

TEST(MimeJsonAlarmFactoryTest, ThePatternIsFoundInBytesWithZeros)
{
    const std::string data("ab\0cd--MIME", 11);
    const char* repeated = "xyxy";
    struct Case
    {
        const char* name;
        const char* data;
        std::ptrdiff_t length;
        const char* pattern;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"behind a 0 byte", data.data(), 11, "cd", data.data() + 3},
        {"ending at the end", data.data(), 11, "MIME", data.data() + 7},
        {"beyond the length", data.data(), 10, "MIME", nullptr},
        {"first of two", repeated, 4, "xy", repeated},
        {"null data", nullptr, 4, "a", nullptr},
        {"no length", data.data(), 0, "a", nullptr},
        {"empty pattern", data.data(), 11, "", nullptr},
        {"null pattern", data.data(), 11, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(memstr(c.data, c.length, c.pattern), c.expected);
    }
}

TEST(MimeJsonAlarmFactoryTest, TheBoundaryIsTheWholeRestOfItsLine)
{
    struct Case
    {
        std::string message;
        std::optional<std::string> boundary;
    };
    const std::vector<Case> cases = {
        {"a; boundary=MIME_boundary\r\nrest", std::string("MIME_boundary")},
        {"boundary=\"q\"; x=1\r\n", std::string("\"q\"; x=1")},
        {"boundary=\r\n", std::string()},
        {"boundary=MIME_boundary\n", std::nullopt},
        {"no key\r\n", std::nullopt},
        {std::string("x\0boundary=a\r\n", 14), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::vector<char> bytes(c.message.begin(), c.message.end());
        EXPECT_EQ(get_boundary(bytes.data(), bytes.size()), c.boundary);
    }
}

TEST(MimeJsonAlarmFactoryTest, TheKindComesFromTheFirstTargetThatNamesOne)
{
    struct Case
    {
        const char* targets;
        JSON_ALARM_TYPE kind;
    };
    const std::vector<Case> cases = {
        {R"([{"TargetInfo":{"recognition":"human"}}])", JSON_ALARM_OBJECT_SNAP},
        {R"([{"TargetInfo":{"recognition":"vehicle"}}])", JSON_ALARM_OBJECT_SNAP},
        {R"([{"TargetInfo":{"recognition":"face"}}])", JSON_ALARM_OBJECT_SNAP},
        {R"([{"TargetInfo":{"recognition":"safetyHelmet","studentsStoodUp_number":1}}])", JSON_ALARM_SAFETY_HELMET},
        {R"([{"TargetInfo":{"recognition":"human","dataSource":"timing"}},
             {"TargetInfo":{"recognition":"face"}}])",
         JSON_ALARM_NONE},
        {R"([{"TargetInfo":{"dataSource":"realtime"}}])", JSON_ALARM_PERSON_DENSITY},
        {R"([{"TargetInfo":{"recognition":"human","framesPeopleCounting_number":3}}])", JSON_ALARM_PEOPLE_COUNT},
        {R"([{"TargetInfo":{"recognition":"personDensityDetection"}}])", JSON_ALARM_PERSON_DENSITY},
        {R"([{"TargetInfo":{"framesPeopleCounting_number":3,"studentsStoodUp_number":2}}])", JSON_ALARM_STAND_UP},
        {R"([{"TargetInfo":{"recognition":"cat"}},{"TargetInfo":{"recognition":"face"}}])", JSON_ALARM_OBJECT_SNAP},
        {R"([{"TargetInfo":{"recognition":"nonMotor","wheels":3}}])", JSON_ALARM_OBJECT_SNAP},
        {R"([{"TargetInfo":{"recognition":7}}])", JSON_ALARM_NONE},
        {R"([])", JSON_ALARM_NONE},
        {R"({"TargetInfo":{"recognition":"human"}})", JSON_ALARM_NONE},
    };
    for (const Case& c : cases) {
        const std::string json = std::string(R"({"channel":2,"Target":)") + c.targets + "}";
        SCOPED_TRACE(json);
        EXPECT_EQ(ParseAlarmTypeFromJson(json.c_str()), c.kind);
    }
}

TEST(MimeJsonAlarmFactoryTest, ADocumentOfAnotherShapeHasNoKind)
{
    struct Case
    {
        const char* json;
        bool logged;
    };
    const std::vector<Case> cases = {
        {"not json", false},         {"", false},
        {R"({"Target":[5]})", true}, {R"({"Target":[{"TargetInfo":"human"}]})", true},
        {R"(["Target"])", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        LogCapture log;
        EXPECT_EQ(ParseAlarmTypeFromJson(c.json), JSON_ALARM_NONE);
        EXPECT_EQ(log.Contains("<<json>> ParseAlarmTypeFromJson"), c.logged) << log.Text();
    }
    EXPECT_EQ(ParseAlarmTypeFromJson(nullptr), JSON_ALARM_NONE);
}

TEST(MimeJsonAlarmFactoryTest, ADocumentNestedTooDeepIsLoggedNotThrown)
{
    const std::string deep = R"({"Target":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
    LogCapture log;
    EXPECT_EQ(ParseAlarmTypeFromJson(deep.c_str()), JSON_ALARM_NONE);
    EXPECT_TRUE(log.Contains("<<json>> ParseAlarmTypeFromJson")) << log.Text();
    EXPECT_TRUE(ParseHumanSnapFromJson(deep.c_str()).targets.empty());
    EXPECT_TRUE(ParsePeopleCountFromJson(deep.c_str()).peopleCounts.empty());
}

std::string Points(const std::vector<std::pair<double, double>>& points)
{
    std::string text = "[";
    for (const auto& [x, y] : points)
        text += (text.size() > 1 ? "," : "") + std::string(R"({"x":)") + std::to_string(x) + R"(,"y":)" +
                std::to_string(y) + "}";
    return text + "]";
}

// A capture document of the targets, each a "TargetInfo" object's text.
std::string Capture(const std::vector<std::string>& infos, const std::string& top = R"("channel":3)")
{
    std::string text = "{" + top + R"(,"Target":[)";
    for (std::size_t i = 0; i < infos.size(); ++i)
        text += (i ? "," : "") + std::string(R"({"TargetInfo":{)") + infos[i] + "}}";
    return text + "]}";
}

std::string Human(const std::string& more = "")
{
    return R"("recognition":"human","Region":)" + Points({{0.1, 0.2}, {0.3, 0.2}, {0.3, 0.8}, {0.1, 0.8}}) + more;
}

std::string Face(const std::string& more = "")
{
    return R"("recognition":"face","Region":)" + Points({{0.15, 0.2}, {0.25, 0.2}, {0.25, 0.3}, {0.15, 0.3}}) + more;
}

void ExpectRect(const AlarmPictureRect& rect, float x, float y, float width, float height)
{
    EXPECT_NEAR(rect.fLeft, x, 1e-6);
    EXPECT_NEAR(rect.fTop, y, 1e-6);
    EXPECT_NEAR(rect.fWidth, width, 1e-6);
    EXPECT_NEAR(rect.fHeight, height, 1e-6);
}

TEST(MimeJsonAlarmFactoryTest, ARegionGivesTheRectangleOfItsFirstFourPoints)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<double, double>> points;
        float x, y, width, height;
    };
    const std::vector<Case> cases = {
        {"four corners", {{0.1, 0.2}, {0.5, 0.2}, {0.5, 0.9}, {0.1, 0.9}}, 0.1f, 0.2f, 0.4f, 0.7f},
        {"two points: the others are (0, 0)", {{0.1, 0.2}, {0.5, 0.6}}, 0.0f, 0.0f, 0.4f, 0.4f},
        {"past the right edge", {{0.2, 0.1}, {1.5, 0.1}, {1.5, 0.5}, {0.2, 0.5}}, 0.2f, 0.1f, 1.0f, 0.4f},
        {"left of the picture", {{-0.3, 0.1}, {0.2, 0.1}, {0.2, 0.5}, {-0.3, 0.5}}, 0.0f, 0.1f, 0.5f, 0.4f},
        {"three points on one line: no width",
         {{0.4, 0.1}, {0.4, 0.3}, {0.4, 0.6}, {0.9, 0.6}},
         0.4f,
         0.1f,
         0.0f,
         0.5f},
        {"a fifth point is not read",
         {{0.1, 0.1}, {0.2, 0.1}, {0.2, 0.2}, {0.1, 0.2}, {0.9, 0.9}},
         0.1f,
         0.1f,
         0.1f,
         0.1f},
        {"no points", {}, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string json = Capture({R"("recognition":"human","Region":)" + Points(c.points)});
        const OBJECT_SNAP_ALARM_INFO parsed = ParseHumanSnapFromJson(json.c_str());
        ASSERT_EQ(parsed.targets.size(), 1u);
        EXPECT_EQ(parsed.channel, 3);
        ExpectRect(parsed.targets[0].targetRect, c.x, c.y, c.width, c.height);
    }
}

TEST(MimeJsonAlarmFactoryTest, FacesAttachToEveryTargetOfTheirID)
{
    struct Expected
    {
        std::int32_t objectType;
        std::string targetID;
        bool hasFace;
    };
    struct Case
    {
        const char* name;
        std::vector<std::string> infos;
        std::vector<Expected> targets;
    };
    const std::vector<Case> cases = {
        {"a face on its body", {Face(R"(,"targetID":"7")"), Human(R"(,"targetID":"7")")}, {{1, "7", true}}},
        {"a face of no target stands alone",
         {Human(R"(,"targetID":"1")"), Face(R"(,"targetID":"9")")},
         {{1, "1", false}, {2, "9", false}}},
        {"a face without ID goes with every target without ID",
         {Human(), R"("recognition":"vehicle","Region":)" + Points({{0, 0}, {0.5, 0}, {0.5, 0.5}}), Face(),
          Human(R"(,"targetID":"2")")},
         {{1, "", true}, {3, "", true}, {1, "2", false}}},
        {"riders and other targets keep their order",
         {R"("recognition":"nonMotor","wheels":3)", R"("recognition":"nonMotor")", R"("recognition":"cat")"},
         {{5, "", false}, {4, "", false}, {0, "", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string json = Capture(c.infos);
        const OBJECT_SNAP_ALARM_INFO parsed = ParseHumanSnapFromJson(json.c_str());
        ASSERT_EQ(parsed.targets.size(), c.targets.size());
        for (std::size_t i = 0; i < c.targets.size(); ++i) {
            SCOPED_TRACE(i);
            const OBJECT_SNAP_TARGET_INFO& target = parsed.targets[i];
            EXPECT_EQ(target.objectType, c.targets[i].objectType);
            EXPECT_EQ(target.targetID, c.targets[i].targetID);
            EXPECT_EQ(target.hasFace, c.targets[i].hasFace);
            if (target.hasFace)
                ExpectRect(target.faceRect, 0.15f, 0.2f, 0.1f, 0.1f);
        }
    }
}

TEST(MimeJsonAlarmFactoryTest, TargetAttributesBecomeTheRecordsCodes)
{
    const std::string json = Capture(
        {Human(R"(,"targetID":"a","gender":"female","glass":"no","ageGroup":"kid","jacketColor":"deepBlue",)"
               R"("jacketType":"longSleeve","trousersColor":"mixture","trousersType":"skirt","hairStyle":"long",)"
               R"("hat":"yes","mask":"no","bag":"yes","things":"no","ethnic":"no")"),
         Face(R"(,"targetID":"a","age":41,"gender":"male","glass":"yes")"),
         R"("recognition":"vehicle","Region":)" + Points({{0.5, 0.5}, {0.9, 0.5}, {0.9, 0.9}}) +
             R"(,"vehicleType":"SUVMPV","color":"orange","brand":1025,"subBrand":3,"plateNo":"AB123","PlateRegion":)" +
             Points({{0.6, 0.8}, {0.7, 0.8}, {0.7, 0.85}, {0.6, 0.85}}),
         R"("recognition":"nonMotor","wheels":2,"extraPassenger":"yes","gender":"robot","age":"old","hat":7)"});
    const OBJECT_SNAP_ALARM_INFO parsed = ParseHumanSnapFromJson(json.c_str());
    ASSERT_EQ(parsed.targets.size(), 3u);
    const ObjectSnapAttributes& body = parsed.targets[0].attributes;
    EXPECT_EQ(body.gender, 2);
    EXPECT_EQ(body.glasses, 2);
    EXPECT_EQ(body.ageGroup, 6);
    EXPECT_EQ(body.topsColor, 6);
    EXPECT_EQ(body.topsType, 2);
    EXPECT_EQ(body.bottomsColor, 16);
    EXPECT_EQ(body.bottomsType, 3);
    EXPECT_EQ(body.hair, 2);
    EXPECT_EQ(body.hat, 2);
    EXPECT_EQ(body.mask, 1);
    EXPECT_EQ(body.backpack, 2);
    EXPECT_EQ(body.carry, 1);
    EXPECT_EQ(body.nation, 1);
    const ObjectSnapAttributes& face = parsed.targets[0].faceAttributes;
    EXPECT_EQ(face.age, 41);
    EXPECT_EQ(face.gender, 1);
    EXPECT_EQ(face.glasses, 1);
    const ObjectSnapAttributes& vehicle = parsed.targets[1].attributes;
    EXPECT_EQ(vehicle.vehicleType, 9);
    EXPECT_EQ(vehicle.vehicleColor, 15);
    EXPECT_EQ(vehicle.brand, 1025);
    EXPECT_EQ(vehicle.subBrand, 3);
    EXPECT_EQ(vehicle.plateNo, "AB123");
    ExpectRect(vehicle.plateRect, 0.6f, 0.8f, 0.1f, 0.05f);
    const OBJECT_SNAP_TARGET_INFO& rider = parsed.targets[2];
    EXPECT_EQ(rider.objectType, 4);
    EXPECT_EQ(rider.attributes.passenger, 2);
    // Unknown keywords and values of the wrong type say nothing.
    EXPECT_EQ(rider.attributes.gender, 0);
    EXPECT_EQ(rider.attributes.age, 0);
    EXPECT_EQ(rider.attributes.hat, 0);
}

TEST(MimeJsonAlarmFactoryTest, ADocumentOfAnotherShapeGivesWhatWasReadBeforeTheFault)
{
    LogCapture log;
    const std::string badPoint = Capture({Human(R"(,"targetID":"1")"), Face(R"(,"targetID":"1")"),
                                          R"("recognition":"human","Region":[{"x":"left","y":0}])", Human()},
                                         R"("channel":4,"imageURL":"http://x/1.jpg")");
    const OBJECT_SNAP_ALARM_INFO parsed = ParseHumanSnapFromJson(badPoint.c_str());
    EXPECT_TRUE(log.Contains("ERROR Tamsik <<json>> ParseHumanSnapFromJson")) << log.Text();
    EXPECT_EQ(parsed.channel, 4);
    ASSERT_EQ(parsed.targets.size(), 1u) << "the targets before the fault";
    EXPECT_TRUE(parsed.targets[0].hasFace) << "faces are still attached";
    EXPECT_TRUE(parsed.imageURL.empty()) << "read after the targets";

    const std::string channelText = Capture({Human()}, R"("channel":"3")");
    EXPECT_EQ(ParseHumanSnapFromJson(channelText.c_str()).channel, -1);
    EXPECT_EQ(ParseHumanSnapFromJson(R"({"Target":[]})").channel, 0) << "a missing channel reads as 0";
    EXPECT_EQ(ParseSafetyHelmetFromJson(R"({"channel":[1]})").channel, -1);
    EXPECT_TRUE(log.Contains("ERROR Grell <<json>> ParseSafetyHelmetFromJson")) << log.Text();
}

TEST(MimeJsonAlarmFactoryTest, CountingDocumentsCollectEveryTargetsValues)
{
    const std::string json = R"({"channel":2,"imageURL":7,"Target":[
        {"TargetInfo":{"framesPeopleCounting_number":12,"densityLevel":"high","customName":"Hall"}},
        {"TargetInfo":{"framesPeopleCounting_number":30,"densityLevel":3,"customName":5}},
        {"TargetInfo":{"studentsStoodUp_number":4}}]})";
    const PERSON_DENSITY_ALARM_INFO density = ParsePersonDensityFromJson(json.c_str());
    EXPECT_EQ(density.channel, 2);
    EXPECT_EQ(density.peopleCounts, (std::vector<std::int32_t>{12, 30}));
    EXPECT_EQ(density.densityLevels, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(density.customNames, (std::vector<std::string>{"Hall"}));
    EXPECT_TRUE(density.imageURL.empty()) << "a URL that is no text is none";
    EXPECT_EQ(ParseStandUpFromJson(json.c_str()).stoodUpCounts, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(ParsePeopleCountFromJson(json.c_str()).peopleCounts, (std::vector<std::int32_t>{12, 30}));
}

}  // namespace mime_json_alarm_factory_test
}  // namespace corvane::test
