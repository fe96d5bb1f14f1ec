#pragma once

#include "ui/MainWindow/PageNames.h"
#include "ui/MainWindow/PageOnFirstView.h"

class QWidget;

namespace Corvane {

// A report's entry in the main window: its frame ID, names and icons, and
// the page, made when first asked for after InitUi (the page host may leave
// the frame out of its start-up InitUi). The derived descriptor gives the
// texts, translated in its own class's context, and builds its page in MakePage.
class CReportPageDescriptor : public CIdleNamedPage<>
{
public:
    ~CReportPageDescriptor() override;
    CReportPageDescriptor(const CReportPageDescriptor&) = delete;
    CReportPageDescriptor& operator=(const CReportPageDescriptor&) = delete;

    // Null before InitUi; the first call after it makes the page.
    QWidget* GetOperatorView() const override;
    void InitUi() override;

protected:
    explicit CReportPageDescriptor(const PageTexts& texts);
    // The page if it was made, without making it.
    QWidget* BuiltPage() const { return m_page.Built(); }

private:
    // A new page without a parent; the descriptor owns it.
    virtual QWidget* MakePage() const = 0;

    mutable CPageOnFirstView m_page;
};

}  // namespace Corvane
