#pragma once

// Turns the capability keywords by which an access-control device names the
// events that can start a linkage into one map per main type, from sub-type
// code to the dictionary's name. Keywords match whole and case-sensitively.

#include <map>
#include <string>
#include <vector>

#include <QString>

namespace ACC {

class CAlarmLinkAbilityConvert
{
public:
    // Empties the four maps, then enters every sub-type whose keyword the list holds.
    static void GetAbilityMaps(std::map<int, QString>& deviceEvents, std::map<int, QString>& alarmInEvents,
                               std::map<int, QString>& doorEvents, std::map<int, QString>& cardReaderEvents,
                               const std::vector<std::string>& keywords);
};

}  // namespace ACC
