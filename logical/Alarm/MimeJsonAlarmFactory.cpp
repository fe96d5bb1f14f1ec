#include "logical/Alarm/MimeJsonAlarmFactory.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

#include <QByteArray>
#include <QDebug>

#include <json/json.h>

#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/Log.h"
#include "logical/Alarm/AlarmImageBufferSaver.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/AlarmTranslation.h"
#include "logical/Alarm/BehaviourIntelAlarms.h"
#include "logical/Alarm/ChannelIntelAlarm.h"
#include "logical/Alarm/FaceIntelAlarms.h"
#include "logical/Alarm/IntelAlarmFactoryFrame.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IntelAlarmInfoStruct.h"

namespace corvane {

namespace {

constexpr const char* kMimeLogger = "Tamsik";
constexpr const char* kMimeBoundary = "MIME_boundary";
constexpr const char* kMimeBlankLine = "\r\n\r\n";
// A rider of a non-motor vehicle: a capture target like a body.
constexpr const char* kMimeRiderRecognition = "nonMotor";

// The 0-terminated text at the start of a byte range, never beyond its end.
std::size_t MimeTextLength(const char* data, std::size_t length)
{
    const void* zero = std::memchr(data, '\0', length);
    return zero == nullptr ? length : static_cast<std::size_t>(static_cast<const char*>(zero) - data);
}

// Kind of one "TargetInfo"; a later rule overrides an earlier one, and a safety
// helmet or a timed report decides at once.
std::optional<JSON_ALARM_TYPE> MimeTargetKind(const Json::Value& info)
{
    const Json::Value& recognition = info["recognition"];
    JSON_ALARM_TYPE candidate = JSON_ALARM_NONE;
    if (recognition == Json::Value("human") || recognition == Json::Value("vehicle") ||
        recognition == Json::Value("face") || recognition == Json::Value(kMimeRiderRecognition))
        candidate = JSON_ALARM_OBJECT_SNAP;
    if (recognition == Json::Value("safetyHelmet"))
        return JSON_ALARM_SAFETY_HELMET;
    const Json::Value& dataSource = info["dataSource"];
    if (!dataSource.isNull()) {
        if (dataSource == Json::Value("timing"))
            return JSON_ALARM_NONE;
        candidate = JSON_ALARM_PERSON_DENSITY;
    }
    if (!info["framesPeopleCounting_number"].isNull())
        candidate = JSON_ALARM_PEOPLE_COUNT;
    if (recognition == Json::Value("personDensityDetection"))
        candidate = JSON_ALARM_PERSON_DENSITY;
    if (!info["studentsStoodUp_number"].isNull())
        candidate = JSON_ALARM_STAND_UP;
    if (candidate != JSON_ALARM_NONE)
        return candidate;
    return std::nullopt;
}

void DebugMimeMessage(const char* message, std::size_t length)
{
    qDebug().noquote() << QByteArray(message, static_cast<int>(MimeTextLength(message, length)));
}

void LogMimeParseFailure(const char* message, std::uint32_t length)
{
    DebugMimeMessage(message, length);
    FOUNDRY_LOG_ERROR(kMimeLogger, "<<MIME>> mime Json parse failed");
}

bool ParseMimeJson(const char* json, Json::Value& root)
{
    Json::Reader reader;
    return json != nullptr && reader.parse(json, root, true);
}

// The part loop: keeps the first JSON part and the first JPEG part; a second
// JPEG part ends it, as does the first part that cannot be read.
void ReadMimeParts(const char* message, std::uint32_t length, const std::string& boundary, MimeAlarmInfo& info,
                   bool& haveJson)
{
    const char* position = message;
    std::ptrdiff_t remaining = static_cast<std::ptrdiff_t>(length);
    bool havePicture = false;
    MimePart part;
    while (const char* next = mutipart_form_data(position, boundary, remaining, part)) {
        if (part.type == "json" && !haveJson) {
            info.json = part.body;
            info.kind = ParseAlarmTypeFromJson(info.json.c_str());
            haveJson = true;
        } else if (part.type == "jpeg") {
            if (havePicture)
                return;
            info.picture = part.body;
            havePicture = true;
        }
        position = next;
        remaining -= static_cast<std::ptrdiff_t>(part.consumed);
    }
}

}  // namespace

const char* memstr(const char* data, std::ptrdiff_t length, const char* pattern)
{
    if (data == nullptr || length <= 0 || pattern == nullptr || *pattern == '\0')
        return nullptr;
    const std::ptrdiff_t patternLength = static_cast<std::ptrdiff_t>(std::strlen(pattern));
    const char* end = data + length;
    const char* match = std::search(data, end, pattern, pattern + patternLength);
    return match == end ? nullptr : match;
}

std::optional<std::string> get_boundary(const char* message, std::size_t length)
{
    if (message == nullptr)
        return std::nullopt;
    // The header is text: nothing behind its first 0 byte counts.
    const std::ptrdiff_t textLength = static_cast<std::ptrdiff_t>(MimeTextLength(message, length));
    static const char kKey[] = "boundary=";
    const char* key = memstr(message, textLength, kKey);
    if (key == nullptr)
        return std::nullopt;
    const char* value = key + (sizeof(kKey) - 1);
    const char* lineEnd = memstr(value, message + textLength - value, "\r\n");
    if (lineEnd == nullptr)
        return std::nullopt;
    return std::string(value, lineEnd);
}

const char* mutipart_form_data(const char* data, const std::string& boundary, std::ptrdiff_t length, MimePart& part)
{
    part = MimePart{};
    const std::string delimiter = "--" + boundary;
    if (data == nullptr || length <= 0 || boundary.empty())
        return nullptr;
    const char* end = data + length;
    const char* start = memstr(data, length, delimiter.c_str());
    if (start == nullptr || end - start <= static_cast<std::ptrdiff_t>(delimiter.size()) + 2)
        return nullptr;
    // The two bytes behind the delimiter are its line end. The content type must
    // lie in this part's own header, so both searches stop at its blank line.
    const char* header = start + delimiter.size() + 2;
    const char* blankLine = memstr(header, end - header, kMimeBlankLine);
    if (blankLine == nullptr)
        return nullptr;
    const char* slash =
        static_cast<const char*>(std::memchr(header, '/', static_cast<std::size_t>(blankLine - header)));
    if (slash == nullptr)
        return nullptr;
    // Always found: the blank line begins with CR.
    const char* typeEnd =
        static_cast<const char*>(std::memchr(slash, '\r', static_cast<std::size_t>(blankLine - slash) + 1));
    const char* bodyRegion = blankLine + 4;
    const char* next = memstr(bodyRegion, end - bodyRegion, delimiter.c_str());
    if (next == nullptr)
        return nullptr;
    const char* body = std::find_if(bodyRegion, next, [](char byte) { return byte != '\r' && byte != '\n'; });
    // The two bytes in front of the next delimiter are its line end.
    const std::ptrdiff_t bodyLength = (next - body) - 2;
    if (bodyLength <= 0)
        return nullptr;
    part.type.assign(slash + 1, typeEnd);
    part.body.assign(body, static_cast<std::size_t>(bodyLength));
    part.consumed = static_cast<std::size_t>(next - data);
    return next;
}

bool ParseMimeAlarmInfo(const char* message, std::uint32_t length, MimeAlarmInfo& info)
{
    info = MimeAlarmInfo{};
    if (message == nullptr)
        return false;
    const std::optional<std::string> boundary = get_boundary(message, length);
    bool haveJson = false;
    if (boundary && *boundary != kMimeBoundary)
        FOUNDRY_LOG_ERROR(kMimeLogger, "<<MIME>> MIME_boundary parse failed: %s", boundary->c_str());
    else if (boundary)
        ReadMimeParts(message, length, *boundary, info, haveJson);
    if (haveJson)
        return true;
    info = MimeAlarmInfo{};
    LogMimeParseFailure(message, length);
    return false;
}

JSON_ALARM_TYPE ParseAlarmTypeFromJson(const char* json)
{
    Json::Value root;
    try {
        // The reader throws on a document nested too deep.
        if (!ParseMimeJson(json, root))
            return JSON_ALARM_NONE;
        const Json::Value& targets = root["Target"];
        if (!targets.isArray())
            return JSON_ALARM_NONE;
        for (const Json::Value& target : targets) {
            if (const std::optional<JSON_ALARM_TYPE> kind = MimeTargetKind(target["TargetInfo"]))
                return *kind;
        }
    } catch (const std::exception&) {
        FOUNDRY_LOG_ERROR(kMimeLogger, "<<json>> ParseAlarmTypeFromJson");
    }
    return JSON_ALARM_NONE;
}

namespace {

namespace mime_json {

using Target = OBJECT_SNAP_TARGET_INFO;
using FaceInfo = IntelAlarmInfoStruct::IntelAlarmFaceInfo;
using HumanInfo = IntelAlarmInfoStruct::IntelAlarmHumanInfo;
using VehicleInfo = IntelAlarmInfoStruct::IntelAlarmVehicleInfo;

constexpr const char* kGrellLogger = "Grell";
constexpr Alarm::AlarmType kSafetyHelmetAlarmType = Alarm::AlarmType(100109);
constexpr std::size_t kRegionPoints = 4;

enum ObjectType : std::int32_t
{
    kOtherObject = 0,
    kHumanObject = INTEL_OBJECT_HUMAN,
    kFaceObject = INTEL_OBJECT_FACE,
    kVehicleObject = INTEL_OBJECT_VEHICLE,
    kBicycleObject = INTEL_OBJECT_BICYCLE,
    kTricycleObject = INTEL_OBJECT_TRICYCLE,
};

// Text slots of the counting alarms' details.
constexpr std::size_t kDensityCountSlot = 249;
constexpr std::size_t kDensityLevelSlot = 250;
constexpr std::size_t kCustomNameSlot = 251;
constexpr std::size_t kPeopleCountSlot = 253;

// A device keyword and the record's code for it.
struct KeywordCode
{
    const char* keyword;
    std::int32_t code;
};

constexpr KeywordCode kGenders[] = {{"male", 1}, {"female", 2}};
constexpr KeywordCode kGlasses[] = {{"yes", 1}, {"no", 2}};
// Absent 1, present 2: hat, mask, backpack, things carried, a passenger, ethnic.
constexpr KeywordCode kNoYes[] = {{"no", 1}, {"yes", 2}};
constexpr KeywordCode kAgeGroups[] = {{"child", 1}, {"young", 2},    {"middle", 3}, {"old", 4},       {"infant", 5},
                                      {"kid", 6},   {"teenager", 7}, {"prime", 8},  {"middleAged", 9}};
constexpr KeywordCode kColors[] = {{"white", 1},     {"silver", 2},   {"gray", 3},    {"black", 4},
                                   {"red", 5},       {"deepBlue", 6}, {"blue", 7},    {"yellow", 8},
                                   {"green", 9},     {"brown", 10},   {"pink", 11},   {"purple", 12},
                                   {"deepGray", 13}, {"cyan", 14},    {"orange", 15}, {"mixture", 16}};
constexpr KeywordCode kTopsTypes[] = {{"shortSleeve", 1}, {"longSleeve", 2}};
constexpr KeywordCode kBottomsTypes[] = {{"shortPants", 1}, {"longPants", 2}, {"skirt", 3}};
constexpr KeywordCode kHairStyles[] = {{"short", 1}, {"long", 2}};
constexpr KeywordCode kVehicleTypes[] = {
    {"largeBus", 1},  {"truck", 2},      {"vehicle", 3},         {"van", 4},
    {"buggy", 5},     {"pedestrian", 6}, {"twoWheelVehicle", 7}, {"threeWheelVehicle", 8},
    {"SUVMPV", 9},    {"mediumBus", 10}, {"motorVehicle", 11},   {"nonmotorVehicle", 12},
    {"smallCar", 13}, {"miniCar", 14},   {"pickupTruck", 15}};

// Attribute values of another type than the key's read as nothing said.
std::string TextOf(const Json::Value& info, const char* key)
{
    const Json::Value& value = info[key];
    return value.isString() ? value.asString() : std::string();
}

std::int32_t IntOf(const Json::Value& info, const char* key)
{
    const Json::Value& value = info[key];
    return value.isInt() ? value.asInt() : 0;
}

template <std::size_t N>
std::int32_t CodeOf(const Json::Value& info, const char* key, const KeywordCode (&table)[N])
{
    const std::string keyword = TextOf(info, key);
    const auto row = std::find_if(std::begin(table), std::end(table),
                                  [&keyword](const KeywordCode& entry) { return keyword == entry.keyword; });
    return row == std::end(table) ? 0 : row->code;
}

std::int32_t ObjectTypeOf(const Json::Value& info)
{
    const Json::Value& recognition = info["recognition"];
    if (recognition == Json::Value("human"))
        return kHumanObject;
    if (recognition == Json::Value("vehicle"))
        return kVehicleObject;
    if (recognition == Json::Value("face"))
        return kFaceObject;
    if (recognition == Json::Value(kMimeRiderRecognition))
        return IntOf(info, "wheels") == 3 ? kTricycleObject : kBicycleObject;
    return kOtherObject;
}

float Fraction(float value, bool raise)
{
    if (std::isnan(value))
        return 0.0f;
    if (raise && value < 0.0f)
        value = 0.0f;
    return std::min(value, 1.0f);
}

// The bounding rectangle of the first four points of an outline; points not
// given count as (0, 0), the fourth counts only for the left and top edges.
AlarmPictureRect RegionRect(const Json::Value& region)
{
    float x[kRegionPoints] = {};
    float y[kRegionPoints] = {};
    for (Json::ArrayIndex i = 0; i < kRegionPoints && i < region.size(); ++i) {
        x[i] = static_cast<float>(region[i]["x"].asDouble());
        y[i] = static_cast<float>(region[i]["y"].asDouble());
    }
    AlarmPictureRect rect;
    rect.fLeft = Fraction(*std::min_element(std::begin(x), std::end(x)), true);
    rect.fTop = Fraction(*std::min_element(std::begin(y), std::end(y)), true);
    // A size that is no number is no size: such a target is left out.
    rect.fWidth = Fraction(std::max(std::fabs(x[1] - x[0]), std::fabs(x[2] - x[0])), false);
    rect.fHeight = Fraction(std::max(std::fabs(y[1] - y[0]), std::fabs(y[2] - y[0])), false);
    return rect;
}

bool HasSize(const AlarmPictureRect& rect)
{
    return rect.fWidth != 0.0f && rect.fHeight != 0.0f;
}

ObjectSnapAttributes AttributesOf(const Json::Value& info)
{
    ObjectSnapAttributes attributes;
    attributes.age = IntOf(info, "age");
    attributes.gender = CodeOf(info, "gender", kGenders);
    attributes.glasses = CodeOf(info, "glass", kGlasses);
    attributes.ageGroup = CodeOf(info, "ageGroup", kAgeGroups);
    attributes.topsColor = CodeOf(info, "jacketColor", kColors);
    attributes.topsType = CodeOf(info, "jacketType", kTopsTypes);
    attributes.bottomsColor = CodeOf(info, "trousersColor", kColors);
    attributes.bottomsType = CodeOf(info, "trousersType", kBottomsTypes);
    attributes.hair = CodeOf(info, "hairStyle", kHairStyles);
    attributes.hat = CodeOf(info, "hat", kNoYes);
    attributes.mask = CodeOf(info, "mask", kNoYes);
    attributes.backpack = CodeOf(info, "bag", kNoYes);
    attributes.carry = CodeOf(info, "things", kNoYes);
    attributes.nation = CodeOf(info, "ethnic", kNoYes);
    attributes.passenger = CodeOf(info, "extraPassenger", kNoYes);
    attributes.vehicleType = CodeOf(info, "vehicleType", kVehicleTypes);
    attributes.vehicleColor = CodeOf(info, "color", kColors);
    attributes.brand = IntOf(info, "brand");
    attributes.subBrand = IntOf(info, "subBrand");
    attributes.plateNo = TextOf(info, "plateNo");
    const Json::Value& plateRegion = info["PlateRegion"];
    if (plateRegion.isArray())
        attributes.plateRect = RegionRect(plateRegion);
    return attributes;
}

Target TargetOf(const Json::Value& info)
{
    Target target;
    target.objectType = ObjectTypeOf(info);
    target.targetRect = RegionRect(info["Region"]);
    const Json::Value& targetID = info["targetID"];
    if (!targetID.isNull())
        target.targetID = targetID.asString();
    target.attributes = AttributesOf(info);
    return target;
}

// A face goes with every target of its ID; one that has none stands alone.
void AttachFaces(std::vector<Target>& targets, const std::vector<Target>& faces)
{
    std::vector<Target> alone;
    for (const Target& face : faces) {
        bool attached = false;
        for (Target& target : targets) {
            if (target.targetID != face.targetID)
                continue;
            target.faceRect = face.targetRect;
            target.faceAttributes = face.attributes;
            target.hasFace = true;
            attached = true;
        }
        if (!attached)
            alone.push_back(face);
    }
    targets.insert(targets.end(), alone.begin(), alone.end());
}

void ReadObjectSnap(const Json::Value& root, OBJECT_SNAP_ALARM_INFO& parsed, std::vector<Target>& faces)
{
    parsed.channel = root["channel"].asInt();
    const Json::Value& associated = root["AssociatedChannels"];
    if (!associated.isNull()) {
        for (const Json::Value& channel : associated)
            parsed.associatedChannels.push_back(static_cast<std::uint32_t>(channel.asInt()));
    }
    for (const Json::Value& element : root["Target"]) {
        Target target = TargetOf(element["TargetInfo"]);
        (target.objectType == kFaceObject ? faces : parsed.targets).push_back(std::move(target));
    }
    if (root["imageURL"].isString())
        parsed.imageURL = root["imageURL"].asString();
}

// What the counting parsers share: the channel, each target's "TargetInfo"
// and the picture URL; a document of another shape is logged under the
// parser's name, with what was read before.
template <class Parsed, class ReadTarget>
Parsed ParseCounting(const char* json, const char* logger, const char* parser, ReadTarget readTarget)
{
    Parsed parsed;
    try {
        Json::Value root;
        if (!ParseMimeJson(json, root))
            return parsed;
        parsed.channel = root["channel"].asInt();
        for (const Json::Value& element : root["Target"])
            readTarget(element["TargetInfo"], parsed);
        if (root["imageURL"].isString())
            parsed.imageURL = root["imageURL"].asString();
    } catch (const std::exception&) {
        FOUNDRY_LOG_ERROR(logger, "<<json>> %s", parser);
    }
    return parsed;
}

void AppendInt(const Json::Value& info, const char* key, std::vector<std::int32_t>& values)
{
    if (info[key].isInt())
        values.push_back(info[key].asInt());
}

const std::string& Slot(std::size_t slot)
{
    return g_struAlarmDetailsTranslation.strSlot[slot];
}

std::string LocalTextOfUtf8(const std::string& text)
{
    return CorvaGUIToolkit::ConvertFromUnicode(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

std::string CountText(std::size_t slot, std::int32_t count)
{
    return Slot(slot) + ": " + std::to_string(count);
}

std::string PersonDensityDetails(const PERSON_DENSITY_ALARM_INFO& parsed)
{
    std::string text;
    if (!parsed.peopleCounts.empty())
        text += CountText(kDensityCountSlot, parsed.peopleCounts.front());
    if (!parsed.densityLevels.empty())
        text += "-" + CountText(kDensityLevelSlot, parsed.densityLevels.front());
    if (!parsed.customNames.empty())
        text += "-" + Slot(kCustomNameSlot) + ": " + LocalTextOfUtf8(parsed.customNames.front());
    return text;
}

std::string FirstCountDetails(const std::vector<std::int32_t>& counts)
{
    return counts.empty() ? std::string() : CountText(kPeopleCountSlot, counts.front());
}

// The picture at the URL, downloaded with the login of the channel's device;
// empty when it cannot be had.
std::string DownloadPicture(const std::string& url, const std::string& deviceGUID)
{
    if (url.empty())
        return std::string();
    AbstractMarbDeviceStruct device;
    CInterfaceSet::Instance()->GetAbstractDeviceStructByDeviceGUID(device, deviceGUID);
    unsigned char* data = nullptr;
    std::uint32_t length = 0;
    if (!CAlarmImageUploader::Instance()->GetAlarmPicByUrl(data, length, url, device))
        return std::string();
    const std::unique_ptr<unsigned char, std::function<void(unsigned char*)>> release(
        data, [](unsigned char* buffer) { CAlarmImageUploader::Instance()->FreePicBuffer(buffer); });
    return std::string(reinterpret_cast<const char*>(data), length);
}

// The message's own picture, else the one its URL names: only one is fetched
// and stored, so no picture is left stored that no alarm refers to.
std::string AlarmPicture(const MimeAlarmInfo& mime, const std::string& url, const std::string& deviceGUID)
{
    return mime.picture.empty() ? DownloadPicture(url, deviceGUID) : mime.picture;
}

std::uint32_t StorePicture(const std::string& picture)
{
    if (picture.empty())
        return IAlarm::kNoneID;
    return CAlarmImageUploader::Instance()->PushAlarmPic(reinterpret_cast<const unsigned char*>(picture.data()),
                                                         static_cast<std::uint32_t>(picture.size()), false);
}

// One copy of the scene in the picture ring, shared by every record of the
// alarm; a record without bytes when there is no scene or the ring refuses it.
AlarmPictureBufferInfo KeepScene(const std::string& scene)
{
    std::vector<AlarmPictureBufferInfo> kept(1);
    if (!scene.empty()) {
        kept[0].pPicBuffer = scene.data();
        kept[0].nPicLen = static_cast<std::uint32_t>(scene.size());
        CAlarmImageBufferSaver::Instance()->RestoreAlarmPicBuffer(kept);
    }
    return kept[0];
}

AlarmPictureBufferInfo ScenePart(const AlarmPictureBufferInfo& scene, std::vector<AlarmPictureRect> rects)
{
    AlarmPictureBufferInfo picture = scene;
    picture.vecRects = std::move(rects);
    return picture;
}

// The target first, its face second.
std::vector<AlarmPictureRect> TargetRects(const Target& target)
{
    std::vector<AlarmPictureRect> rects{target.targetRect};
    if (target.hasFace)
        rects.push_back(target.faceRect);
    return rects;
}

std::vector<AlarmPictureBufferInfo> TargetPictures(const std::vector<Target>& targets,
                                                   const AlarmPictureBufferInfo& scene)
{
    std::vector<AlarmPictureBufferInfo> pictures;
    for (const Target& target : targets) {
        if (HasSize(target.targetRect))
            pictures.push_back(ScenePart(scene, TargetRects(target)));
    }
    return pictures;
}

FaceInfo FaceOf(const ObjectSnapAttributes& attributes, const AlarmPictureRect& rect,
                const AlarmPictureBufferInfo& scene, bool linked)
{
    FaceInfo face;
    face.bLinked = linked;
    face.bHasBackground = scene.HasPicture();
    face.nAge = attributes.age;
    face.nGender = attributes.gender;
    face.nGlasses = attributes.glasses;
    face.struBackgroundPic = ScenePart(scene, {rect});
    return face;
}

HumanInfo HumanOf(const Target& target, const AlarmPictureBufferInfo& scene)
{
    const ObjectSnapAttributes& attributes = target.attributes;
    HumanInfo human;
    human.bHasFace = target.hasFace;
    human.bFaceInBackground = target.hasFace;
    human.bHasBackground = scene.HasPicture();
    human.bThreeWheel = target.objectType == kTricycleObject;
    human.nTopsColor = attributes.topsColor;
    human.nBottomsColor = attributes.bottomsColor;
    human.nGender = attributes.gender;
    human.nGlasses = attributes.glasses;
    human.nBackpack = attributes.backpack;
    human.nCarry = attributes.carry;
    human.nHat = attributes.hat;
    human.nMask = attributes.mask;
    human.nTopsType = attributes.topsType;
    human.nBottomsType = attributes.bottomsType;
    human.nHair = attributes.hair;
    human.nNation = attributes.nation;
    human.nPassenger = attributes.passenger;
    human.nAgeGroup = attributes.ageGroup;
    human.struBackgroundPic = ScenePart(scene, TargetRects(target));
    return human;
}

VehicleInfo VehicleOf(const Target& target, const AlarmPictureBufferInfo& scene)
{
    const ObjectSnapAttributes& attributes = target.attributes;
    VehicleInfo vehicle;
    vehicle.bHasBackground = scene.HasPicture();
    vehicle.nBrand = attributes.brand;
    vehicle.nSubBrand = attributes.subBrand;
    vehicle.nVehicleType = attributes.vehicleType;
    vehicle.nColor = attributes.vehicleColor;
    vehicle.strPlateNo = attributes.plateNo;
    vehicle.struBackgroundPic = ScenePart(scene, {target.targetRect});
    if (HasSize(attributes.plateRect))
        vehicle.struPlateBackgroundPic = ScenePart(scene, {attributes.plateRect});
    return vehicle;
}

// The record's target lists. The face of a body or rider comes first in the
// face list, marked as linked, since the views show the first face with a
// body; a face alone, or a driver's, follows as a face of its own.
IntelAlarmInfoStruct TargetLists(const std::vector<Target>& targets, const AlarmPictureBufferInfo& scene)
{
    IntelAlarmInfoStruct info;
    std::vector<FaceInfo> faces;
    for (const Target& target : targets) {
        if (!HasSize(target.targetRect))
            continue;
        switch (target.objectType) {
            case kHumanObject:
            case kBicycleObject:
            case kTricycleObject:
                (target.objectType == kHumanObject ? info.vecHumanInfo : info.vecRiderInfo)
                    .push_back(HumanOf(target, scene));
                if (target.hasFace)
                    info.vecFaceInfo.push_back(FaceOf(target.faceAttributes, target.faceRect, scene, true));
                break;
            case kFaceObject:
                faces.push_back(FaceOf(target.attributes, target.targetRect, scene, false));
                break;
            case kVehicleObject:
                info.vecVehicleInfo.push_back(VehicleOf(target, scene));
                if (target.hasFace)
                    faces.push_back(FaceOf(target.faceAttributes, target.faceRect, scene, false));
                break;
            default:
                break;
        }
    }
    info.vecFaceInfo.insert(info.vecFaceInfo.end(), faces.begin(), faces.end());
    info.bValid = !info.vecFaceInfo.empty() || !info.vecHumanInfo.empty() || !info.vecRiderInfo.empty() ||
                  !info.vecVehicleInfo.empty();
    return info;
}

void ProduceObjectSnap(const std::string& message, const MimeAlarmInfo& mime, int loginID)
{
    const OBJECT_SNAP_ALARM_INFO parsed = ParseHumanSnapFromJson(mime.json.c_str());
    if (mime.picture.empty() && parsed.imageURL.empty()) {
        DebugMimeMessage(message.data(), message.size());
        FOUNDRY_LOG_ERROR(kMimeLogger, "<<MIME>> mime image parse failed");
        return;
    }
    AbstractChannelStruct channel;
    if (!details::FindAlarmChannel(channel, static_cast<unsigned int>(parsed.channel), loginID)) {
        CORVANE_LOG_CHANNEL_NOT_FOUND(details::kWundLogger, parsed.channel);
        return;
    }
    const std::string scene = AlarmPicture(mime, parsed.imageURL, channel.DeviceGUID);
    const std::uint32_t picID = StorePicture(scene);
    details::CStoredPictureRelease release({picID});
    const AlarmPictureBufferInfo kept = KeepScene(scene);
    const std::time_t now = std::time(nullptr);
    // The further pictures of the alarm are its picture IDs: the associated
    // channels' numbers are no pictures and stay out.
    auto alarm = details::NewFixedTypeChannelAlarm<CHumanSnapAlarm>(
        channel, now, now, std::string(), picID, std::vector<std::uint32_t>(), TargetPictures(parsed.targets, kept),
        TargetLists(parsed.targets, kept));
    release.Keep();
    details::PushToAlarmCenter(std::move(alarm));
}

// The alarms of the counting kinds and of the safety helmet: the channel's
// alarm of that class with the details text and the picture.
template <class MakeAlarm>
void ProduceChannelAlarm(const MimeAlarmInfo& mime, std::int32_t channelNo, const std::string& url, int loginID,
                         const char* logger, MakeAlarm makeAlarm)
{
    AbstractChannelStruct channel;
    if (!details::FindAlarmChannel(channel, static_cast<unsigned int>(channelNo), loginID)) {
        CORVANE_LOG_CHANNEL_NOT_FOUND(logger, channelNo);
        return;
    }
    const std::uint32_t picID = StorePicture(AlarmPicture(mime, url, channel.DeviceGUID));
    details::CStoredPictureRelease release({picID});
    const std::time_t now = std::time(nullptr);
    std::unique_ptr<IAlarm> alarm = makeAlarm(channel, now, picID);
    release.Keep();
    details::PushToAlarmCenter(std::move(alarm));
}

template <class AlarmClass>
void ProduceCountingAlarm(const MimeAlarmInfo& mime, std::int32_t channelNo, const std::string& url,
                          const std::string& detailsText, int loginID)
{
    ProduceChannelAlarm(mime, channelNo, url, loginID, details::kWundLogger,
                        [&detailsText](const AbstractChannelStruct& channel, std::time_t now, std::uint32_t picID) {
                            return details::NewFixedTypeChannelAlarm<AlarmClass>(channel, now, now, detailsText, picID);
                        });
}

void ProduceSafetyHelmet(const MimeAlarmInfo& mime, int loginID)
{
    const SAFETY_HELMET_ALARM_INFO parsed = ParseSafetyHelmetFromJson(mime.json.c_str());
    ProduceChannelAlarm(mime, parsed.channel, parsed.imageURL, loginID, kGrellLogger,
                        [](const AbstractChannelStruct& channel, std::time_t now, std::uint32_t picID) {
                            return details::NewChannelRecordAlarm<CChannelIntelAlarm>(kSafetyHelmetAlarmType, channel,
                                                                                      now, now, picID, IAlarm::kNoneID);
                        });
}

}  // namespace mime_json

}  // namespace

OBJECT_SNAP_ALARM_INFO ParseHumanSnapFromJson(const char* json)
{
    using namespace mime_json;
    OBJECT_SNAP_ALARM_INFO parsed;
    std::vector<Target> faces;
    try {
        Json::Value root;
        if (ParseMimeJson(json, root))
            ReadObjectSnap(root, parsed, faces);
    } catch (const std::exception&) {
        FOUNDRY_LOG_ERROR(kMimeLogger, "<<json>> ParseHumanSnapFromJson");
    }
    AttachFaces(parsed.targets, faces);
    return parsed;
}

PERSON_DENSITY_ALARM_INFO ParsePersonDensityFromJson(const char* json)
{
    using namespace mime_json;
    return ParseCounting<PERSON_DENSITY_ALARM_INFO>(json, kMimeLogger, "ParsePersonDensityFromJson",
                                                    [](const Json::Value& info, PERSON_DENSITY_ALARM_INFO& parsed) {
                                                        AppendInt(info, "framesPeopleCounting_number",
                                                                  parsed.peopleCounts);
                                                        AppendInt(info, "densityLevel", parsed.densityLevels);
                                                        if (info["customName"].isString())
                                                            parsed.customNames.push_back(info["customName"].asString());
                                                    });
}

STAND_UP_ALARM_INFO ParseStandUpFromJson(const char* json)
{
    using namespace mime_json;
    return ParseCounting<STAND_UP_ALARM_INFO>(json, kMimeLogger, "ParseStandUpFromJson",
                                              [](const Json::Value& info, STAND_UP_ALARM_INFO& parsed) {
                                                  AppendInt(info, "studentsStoodUp_number", parsed.stoodUpCounts);
                                              });
}

PEOPLE_COUNT_ALARM_INFO ParsePeopleCountFromJson(const char* json)
{
    using namespace mime_json;
    return ParseCounting<PEOPLE_COUNT_ALARM_INFO>(
        json, kMimeLogger, "ParsePeopleCountFromJson", [](const Json::Value& info, PEOPLE_COUNT_ALARM_INFO& parsed) {
            AppendInt(info, "framesPeopleCounting_number", parsed.peopleCounts);
        });
}

SAFETY_HELMET_ALARM_INFO ParseSafetyHelmetFromJson(const char* json)
{
    using namespace mime_json;
    return ParseCounting<SAFETY_HELMET_ALARM_INFO>(json, kGrellLogger, "ParseSafetyHelmetFromJson",
                                                   [](const Json::Value&, SAFETY_HELMET_ALARM_INFO&) {});
}

void CMimeJsonAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (alarmer == nullptr || report == nullptr || length == 0)
        return;
    if (length > kMaxMessageBytes) {
        FOUNDRY_LOG_ERROR(kMimeLogger, "<<MIME>> message of %u bytes is longer than %u bytes; dropped.", length,
                          kMaxMessageBytes);
        return;
    }
    auto task = std::make_unique<CMimeJsonAlarmTask>(
        [this](auto& raw) { ProduceEIT(raw); });
    RawMimeJsonAlarm& raw = task->Record();
    raw.command = command;
    raw.alarmer = *alarmer;
    raw.message.assign(report, length);
    details::PostAlarmFactoryTask(std::move(task));
}

void CMimeJsonAlarmFactory::ProduceEIT(const RawMimeJsonAlarm& raw)
{
    using namespace mime_json;
    MimeAlarmInfo mime;
    if (!ParseMimeAlarmInfo(raw.message.data(), static_cast<std::uint32_t>(raw.message.size()), mime))
        return;
    const int loginID = details::LoginIDOf(raw.alarmer);
    const char* json = mime.json.c_str();
    switch (mime.kind) {
        case JSON_ALARM_OBJECT_SNAP:
            ProduceObjectSnap(raw.message, mime, loginID);
            break;
        case JSON_ALARM_PERSON_DENSITY: {
            const PERSON_DENSITY_ALARM_INFO parsed = ParsePersonDensityFromJson(json);
            ProduceCountingAlarm<CPersonDensityAlarm>(mime, parsed.channel, parsed.imageURL,
                                                      PersonDensityDetails(parsed), loginID);
            break;
        }
        case JSON_ALARM_STAND_UP: {
            const STAND_UP_ALARM_INFO parsed = ParseStandUpFromJson(json);
            ProduceCountingAlarm<CStandUpAlarm>(mime, parsed.channel, parsed.imageURL,
                                                FirstCountDetails(parsed.stoodUpCounts), loginID);
            break;
        }
        case JSON_ALARM_PEOPLE_COUNT: {
            const PEOPLE_COUNT_ALARM_INFO parsed = ParsePeopleCountFromJson(json);
            ProduceCountingAlarm<CPeopleCountAlarm>(mime, parsed.channel, parsed.imageURL,
                                                    FirstCountDetails(parsed.peopleCounts), loginID);
            break;
        }
        case JSON_ALARM_SAFETY_HELMET:
            ProduceSafetyHelmet(mime, loginID);
            break;
        default:
            break;
    }
}

}  // namespace corvane
