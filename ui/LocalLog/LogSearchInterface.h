#pragma once

#include "ui/MainWindow/EmptyPage.h"

namespace Corvane {

// The log search page: the client's own logs and the devices' logs, searched
// by time and type, backed up and exported with their pictures. Until those
// searches are built its tab shows an empty view with the page's name.
class CLogSearchInterface : public CEmptyPage
{
public:
    CLogSearchInterface();
};

}  // namespace Corvane
