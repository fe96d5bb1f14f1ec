#include "SimulatedSite/ChannelMediaFile.h"

#include "SimulatedSite/SiteLog.h"
#include "libFoundry/Log.h"

#include <json/json.h>

#include <cstdint>
#include <limits>

namespace simsite {

namespace {

// Reads the members of one media object, logging and leaving out each one
// that is wrong; where names the object in the log.
class CMediaMembers
{
public:
    CMediaMembers(const std::string& origin, std::string where) : m_origin(origin), m_where(std::move(where)) {}

    void Problem(const std::string& what) const
    {
        FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: %s: %s; it is left out.", m_origin.c_str(), m_where.c_str(),
                          what.c_str());
    }

    // Each read answers false for a member present and wrong (logged), and
    // leaves out as it was unless the member is read.

    // A whole number in [low, high].
    template <class Number>
    bool Int(const Json::Value& object, const char* key, std::int64_t low, std::int64_t high, Number& out) const
    {
        if (!object.isMember(key))
            return true;
        const Json::Value& value = object[key];
        if (!value.isInt64() || value.asInt64() < low || value.asInt64() > high) {
            Problem(std::string("\"") + key + "\" is not a whole number from " + std::to_string(low) + " to " +
                    std::to_string(high));
            return false;
        }
        out = static_cast<Number>(value.asInt64());
        return true;
    }

    bool Bool(const Json::Value& object, const char* key, bool& out) const
    {
        if (!object.isMember(key))
            return true;
        if (!object[key].isBool()) {
            Problem(std::string("\"") + key + "\" is not true or false");
            return false;
        }
        out = object[key].asBool();
        return true;
    }

    bool String(const Json::Value& object, const char* key, std::string& out) const
    {
        if (!object.isMember(key))
            return true;
        if (!object[key].isString()) {
            Problem(std::string("\"") + key + "\" is not a text");
            return false;
        }
        out = object[key].asString();
        return true;
    }

    // The member when it is of the wanted kind; null (logged when present)
    // otherwise.
    const Json::Value* Member(const Json::Value& object, const char* key, bool list) const
    {
        if (!object.isMember(key))
            return nullptr;
        const Json::Value& value = object[key];
        if (list ? !value.isArray() : !value.isObject()) {
            Problem(std::string("\"") + key + (list ? "\" is not a list" : "\" is not an object"));
            return nullptr;
        }
        return &value;
    }

