#include "libFoundry/DropBurst.h"

#include <utility>

#include "libFoundry/Log.h"

namespace Foundry {

CDropBurst::CDropBurst(const char* logger, std::string what) : m_logger(logger), m_what(std::move(what)) {}

bool CDropBurst::Drop()
{
    return ++m_nDropped == 1;
}

void CDropBurst::End()
{
    if (m_nDropped > 1)
        FOUNDRY_LOG_ERROR(m_logger, "%llu more %s.", static_cast<unsigned long long>(m_nDropped - 1), m_what.c_str());
    m_nDropped = 0;
}

}  // namespace Foundry
