#include "ui/RecordSchedule/RecordScheduleInterface.h"

#include <QtGlobal>

namespace Corvane {

CRecordScheduleInterface::CRecordScheduleInterface()
    : CEmptyPage(
          {"RecordSchedule", "CRecordScheduleInterface",
           QT_TRANSLATE_NOOP("CRecordScheduleInterface", "Record Schedule"),
           QT_TRANSLATE_NOOP("CRecordScheduleInterface", "Configure the recording schedule and related parameters."),
           ":/Corvane/ControlPanel/Images/ControlPanel/RecordSchedule.png",
           ":/Corvane/Navigate/Images/Public/Component/Navigate/RecordSchedule.png", nullptr})
{
}

}  // namespace Corvane
