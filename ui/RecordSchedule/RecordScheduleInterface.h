#pragma once

#include "ui/MainWindow/EmptyPage.h"

namespace Corvane {

// The record schedule page. Until its subsystem joins the client its tab shows
// an empty view with the page's name.
class CRecordScheduleInterface : public CEmptyPage
{
public:
    CRecordScheduleInterface();
};

}  // namespace Corvane
