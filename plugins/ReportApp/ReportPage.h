#pragma once

#include <memory>

#include "ui/MainWindow/IAbstractWidget.h"

namespace ReportApp {

// A report page of the client as the plug-in hands it to the page host: the
// client's page descriptor, answered through unchanged, except that its page
// is built on first use. The host leaves some report frames out of its
// start-up InitUi, and a tab is only given to a page that has a view, so the
// first opening builds it. GUI thread.
class CReportPage final : public corvane::IAbstractWidget
{
public:
    explicit CReportPage(std::unique_ptr<corvane::IAbstractWidget> descriptor);
    ~CReportPage() override;
    CReportPage(const CReportPage&) = delete;
    CReportPage& operator=(const CReportPage&) = delete;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;
    QWidget* GetOperatorView() const override;
    void InitUi() override;
    bool ShowView() override;
    void HideView() override;
    void UpdateAfterSwitchUser() override;
    bool IsWorking() const override;
    void StopWorking() override;
    QString GetWorkInfomation() const override;
    void Close() override;

    corvane::IAbstractWidget& GetDescriptor() const { return *m_pDescriptor; }

private:
    const std::unique_ptr<corvane::IAbstractWidget> m_pDescriptor;
};

}  // namespace ReportApp
