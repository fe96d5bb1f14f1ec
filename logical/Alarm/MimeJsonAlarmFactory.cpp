#include "logical/Alarm/MimeJsonAlarmFactory.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include <QByteArray>
#include <QDebug>

#include <json/json.h>

#include "libFoundry/Log.h"

namespace corvane {

namespace {

constexpr const char* kMimeLogger = "Tamsik";
constexpr const char* kMimeBoundary = "MIME_boundary";
constexpr const char* kMimeBlankLine = "\r\n\r\n";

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
        recognition == Json::Value("face"))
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

void LogMimeParseFailure(const char* message, std::uint32_t length)
{
    qDebug().noquote() << QByteArray(message, static_cast<int>(MimeTextLength(message, length)));
    FOUNDRY_LOG_ERROR(kMimeLogger, "<<MIME>> mime Json parse failed");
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
    Json::Reader reader;
    if (json == nullptr || !reader.parse(json, root, true))
        return JSON_ALARM_NONE;
    try {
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

}  // namespace corvane
