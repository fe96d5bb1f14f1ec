#pragma once

#include "ui/MainWindow/FirstViewPage.h"

namespace Corvane {

// The log page's entry in the main window: frame "LocalLog", its names and
// icons, and the page itself, made when first asked for after InitUi. The
// page never holds up closing or switching users.
class CLogSearchInterface : public CFirstViewPage
{
public:
    CLogSearchInterface();
    ~CLogSearchInterface() override;
};

}  // namespace Corvane
