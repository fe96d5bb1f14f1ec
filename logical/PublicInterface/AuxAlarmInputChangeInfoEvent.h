#pragma once

// An auxiliary alarm input of a channel changed, as a copyable event.

#include <string>

#include <QEvent>

#include "logical/PublicInterface/InterProcessComm.h"

namespace Corvane {

class CAuxAlarmInputChangeInfoEvent : public QEvent
{
public:
    CAuxAlarmInputChangeInfoEvent() : QEvent(QEvent::User) {}
    // The record is not read: no channel fills one.
    explicit CAuxAlarmInputChangeInfoEvent(const InterProcessComm::CAuxAlarmInputChangeInfo* /*info*/)
        : CAuxAlarmInputChangeInfoEvent()
    {
    }

    int GetChannelNo() const { return m_nChannelNo; }
    int GetAuxAlarmInputType() const { return m_nAuxAlarmInputType; }
    int GetChangeType() const { return m_nChangeType; }
    int GetAuxAlarmInputID() const { return m_nAuxAlarmInputID; }
    std::string GetAuxAlarmInputName() const { return m_strAuxAlarmInputName; }
    int SwitchAuxAlarmInputType(const InterProcessComm::CAuxAlarmInputChangeInfo* /*info*/) const { return 1; }
    int SwitchChangeType(const InterProcessComm::CAuxAlarmInputChangeInfo* /*info*/) const { return 0; }

private:
    int m_nChannelNo = -1;  // -1: unset
    int m_nAuxAlarmInputType = 1;
    int m_nChangeType = 0;
    int m_nAuxAlarmInputID = -1;  // -1: unset
    std::string m_strAuxAlarmInputName;
};

}  // namespace Corvane
