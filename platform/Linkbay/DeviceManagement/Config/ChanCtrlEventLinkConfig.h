#pragma once

// The lane-event linkage of an access-control device's channel controller,
// read and written as configuration command 4030. Keys: "linkCount" and, for
// each entry i from 1, "eventType_i", "masterAlarmOut_i" and "slaveAlarmOut_i".
// A reply is outside input: a count above kMaxChanCtrlEventLinks or an entry
// that lacks a key fails the read, so a short or oversized record is never
// taken for the device's linkage.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "Linkbay/DeviceManagement/Config/PorticoConfig.h"

namespace lbx {

// One lane event and the alarm outputs of the master and of the slave
// channel controller it switches, as ","-separated output numbers.
struct ChanCtrlEventLinkParam
{
    std::int32_t nEventType = 0;
    std::string strMasterAlarmOut;
    std::string strSlaveAlarmOut;

    bool operator==(const ChanCtrlEventLinkParam& other) const
    {
        return nEventType == other.nEventType && strMasterAlarmOut == other.strMasterAlarmOut &&
               strSlaveAlarmOut == other.strSlaveAlarmOut;
    }
    bool operator!=(const ChanCtrlEventLinkParam& other) const { return !(*this == other); }
};

struct ChanCtrlEventLinkParameters
{
    std::vector<ChanCtrlEventLinkParam> vecEventLink;

    bool operator==(const ChanCtrlEventLinkParameters& other) const { return vecEventLink == other.vecEventLink; }
    bool operator!=(const ChanCtrlEventLinkParameters& other) const { return !(*this == other); }
};

// A channel controller reports six lane events; more than this is no record of one.
inline constexpr int kMaxChanCtrlEventLinks = 64;

class CChanCtrlEventLinkConfig final : public AbstractPorticoConfigParams<ChanCtrlEventLinkParameters>
{
public:
    static constexpr int kConfigCmd = 4030;

    // A reply that does not carry a whole list fails, params untouched and
    // the last error {kSourceNetSDK, kPorticoErrBadDocument}.
    bool GetConfigParams(const std::string& deviceId, ChanCtrlEventLinkParameters& params) override;

protected:
    void BuildQueryXML() override;
    void ConvertToParams(ChanCtrlEventLinkParameters& params) override;
    void ConvertFromParams(const ChanCtrlEventLinkParameters& params) override;

private:
    // Whether the last ConvertToParams found a whole list; the lock keeps it
    // with the read that set it.
    std::mutex m_readMutex;
    bool m_bReplyWhole = false;
};

}  // namespace lbx
