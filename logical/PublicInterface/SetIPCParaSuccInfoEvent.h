#pragma once

// Camera parameters were set successfully, as a copyable event; it carries nothing of its own.

#include <QEvent>

#include "logical/PublicInterface/InterProcessComm.h"

namespace Corvane {

class CSetIPCParaSuccInfoEvent : public QEvent
{
public:
    CSetIPCParaSuccInfoEvent() : QEvent(QEvent::User) {}
    // The record is not read: no channel fills one.
    explicit CSetIPCParaSuccInfoEvent(const InterProcessComm::CSetIPCParaSuccInfo* /*info*/) : CSetIPCParaSuccInfoEvent() {}
};

}  // namespace Corvane
