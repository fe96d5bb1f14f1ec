#pragma once

// The link port of the inter-process channel, as a copyable event.

#include <QEvent>

#include "logical/PublicInterface/InterProcessComm.h"

namespace Corvane {

class CLinkPortInfoEvent : public QEvent
{
public:
    CLinkPortInfoEvent() : QEvent(QEvent::User) {}
    // The record is not read: no channel fills one.
    explicit CLinkPortInfoEvent(const InterProcessComm::CLinkPortInfo* /*info*/) : CLinkPortInfoEvent() {}

    int GetLinkPort() const { return m_nLinkPort; }

private:
    int m_nLinkPort = -1;  // -1: unset
};

}  // namespace Corvane
