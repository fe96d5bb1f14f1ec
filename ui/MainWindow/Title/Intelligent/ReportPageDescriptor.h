#pragma once

#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/PageOnFirstView.h"
#include "ui/MainWindow/PageTexts.h"

class QWidget;

namespace Corvane {

// A report's entry in the main window: its frame ID, names and icons, and
// the page, made when first asked for after InitUi (the page host may leave
// the frame out of its start-up InitUi). The derived descriptor gives the
// texts, translated in its own class's context, and builds its page in MakePage.
class CReportPageDescriptor : public corvane::IAbstractWidget
{
public:
    ~CReportPageDescriptor() override;
    CReportPageDescriptor(const CReportPageDescriptor&) = delete;
    CReportPageDescriptor& operator=(const CReportPageDescriptor&) = delete;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;
    // Null before InitUi; the first call after it makes the page.
    QWidget* GetOperatorView() const override;
    void InitUi() override;
    bool ShowView() override { return true; }
    void HideView() override {}
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override { return false; }
    void StopWorking() override {}
    QString GetWorkInfomation() const override { return QString(); }
    void Close() override {}

protected:
    explicit CReportPageDescriptor(const PageTexts& texts);
    // The page if it was made, without making it.
    QWidget* BuiltPage() const { return m_page.Built(); }

private:
    // A new page without a parent; the descriptor owns it.
    virtual QWidget* MakePage() const = 0;

    const PageTexts m_texts;
    mutable CPageOnFirstView m_page;
};

}  // namespace Corvane
