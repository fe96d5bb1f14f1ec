#pragma once

// The status of a channel changed (for one going off line), as a copyable event.

#include <QEvent>

#include "logical/PublicInterface/InterProcessComm.h"

namespace Corvane {

class CChanStatusChangeInfoEvent : public QEvent
{
public:
    CChanStatusChangeInfoEvent() : QEvent(QEvent::User) {}
    // The record is not read: no channel fills one.
    explicit CChanStatusChangeInfoEvent(const InterProcessComm::CChannelStatusInfo* /*info*/)
        : CChanStatusChangeInfoEvent()
    {
    }

    int GetChannelStatus() const { return m_nChannelStatus; }
    int GetChannelNo() const { return m_nChannelNo; }
    int SwitchChannelStatus(const InterProcessComm::CChannelStatusInfo* /*info*/) const { return 0; }

private:
    int m_nChannelStatus = 0;
    int m_nChannelNo = -1;  // -1: unset
};

}  // namespace Corvane
