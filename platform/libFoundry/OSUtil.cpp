#include "libFoundry/OSUtil.h"

namespace Foundry::OSUtil {

int GetWindowsOsMajorVersion()
{
    return 10000;
}

}  // namespace Foundry::OSUtil
