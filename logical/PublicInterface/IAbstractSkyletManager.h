#pragma once

#include "logical/PublicInterface/IBaseAbstractDeviceManager.h"

#include <string>
#include <vector>

namespace corvane {

class IAbstractChannel;
struct AbstractSkyletChannelStruct;
struct AbstractSkyletStruct;

// The manager of the devices of cloud-service accounts. A cloud device is
// named by its numeric ID or its serial number, a cloud channel by its ID.
class IAbstractSkyletManager : public IBaseAbstractDeviceManager
{
public:
    ~IAbstractSkyletManager() override = default;

    virtual bool GetAbstractSkyletStructBySN(AbstractSkyletStruct& device, const std::string& serialNo) = 0;
    virtual bool GetAbstractSkyletChannelStructs(std::vector<AbstractSkyletChannelStruct>& channels,
                                                 unsigned int skyletDeviceID) = 0;
    virtual bool GetAbstractSkyletChannelStructByID(AbstractSkyletChannelStruct& channel, unsigned int channelID) = 0;
    // Null when there is no channel with this ID.
    virtual IAbstractChannel* CreateAbstractChannelCopyByID(unsigned int channelID) = 0;
    virtual bool DestroyAbstractChannelCopy(const IAbstractChannel* channel) = 0;
};

}  // namespace corvane
