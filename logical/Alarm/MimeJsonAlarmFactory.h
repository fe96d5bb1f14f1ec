#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/PublicInterface/AlarmPictureRect.h"

namespace corvane {

// Event kind of a device's JSON event document; 0 when nothing is recognised.
enum JSON_ALARM_TYPE : std::int32_t
{
    JSON_ALARM_NONE = 0,
    JSON_ALARM_OBJECT_SNAP = 1,
    JSON_ALARM_PERSON_DENSITY = 2,
    JSON_ALARM_STAND_UP = 3,
    JSON_ALARM_PEOPLE_COUNT = 4,
    JSON_ALARM_SAFETY_HELMET = 5,
};

// One part of a multipart message: the text after the "/" of its content type,
// and its body, copied by length (it may hold 0 bytes).
struct MimePart
{
    std::string type;
    std::string body;
    std::size_t consumed = 0;  // offset of the next delimiter from the data start
};

// What one multipart alarm message carries: the first JSON part, its kind and
// the first JPEG picture (empty when there is none).
struct MimeAlarmInfo
{
    std::string json;
    std::string picture;
    JSON_ALARM_TYPE kind = JSON_ALARM_NONE;
};

// First match of the 0-terminated pattern in a byte range that may hold 0 bytes.
const char* memstr(const char* data, std::ptrdiff_t length, const char* pattern);

// The text between "boundary=" and the next CR LF of the message, quotes and
// parameters included; none when either is missing.
std::optional<std::string> get_boundary(const char* message, std::size_t length);

// Reads the part that begins at the first delimiter ("--" + boundary) of the
// range; returns the address of the next delimiter, or null when the part
// cannot be read whole inside the range.
const char* mutipart_form_data(const char* data, const std::string& boundary, std::ptrdiff_t length, MimePart& part);

// The whole multipart layer of one message; false (logged) without a JSON part.
bool ParseMimeAlarmInfo(const char* message, std::uint32_t length, MimeAlarmInfo& info);

// Kind of a JSON event document; 0 for text that is not a document.
JSON_ALARM_TYPE ParseAlarmTypeFromJson(const char* json);

// Command 0x4993: a device's multipart message with a JSON event document and
// an optional JPEG picture becomes a capture alarm (100104) whose record lists
// the faces, bodies, riders and vehicles of the document, or a person-density,
// stand-up, people-counting or safety-helmet alarm.
class CMimeJsonAlarmFactory final : public CBaseAlarmFactory
{
public:
    // A longer message is dropped (logged): its picture could not be kept in
    // the picture ring anyway.
    static constexpr std::uint32_t kMaxMessageBytes = 0xC00000 + 0x100000;

    // The private copy of one message; std::string keeps it 0-terminated.
    struct RawMimeJsonAlarm
    {
        std::int32_t command = 0;
        NVX_ALARMER alarmer{};
        std::string message;
    };
    using CMimeJsonAlarmTask = CAlarmFactoryTask<RawMimeJsonAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawMimeJsonAlarm& raw);
};

// What a capture document says of one target, as the codes of
// IntelAlarmInfoStruct (0 where it says nothing). Keys of "TargetInfo":
//   faces and bodies: "age" (years), "gender" ("male", "female"), "glass"
//   ("yes", "no"), "ageGroup" ("infant", "kid", "child", "teenager", "young",
//   "prime", "middle", "middleAged", "old");
//   bodies and riders: "jacketColor", "trousersColor" (colour keywords),
//   "jacketType" ("shortSleeve", "longSleeve"), "trousersType" ("shortPants",
//   "longPants", "skirt"), "hairStyle" ("short", "long"), "hat", "mask",
//   "bag" (backpack), "things" (carries things), "ethnic" ("no", "yes");
//   riders ("recognition": "nonMotor"): "wheels" (2 or 3), "extraPassenger"
//   ("no", "yes");
//   vehicles: "vehicleType" (the keywords of the vehicle search: "largeBus",
//   "truck", "vehicle", "van", "buggy", "pedestrian", "twoWheelVehicle",
//   "threeWheelVehicle", "SUVMPV", "mediumBus", "motorVehicle",
//   "nonmotorVehicle", "smallCar", "miniCar", "pickupTruck"), "color",
//   "brand" and "subBrand" (codes), "plateNo" (UTF-8), "PlateRegion" (points
//   as "Region", the plate in the picture).
// Colour keywords: "white", "silver", "gray", "black", "red", "deepBlue",
// "blue", "yellow", "green", "brown", "pink", "purple", "deepGray", "cyan",
// "orange", "mixture".
struct ObjectSnapAttributes
{
    std::int32_t age = 0;
    std::int32_t gender = 0;
    std::int32_t glasses = 0;
    std::int32_t ageGroup = 0;
    std::int32_t topsColor = 0;
    std::int32_t topsType = 0;
    std::int32_t bottomsColor = 0;
    std::int32_t bottomsType = 0;
    std::int32_t hair = 0;
    std::int32_t hat = 0;
    std::int32_t mask = 0;
    std::int32_t backpack = 0;
    std::int32_t carry = 0;
    std::int32_t nation = 0;
    std::int32_t passenger = 0;
    std::int32_t vehicleType = 0;
    std::int32_t vehicleColor = 0;
    std::int32_t brand = 0;
    std::int32_t subBrand = 0;
    std::string plateNo;
    AlarmPictureRect plateRect;
};

// One target of a capture document. Object types: 1 body, 2 face, 3 vehicle,
// 4 and 5 riders of two- and three-wheeled non-motor vehicles, 0 any other.
struct OBJECT_SNAP_TARGET_INFO
{
    std::int32_t objectType = 0;
    std::string targetID;
    AlarmPictureRect targetRect;
    AlarmPictureRect faceRect;  // all 0 without face
    bool hasFace = false;
    ObjectSnapAttributes attributes;
    ObjectSnapAttributes faceAttributes;  // of the attached face
};

struct OBJECT_SNAP_ALARM_INFO
{
    std::int32_t channel = -1;
    std::vector<std::uint32_t> associatedChannels;
    // Faces attach to the targets of their "targetID"; a face that matches
    // none follows the other targets as a target of its own.
    std::vector<OBJECT_SNAP_TARGET_INFO> targets;
    std::string imageURL;
};

struct PERSON_DENSITY_ALARM_INFO
{
    std::int32_t channel = -1;
    std::vector<std::int32_t> peopleCounts;
    std::vector<std::int32_t> densityLevels;
    std::vector<std::string> customNames;
    std::string imageURL;
};

struct STAND_UP_ALARM_INFO
{
    std::int32_t channel = -1;
    std::vector<std::int32_t> stoodUpCounts;
    std::string imageURL;
};

struct PEOPLE_COUNT_ALARM_INFO
{
    std::int32_t channel = -1;
    std::vector<std::int32_t> peopleCounts;
    std::string imageURL;
};

struct SAFETY_HELMET_ALARM_INFO
{
    std::int32_t channel = -1;
    std::string imageURL;
};

// Each reads the 0-terminated document afresh; a document of another shape
// is logged and gives what was read before the fault.
OBJECT_SNAP_ALARM_INFO ParseHumanSnapFromJson(const char* json);
PERSON_DENSITY_ALARM_INFO ParsePersonDensityFromJson(const char* json);
STAND_UP_ALARM_INFO ParseStandUpFromJson(const char* json);
PEOPLE_COUNT_ALARM_INFO ParsePeopleCountFromJson(const char* json);
SAFETY_HELMET_ALARM_INFO ParseSafetyHelmetFromJson(const char* json);

}  // namespace corvane
