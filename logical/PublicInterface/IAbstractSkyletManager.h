#pragma once

#include "logical/PublicInterface/IBaseAbstractDeviceManager.h"

#include <string>
#include <vector>

namespace corvane {

class IAbstractChannel;
class IAbstractSkylet;
class IAbstractSkyletChannel;
struct AbstractSkyletAccountStruct;
struct AbstractSkyletChannelStruct;
struct AbstractSkyletStruct;

// The manager of the devices of cloud-service accounts. A cloud device is
// named by its numeric ID or its serial number, a cloud channel by its ID.
//
// A listing appends one copy per channel of the device to the caller's
// vector; the caller owns them until it gives each back. A read or listing
// that fails changes nothing, answers false and leaves its reason as the
// Foundry last error.
class IAbstractSkyletManager : public IBaseAbstractDeviceManager
{
public:
    ~IAbstractSkyletManager() override = default;

    virtual bool GetSkyletAccountStruct(AbstractSkyletAccountStruct& account, unsigned int accountID) = 0;
    // One record per cloud device the manager knows, appended.
    virtual bool GetAllSkyletStructs(std::vector<AbstractSkyletStruct>& devices) = 0;
    // The two channel listings differ in what the plug-in counts as a channel.
    virtual bool CreateAbstractSkyletChannelCopys(std::vector<IAbstractSkyletChannel*>& channels,
                                                  unsigned int skyletDeviceID) = 0;
    virtual bool CreateAbstractSkyletChannelCopysEx(std::vector<IAbstractSkyletChannel*>& channels,
                                                    unsigned int skyletDeviceID) = 0;
    virtual bool DestroyAbstractSkyletChannelCopy(const IAbstractSkyletChannel* channel) = 0;

    virtual bool GetAbstractSkyletStructBySN(AbstractSkyletStruct& device, const std::string& serialNo) = 0;
    virtual bool GetAbstractSkyletChannelStructs(std::vector<AbstractSkyletChannelStruct>& channels,
                                                 unsigned int skyletDeviceID) = 0;
    virtual bool GetAbstractSkyletChannelStructByID(AbstractSkyletChannelStruct& channel, unsigned int channelID) = 0;
    // Null when there is no channel with this ID.
    virtual IAbstractChannel* CreateAbstractChannelCopyByID(unsigned int channelID) = 0;
    virtual bool DestroyAbstractChannelCopy(const IAbstractChannel* channel) = 0;

    // A new copy of the cloud channel with this ID, given back through
    // DestroyAbstractChannelCopy; null when there is none.
    virtual IAbstractChannel* FindChannelByID(int /*channelID*/) { return nullptr; }

    // A new copy of the cloud device with this ID, given back through
    // DestroyAbstractSkyletCopy; null when there is none. A manager that
    // hands out no device copies keeps the defaults.
    virtual IAbstractSkylet* CreateAbstractSkyletCopy(unsigned int /*skyletDeviceID*/) { return nullptr; }
    virtual void DestroyAbstractSkyletCopy(IAbstractSkylet* /*device*/) {}

    // The most cloud devices the manager takes; false, the maximum left as
    // it was, when it sets none (the default).
    virtual bool GetMaxSkyletDeviceCount(int& /*maximum*/) { return false; }
};

}  // namespace corvane
