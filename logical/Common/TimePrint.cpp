#include "logical/Common/TimePrint.h"

#include <cstdio>
#include <ctime>

#include "KPX/KPX.h"
#include "libFoundry/Log.h"

namespace comm_method {

namespace details {
bool b_print = true;
}  // namespace details

CTimePrint::CTimePrint(const std::string& functionName, const std::string& moduleTag, int threshold)
    : m_nStart(std::clock()), m_strFunctionName(functionName), m_strModuleTag(moduleTag), m_nThreshold(threshold)
{
}

CTimePrint::~CTimePrint()
{
    if (!details::b_print)
        return;
    const auto elapsed = static_cast<std::uint64_t>(std::clock() - m_nStart);
    // A negative threshold, taken as unsigned, is never exceeded.
    if (elapsed <= static_cast<std::uint64_t>(static_cast<std::int64_t>(m_nThreshold)))
        return;
    static const char kFormat[] = "Exit function:%s, Spend Time: %d";
    char message[4096] = {};
    std::snprintf(message, sizeof(message), kFormat, m_strFunctionName.c_str(), static_cast<int>(elapsed));
    Foundry::details::CLog::Instance().Debug(m_strModuleTag.c_str(), message, __FILE__, __func__, __LINE__);
    KPX_OutputDebug("%s\n", message);
}

}  // namespace comm_method
