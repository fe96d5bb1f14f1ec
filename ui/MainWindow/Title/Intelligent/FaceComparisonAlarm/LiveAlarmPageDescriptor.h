#pragma once

// The entry the alarm pages with live video share.

#include <QCoreApplication>
#include <QString>

#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptor.h"

namespace Corvane {

// The entry of an alarm page with live video (the face-comparison and the
// target-capture alarm pages): the page shows alarms from the opening of its
// tab until the tab closes, and holds the tab open while it shows live video.
// Page is the page's class, made without a parent, with EnableFunction(bool),
// ClosePreview() and IsWorking(); the member definitions need it complete, so
// the derived entry's source file holds them. The texts' context translates
// the question about the running live view.
template <class Page>
class CLiveAlarmPageDescriptor : public CReportPageDescriptor
{
public:
    // Switches the page's alarm display on; true, page or not.
    bool ShowView() override
    {
        if (auto* page = static_cast<Page*>(GetOperatorView()))
            page->EnableFunction(true);
        return true;
    }
    // Switches the alarm display off, then closes the live views.
    void HideView() override
    {
        if (Page* page = Built()) {
            page->EnableFunction(false);
            page->ClosePreview();
        }
    }
    bool IsWorking() const override
    {
        const Page* page = Built();
        return page && page->IsWorking();
    }
    void StopWorking() override
    {
        if (Page* page = Built())
            page->ClosePreview();
    }
    QString GetWorkInfomation() const override
    {
        return QCoreApplication::translate(m_context, "The live view is in process.");
    }

protected:
    explicit CLiveAlarmPageDescriptor(const PageTexts& texts) : CReportPageDescriptor(texts), m_context(texts.context)
    {
    }

private:
    Page* Built() const { return static_cast<Page*>(BuiltPage()); }
    QWidget* MakePage() const override { return new Page(nullptr); }

    const char* const m_context;
};

}  // namespace Corvane
