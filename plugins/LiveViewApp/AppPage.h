#pragma once

#include <functional>
#include <utility>

#include <QPointer>
#include <QWidget>

#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/PageTexts.h"

namespace LiveViewApp {

// A page of the plug-in as the client's page registry sees it: fixed texts
// and pictures, and a view built once, on first use, by the derived page.
// The work a page runs is the video it plays: closing the client ends it.
// The view is lent to the window whose tab shows it; a window that goes
// first may take it along, so the page holds it weakly and deletes it itself
// only when it outlives the window. GUI thread.
class CAppPage : public corvane::IAbstractWidget
{
public:
    // workInfo: the question whether to stop the page's work, translated in
    // the texts' context.
    CAppPage(const Corvane::PageTexts& texts, const char* workInfo);
    ~CAppPage() override;
    CAppPage(const CAppPage&) = delete;
    CAppPage& operator=(const CAppPage&) = delete;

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
    bool ShowView() override { return true; }
    void HideView() override {}
    void UpdateAfterSwitchUser() override {}
    QString GetWorkInfomation() const override;
    void Close() override { StopWorking(); }

protected:
    virtual QWidget* MakeView() const = 0;
    // Null until the view is built, and after it went with its window.
    QWidget* BuiltView() const { return m_pView; }

private:
    const Corvane::PageTexts m_texts;
    const char* const m_pWorkInfo;
    mutable QPointer<QWidget> m_pView;
};

// A page whose view, made by the factory, answers IsWorking() and StopWorking().
template <class View>
class CViewPage final : public CAppPage
{
public:
    using ViewFactory = std::function<View*()>;

    CViewPage(const Corvane::PageTexts& texts, const char* workInfo, ViewFactory factory)
        : CAppPage(texts, workInfo), m_factory(std::move(factory))
    {
    }

    bool IsWorking() const override { return GetView() && GetView()->IsWorking(); }
    void StopWorking() override
    {
        if (GetView())
            GetView()->StopWorking();
    }
    // Null until the view is built.
    View* GetView() const { return static_cast<View*>(BuiltView()); }

private:
    QWidget* MakeView() const override { return m_factory(); }

    const ViewFactory m_factory;
};

}  // namespace LiveViewApp
