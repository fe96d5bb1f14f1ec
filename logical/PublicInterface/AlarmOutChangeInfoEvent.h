#pragma once

// An alarm output changed, as a copyable event; it carries nothing of its own.

#include <QEvent>

#include "logical/PublicInterface/InterProcessComm.h"

namespace Corvane {

class CAlarmOutChangeInfoEvent : public QEvent
{
public:
    CAlarmOutChangeInfoEvent() : QEvent(QEvent::User) {}
    // The record is not read: no channel fills one.
    explicit CAlarmOutChangeInfoEvent(const InterProcessComm::CAlarmOutChangeInfo* /*info*/) : CAlarmOutChangeInfoEvent() {}
};

}  // namespace Corvane
