#pragma once

// The e-mail settings changed, as a copyable event; it carries nothing of its own.

#include <QEvent>

#include "logical/PublicInterface/InterProcessComm.h"

namespace Corvane {

class CSetEmailInfoEvent : public QEvent
{
public:
    CSetEmailInfoEvent() : QEvent(QEvent::User) {}
    // The record is not read: no channel fills one.
    explicit CSetEmailInfoEvent(const InterProcessComm::CSetEmailInfo* /*info*/) : CSetEmailInfoEvent() {}
};

}  // namespace Corvane
