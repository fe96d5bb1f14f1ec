#include "ui/CorvaApplication/CustomEvent.h"

namespace Corvane {

CCustomEvent::CCustomEvent() : CCustomEvent(QEvent::User) {}

CCustomEvent::CCustomEvent(int type) : QEvent(static_cast<QEvent::Type>(type))
{
    MetaTypeId();
}

int CCustomEvent::MetaTypeId()
{
    // Qt hands back the existing id when the name is registered already.
    return qRegisterMetaType<CCustomEvent>("CCustomEvent&");
}

}  // namespace Corvane
