#include "ui/CorvaApplication/CorvaneEventFilter.h"

namespace Corvane {

bool CCorvaneEventFilter::nativeEventFilter(const QByteArray& /*eventType*/, void* /*message*/, long* /*result*/)
{
    return false;
}

}  // namespace Corvane
