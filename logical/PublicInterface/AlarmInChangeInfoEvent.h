#pragma once

// An alarm input changed (its state, slot number and name), as a copyable event.

#include <string>

#include <QEvent>

#include "logical/PublicInterface/InterProcessComm.h"

namespace Corvane {

class CAlarmInChangeInfoEvent : public QEvent
{
public:
    CAlarmInChangeInfoEvent() : QEvent(QEvent::User) {}
    // The record is not read: no channel fills one.
    explicit CAlarmInChangeInfoEvent(const InterProcessComm::CAlarmInChangeInfo* /*info*/)
        : CAlarmInChangeInfoEvent()
    {
    }

    int GetStateType() const { return m_nStateType; }
    int GetAlarmInSoltNo() const { return m_nAlarmInSlotNo; }
    std::string GetAlarmInName() const { return m_strAlarmInName; }
    int SwitchStateType(const InterProcessComm::CAlarmInChangeInfo* /*info*/) const { return 0; }

private:
    int m_nStateType = 0;
    int m_nAlarmInSlotNo = -1;  // -1: unset
    std::string m_strAlarmInName;
};

}  // namespace Corvane
