#include "ui/RecordSchedule/RecordScheduleInterface.h"

#include "ui/RecordSchedule/RecordSchedule.h"
#include "ui/RecordSchedule/RecordScheduleForm.h"

namespace Corvane {

namespace {

const PageTexts kRecordScheduleTexts{
    "RecordSchedule",
    "CRecordScheduleInterface",
    QT_TRANSLATE_NOOP("CRecordScheduleInterface", "Record Schedule"),
    QT_TRANSLATE_NOOP("CRecordScheduleInterface", "Configure the recording schedule and related parameters."),
    ":/Corvane/ControlPanel/Images/ControlPanel/RecordSchedule.png",
    ":/Corvane/Navigate/Images/Public/Component/Navigate/RecordSchedule.png",
    ":/Corvane/Menu/Images/System/Menu/RecordSchedule.png"};

}  // namespace

CRecordScheduleInterface::CRecordScheduleInterface()
    : CFirstViewPage(
          kRecordScheduleTexts, [] { return new CRecordSchedule(nullptr); },
          [](QWidget* page) { static_cast<CRecordSchedule*>(page)->UpdateAfterSwitchUser(); })
{
    InitRecordScheduleResources();
}

CRecordScheduleInterface::~CRecordScheduleInterface() = default;

CRecordSchedule* CRecordScheduleInterface::View() const
{
    return static_cast<CRecordSchedule*>(BuiltPage());
}

bool CRecordScheduleInterface::IsWorking() const
{
    const CRecordSchedule* view = View();
    return view && view->IsWorking();
}

}  // namespace Corvane