    CMediaMembers Inner(const std::string& what) const { return CMediaMembers(m_origin, m_where + " " + what); }

private:
    const std::string& m_origin;
    std::string m_where;
};

constexpr std::int64_t kTimeLow = 0;
constexpr std::int64_t kTimeHigh = std::int64_t(1) << 40;  // far beyond any device's clock
constexpr std::int64_t kIntHigh = std::numeric_limits<int>::max();

void ReadStream(const CMediaMembers& members, const Json::Value& object, StreamFormat& stream)
{
    members.Int(object, "frameRate", 1, 60, stream.frameRate);
    members.Int(object, "width", 16, 8192, stream.width);
    members.Int(object, "height", 16, 8192, stream.height);
    members.Int(object, "bitRateKbps", 1, 100000, stream.bitRateKbps);
}

void ReadRule(const CMediaMembers& members, const Json::Value& object, RecordRule& rule)
{
    RecordRule read = rule;
    members.Bool(object, "enabled", read.enabled);
    members.Int(object, "periodSeconds", 60, 7 * 24 * 3600, read.periodSeconds);
    members.Int(object, "recordSeconds", 60, 7 * 24 * 3600, read.recordSeconds);
    members.Int(object, "fileSeconds", 60, 24 * 3600, read.fileSeconds);
    members.Int(object, "recordType", 0, 255, read.recordType);
    members.Int(object, "eventEvery", 0, kIntHigh, read.eventEvery);
    members.Int(object, "eventRecordType", 0, 255, read.eventRecordType);
    members.Int(object, "fileKind", kFirstFileKind, kLastFileKind, read.fileKind);
    members.Int(object, "keepDays", 0, 3660, read.keepDays);
    if (read.recordSeconds > read.periodSeconds) {
        members.Problem("the rule records for longer than its period");
        return;
    }
    rule = read;
}

// A recording with any member wrong is left out whole.
bool ReadSpan(const CMediaMembers& members, const Json::Value& item, RecordSpan& span)
{
    if (!item.isObject() || !item.isMember("begin") || !item.isMember("end")) {
        members.Problem("a recording needs an object with \"begin\" and \"end\"");
        return false;
    }
    const bool good = members.Int(item, "begin", kTimeLow, kTimeHigh, span.begin) &&
                      members.Int(item, "end", kTimeLow, kTimeHigh, span.end) &&
                      members.Int(item, "recordType", 0, 255, span.recordType) &&
                      members.Int(item, "fileKind", kFirstFileKind, kLastFileKind, span.fileKind) &&
                      members.Bool(item, "card", span.card) && members.String(item, "fileName", span.fileName);
    if (good && span.end <= span.begin)
        members.Problem("the recording ends before it begins");
    return good && span.end > span.begin;
}

std::vector<RecordSpan> ReadSpans(const CMediaMembers& members, const Json::Value& items)
{
    std::vector<RecordSpan> spans;
    for (Json::ArrayIndex i = 0; i < items.size(); ++i) {
        RecordSpan span;
        if (ReadSpan(members.Inner("recordings[" + std::to_string(i) + "]"), items[i], span))
            spans.push_back(std::move(span));
    }
    return spans;
}

}  // namespace

ChannelMedia CChannelMediaFile::Read(const Json::Value& object, const ChannelMedia& base,
                                     const std::string& where) const
{
    ChannelMedia media = base;
    const CMediaMembers owner(m_strOrigin, where);
    const Json::Value* found = object.isObject() ? owner.Member(object, "media", false) : nullptr;
    if (!found)
        return media;
    const CMediaMembers members = owner.Inner("media");
    if (const Json::Value* stream = members.Member(*found, "mainStream", false))
        ReadStream(members.Inner("mainStream"), *stream, media.mainStream);
    if (const Json::Value* stream = members.Member(*found, "subStream", false))
        ReadStream(members.Inner("subStream"), *stream, media.subStream);
    members.Int(*found, "connectDelayMs", 0, 60000, media.connectDelayMs);
    if (const Json::Value* rule = members.Member(*found, "recordRule", false))
        ReadRule(members.Inner("recordRule"), *rule, media.rule);
    if (const Json::Value* recordings = members.Member(*found, "recordings", true))
        media.recordings = ReadSpans(members, *recordings);
    return media;
}

void CChannelMediaFile::ReadTags(const Json::Value& object, const std::string& channelGUID, CChannelMedia& media,
                                 const std::string& where) const
{
    const CMediaMembers owner(m_strOrigin, where);
    const Json::Value* found = object.isObject() ? owner.Member(object, "media", false) : nullptr;
    const Json::Value* tags = found ? owner.Inner("media").Member(*found, "tags", true) : nullptr;
    if (!tags)
        return;
    for (Json::ArrayIndex i = 0; i < tags->size(); ++i) {
        const CMediaMembers members = owner.Inner("media tags[" + std::to_string(i) + "]");
        const Json::Value& item = (*tags)[i];
        std::time_t time = 0;
        std::string name;
        if (!item.isObject() || !item.isMember("time") || !item.isMember("name")) {
            members.Problem("a tag needs an object with \"time\" and \"name\"");
            continue;
        }
        if (!members.Int(item, "time", kTimeLow, kTimeHigh, time) || !members.String(item, "name", name))
            continue;
        media.AddTag(channelGUID, time, name);
    }
}

}  // namespace simsite
