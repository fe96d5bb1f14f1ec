#pragma once

#include <cstdint>
#include <string>

namespace comm_method {

namespace details {
// Turns the timing output on; on for the whole run.
extern bool b_print;
}  // namespace details

// Scope timer: when it goes out of scope after more processor-clock ticks
// than the threshold, it logs the step's name and duration at Debug level,
// under the module tag as logger name, and writes the same to the debug output.
class CTimePrint
{
public:
    CTimePrint(const std::string& functionName, const std::string& moduleTag, int threshold);
    ~CTimePrint();

    CTimePrint(const CTimePrint&) = delete;
    CTimePrint& operator=(const CTimePrint&) = delete;

private:
    std::int64_t m_nStart;
    std::string m_strFunctionName;
    std::string m_strModuleTag;
    int m_nThreshold;
};

}  // namespace comm_method
