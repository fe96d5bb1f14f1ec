#include "libFoundry/Error.h"

namespace Foundry::Error {

namespace {
thread_local _ErrorCode t_lastError;
}

void SetLastError(const _ErrorCode& error)
{
    t_lastError = error;
}

_ErrorCode GetLastError()
{
    return t_lastError;
}

}  // namespace Foundry::Error
