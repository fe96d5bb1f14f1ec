#include "Rowkeep/SQlite3Error.h"

#include <sqlite3.h>

#include <utility>

namespace Rowkeep {

CSQlite3Error::CSQlite3Error(int code, std::string message) : m_nCode(code), m_strMessage(std::move(message)) {}

const char* CSQlite3Error::what() const noexcept
{
    return m_strMessage.c_str();
}

bool CSQlite3Error::IsDamage() const
{
    return Rowkeep::IsDamage(m_nCode);
}

bool CSQlite3Error::IsDiskFault() const
{
    return Rowkeep::IsDiskFault(m_nCode);
}

bool IsDamage(int code)
{
    return (code & 0xFF) == SQLITE_CORRUPT || (code & 0xFF) == SQLITE_NOTADB;
}

bool IsBusy(int code)
{
    return (code & 0xFF) == SQLITE_BUSY;
}

bool IsHeld(int code)
{
    return IsBusy(code) || (code & 0xFF) == SQLITE_LOCKED;
}

bool IsDiskFault(int code)
{
    switch (code & 0xFF) {
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
            return true;
        default:
            return false;
    }
}

}  // namespace Rowkeep
