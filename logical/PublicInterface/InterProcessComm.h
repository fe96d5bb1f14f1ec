#pragma once

// The records of the inter-process change messages. Only their names are
// known to the client: no channel carries them, and nothing reads their contents.

namespace InterProcessComm {

class CUserChangeInfo;
class CChanRecTypeChangeInfo;
class CChanChangeInfo;
class CAlarmInChangeInfo;
class CAlarmOutChangeInfo;
class CLinkPortInfo;
class CSetIPCParaSuccInfo;
class CChannelStatusInfo;
class CSetEmailInfo;
class CAuxAlarmInputChangeInfo;
class CCommunicationInfo;  // the envelope of one message

// What a receiver of the messages implements.
class CCommunicationListener
{
public:
    virtual ~CCommunicationListener() = default;
    virtual void Receive(const CCommunicationInfo* info) = 0;
};

}  // namespace InterProcessComm
