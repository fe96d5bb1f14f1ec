#pragma once

#include "ui/MainWindow/EmptyPage.h"

namespace Corvane {

// The log search page. Until its subsystem joins the client its tab shows
// an empty view with the page's name.
class CLogSearchInterface : public CEmptyPage
{
public:
    CLogSearchInterface();
};

}  // namespace Corvane
