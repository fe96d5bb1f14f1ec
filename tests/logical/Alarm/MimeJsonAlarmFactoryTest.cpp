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

}  // namespace mime_json_alarm_factory_test
}  // namespace corvane::test
