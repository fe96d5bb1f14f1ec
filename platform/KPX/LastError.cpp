#include "KPX/LastError.h"

#include "KPX/Utils.h"

#include <cerrno>

namespace {

thread_local int t_lastError = 0;

}  // namespace

int KPX_GetLastError()
{
    return t_lastError;
}

namespace KPX::details {

void SetLastError(int code)
{
    t_lastError = code;
}

int Fail(int code)
{
    SetLastError(code);
    return -1;
}

int FailWithErrno()
{
    return Fail(errno);
}

}  // namespace KPX::details
