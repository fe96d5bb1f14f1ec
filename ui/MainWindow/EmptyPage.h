#pragma once

#include <QPointer>
#include <QString>

#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/PageTexts.h"

class QWidget;

namespace Corvane {

// A page whose content is not built yet: it takes its place in the
// registry, the control panel and the menus, and its tab shows an empty view
// with the page's name. The derived page gives its texts and icons, the
// texts translated in the derived class's context. GUI thread.
class CEmptyPage : public corvane::IAbstractWidget
{
public:
    explicit CEmptyPage(const PageTexts& texts);
    ~CEmptyPage() override;
    CEmptyPage(const CEmptyPage&) = delete;
    CEmptyPage& operator=(const CEmptyPage&) = delete;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;
    // Built on first use, so that a page opened before InitUi still shows.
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
    // For a page that is a widget itself: its name is shown in that widget,
    // which stays the page's own object.
    CEmptyPage(const PageTexts& texts, QWidget* selfView);

private:
    QString GetName() const;
    void FillView(QWidget* view) const;

    const PageTexts m_texts;
    QWidget* const m_pSelfView;
    // Made by the page when it is not its own view; a tab's stack may take it
    // along when its window goes first.
    mutable QPointer<QWidget> m_pView;
};

}  // namespace Corvane
