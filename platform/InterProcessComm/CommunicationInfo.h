#pragma once

// The change messages the recorder process sends the client, and the one
// in-process channel that carries them here: the recorder stand-in delivers,
// the client's communication manager listens. Listeners run on the
// delivering thread and must only hand the message on.
#include <mutex>
#include <string>
#include <vector>

#include "logical/PublicInterface/InterProcessComm.h"

namespace InterProcessComm {

// Kinds of change of a recorder channel.
constexpr int kChannelSet = 1;
constexpr int kChannelDeleted = 2;

class CChanChangeInfo
{
public:
    int channelNo = -1;  // the recorder's channel number
    int stateType = 0;   // kChannelSet or kChannelDeleted
    std::string channelName;
};

// The recorder applied the camera parameters it was given.
class CSetIPCParaSuccInfo
{
};

enum class InfoKind
{
    ChanChange,
    SetIPCParaSucc,
};

// The envelope of one message: its kind and the record of that kind.
class CCommunicationInfo
{
public:
    InfoKind kind = InfoKind::SetIPCParaSucc;
    CChanChangeInfo chanChange;
    CSetIPCParaSuccInfo setIPCParaSucc;
};

// Listeners of the process. Remove waits for a delivery in progress, so no
// call reaches a listener after it returns.
void AddListener(CCommunicationListener* listener);
void RemoveListener(CCommunicationListener* listener);
// Hands the message to every listener, in the order they were added.
void Deliver(const CCommunicationInfo& info);

}  // namespace InterProcessComm
