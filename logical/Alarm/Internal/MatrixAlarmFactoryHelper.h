#pragma once

// The alarms of one matrix report, one builder per kind of object. Each
// looks the matrix up by its login ID, appends at most one alarm stamped
// with the client's clock to the caller's list and answers whether it did.

#include <vector>

#include "logical/PublicInterface/AlarmType.h"

namespace corvane {

class IAlarm;

namespace MatrixAlarmFactoryHelper {

bool CreateSubBoardAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type, unsigned int boardNo);
// The temperature in hundredths of a degree.
bool CreateTempratureAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type, bool mainBoard,
                           unsigned int boardNo, int temperature);
bool CreateFanAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type, unsigned int fanNo);
// On the device of the sub-system when the matrix has it as a slave; on the
// matrix itself otherwise.
bool CreateSubSystemAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type, unsigned int subSystemNo,
                          unsigned int boardNo);
bool CreateOtherAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type);

}  // namespace MatrixAlarmFactoryHelper

}  // namespace corvane
