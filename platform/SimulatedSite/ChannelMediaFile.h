#pragma once

#include <string>

#include "SimulatedSite/ChannelMedia.h"

namespace Json {
class Value;
}

namespace simsite {

// Reads the "media" member of a site file's document, device or channel over
// the media it inherits:
//
//   "media": { "mainStream": stream, "subStream": stream, "connectDelayMs",
//              "recordRule": { "enabled", "periodSeconds", "recordSeconds",
//                              "fileSeconds", "recordType", "eventEvery",
//                              "eventRecordType", "fileKind", "keepDays" },
//              "recordings": [ { "begin", "end", "recordType", "fileKind",
//                                "card", "fileName" } ],
//              "tags": [ { "time", "name" } ] }
//   stream: { "frameRate", "width", "height", "bitRateKbps" }
//
// Every member is optional and takes the inherited value when left out. Times
// are seconds since 1970 (UTC). A member of the wrong type or out of range, a
// record rule that makes no sense and a recording or tag with a mistake are
// logged and left out; the rest of the media stands.
class CChannelMediaFile
{
public:
    explicit CChannelMediaFile(std::string origin) : m_strOrigin(std::move(origin)) {}

    // The media of the object (which may lack "media") over base.
    ChannelMedia Read(const Json::Value& object, const ChannelMedia& base, const std::string& where) const;
    // Adds the tags of a channel's "media" to the channel in media.
    void ReadTags(const Json::Value& object, const std::string& channelGUID, CChannelMedia& media,
                  const std::string& where) const;

private:
    const std::string m_strOrigin;
};

}  // namespace simsite
