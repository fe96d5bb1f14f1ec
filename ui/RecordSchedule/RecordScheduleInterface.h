#pragma once

#include "ui/MainWindow/EmptyPage.h"

namespace Corvane {

// The record schedule page: each camera's record, snapshot and storage-server
// schedules, read from and saved to its device, shown as templates and copied
// to other cameras. Until those are built its tab shows an empty view with
// the page's name.
class CRecordScheduleInterface : public CEmptyPage
{
public:
    CRecordScheduleInterface();
};

}  // namespace Corvane
