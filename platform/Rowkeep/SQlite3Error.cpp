#include "Rowkeep/SQlite3Error.h"

#include <utility>

namespace Rowkeep {

CSQlite3Error::CSQlite3Error(int code, std::string message)
    : m_nCode(code)
    , m_strMessage(std::move(message))
{
}

const char* CSQlite3Error::what() const noexcept
{
    return m_strMessage.c_str();
}

}  // namespace Rowkeep
