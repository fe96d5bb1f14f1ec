#pragma once

// The record type of a channel changed, as a copyable event; it carries nothing of its own.

#include <QEvent>

#include "logical/PublicInterface/InterProcessComm.h"

namespace Corvane {

class CChanRecTypeChangeInfoEvent : public QEvent
{
public:
    CChanRecTypeChangeInfoEvent() : QEvent(QEvent::User) {}
    // The record is not read: no channel fills one.
    explicit CChanRecTypeChangeInfoEvent(const InterProcessComm::CChanRecTypeChangeInfo* /*info*/) : CChanRecTypeChangeInfoEvent() {}
};

}  // namespace Corvane
