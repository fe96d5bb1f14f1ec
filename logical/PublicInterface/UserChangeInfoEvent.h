#pragma once

// A user of the client changed, as a copyable event; it carries nothing of its own.

#include <QEvent>

#include "logical/PublicInterface/InterProcessComm.h"

namespace Corvane {

class CUserChangeInfoEvent : public QEvent
{
public:
    CUserChangeInfoEvent() : QEvent(QEvent::User) {}
    // The record is not read: no channel fills one.
    explicit CUserChangeInfoEvent(const InterProcessComm::CUserChangeInfo* /*info*/) : CUserChangeInfoEvent() {}
};

}  // namespace Corvane
