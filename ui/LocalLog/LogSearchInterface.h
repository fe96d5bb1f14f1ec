#pragma once

#include "ui/MainWindow/PageNames.h"
#include "ui/MainWindow/PageOnFirstView.h"

namespace Corvane {

class CLocalLogWidget;

// The log page's entry in the main window: frame "LocalLog", its names and
// icons, and the page itself, made when first asked for after InitUi. The
// page never holds up closing or switching users.
class CLogSearchInterface : public CIdleNamedPage<>
{
public:
    CLogSearchInterface();
    ~CLogSearchInterface() override;
    CLogSearchInterface(const CLogSearchInterface&) = delete;
    CLogSearchInterface& operator=(const CLogSearchInterface&) = delete;

    // Null before InitUi and once the page is gone; the first call after
    // InitUi makes the page.
    QWidget* GetOperatorView() const override;
    void InitUi() override;
    void UpdateAfterSwitchUser() override;

private:
    mutable CPageOnFirstView m_page;
};

}  // namespace Corvane
