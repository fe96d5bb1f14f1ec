#pragma once

#include <string>
#include <utility>
#include <vector>

// Reading what the devices kept: a kept value outside what the device's own
// records hold is refused, the rest of its record taken. What one record
// loses is told in one log line, however many values it held.
namespace simsite {

// The number a kept member is named by, in its plain decimal form ("7", not
// "07", "+7" or "7.0"), within minimum to maximum; false for anything else.
bool KeptNumber(const std::string& name, int minimum, int maximum, int& number);

class CKeptRefusals
{
public:
    // One more value refused, for the reason given ("a preset numbered outside 1 to 300").
    void Refuse(const std::string& reason);
    // One error line: the record, then each reason with how often it came;
    // nothing when nothing was refused.
    void Log(const std::string& record) const;

private:
    std::vector<std::pair<std::string, int>> m_vecReasons;
};

}  // namespace simsite
