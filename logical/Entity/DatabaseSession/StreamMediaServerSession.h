#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/Entity/DatabaseSession/StreamMediaServerInfo.h"
#include "logical/PublicInterface/StreamTypes.h"

namespace corvane {

// Table SMS of the entity database: the stream media servers that can relay a camera's stream.
class StreamMediaServerSession
{
public:
    static void Query(std::vector<StreamMediaServerInfo>& servers);
    static std::int32_t QueryMaxID();
    static void Insert(const StreamMediaServerInfo& server);
    static void UpdateBasicInfo(const std::string& name, const std::string& address, unsigned short port,
                                Stream::ProtocolType protocol, unsigned int id);
    static void Update(const StreamMediaServerInfo& server);
    static void Remove(unsigned int id);
};

}  // namespace corvane
