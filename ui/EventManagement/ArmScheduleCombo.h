#pragma once

// The arm-schedule combo of the event pages: the stored templates of a
// schedule type and "Custom", the template a device schedule matches, and
// the schedule the combo's choice stands for.

#include "CorvaGUIToolkit/ScheduleData.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"

class QComboBox;

namespace Corvane {

// Names the type's templates (item data their index) and "Custom" (1000);
// a filled combo keeps its items and only takes the names again.
void FillTemplateNames(QComboBox& combo, CScheduleDbMgr::ScheduleType type);
// Selects the stored template equal to schedule, without a signal of the
// combo when none is and the schedule becomes the type's custom one.
void ShowArmSchedule(QComboBox& combo, CScheduleDbMgr::ScheduleType type, const CorvaGUIToolkit::ScheduleMap& schedule,
                     int segmentsPerDay);
// The schedule of the combo's choice (the first template with none chosen).
CorvaGUIToolkit::ScheduleMap ChosenArmSchedule(const QComboBox& combo, CScheduleDbMgr::ScheduleType type,
                                               bool holiday);

}  // namespace Corvane
