#pragma once

// A channel changed (its number, state and name), as a copyable event.

#include <string>

#include <QEvent>

#include "logical/PublicInterface/InterProcessComm.h"

namespace Corvane {

class CChanChangeInfoEvent : public QEvent
{
public:
    CChanChangeInfoEvent() : QEvent(QEvent::User) {}
    // The values of the recorder's message; a null record leaves them unset.
    explicit CChanChangeInfoEvent(const InterProcessComm::CChanChangeInfo* info);

    int GetChannelNo() const { return m_nChannelNo; }
    int GetStateType() const { return m_nStateType; }
    std::string GetChannelName() const { return m_strChannelName; }
    int SwitchStateType(const InterProcessComm::CChanChangeInfo* /*info*/) const { return 0; }

private:
    int m_nChannelNo = -1;  // -1: unset
    int m_nStateType = 0;
    std::string m_strChannelName;
};

}  // namespace Corvane
