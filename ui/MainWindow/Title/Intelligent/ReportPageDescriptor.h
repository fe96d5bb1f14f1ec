#pragma once

#include "ui/MainWindow/FirstViewPage.h"

class QWidget;

namespace Corvane {

// A report's entry in the main window: its frame ID, names and icons, and
// the page, made when first asked for after InitUi (the page host may leave
// the frame out of its start-up InitUi). The derived descriptor gives the
// texts, translated in its own class's context, and builds its page in MakePage.
class CReportPageDescriptor : public CFirstViewPage
{
public:
    ~CReportPageDescriptor() override;

protected:
    explicit CReportPageDescriptor(const PageTexts& texts);

private:
    // A new page without a parent; the descriptor owns it.
    virtual QWidget* MakePage() const = 0;
};

}  // namespace Corvane
