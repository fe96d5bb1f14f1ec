#pragma once

#include <QPixmap>
#include <QString>

class QWidget;

namespace corvane {

// A page of the main window: shown in a tab (its operator view) or, for a
// dialog page, opened as a dialog. Application plug-ins implement it too, so
// the order of the operations is fixed. GUI thread.
class IAbstractWidget
{
public:
    virtual ~IAbstractWidget() = default;

    // The fixed, untranslated identifier of the page.
    virtual QString GetFrameID() const = 0;
    virtual QString GetPanelName() const = 0;
    virtual QString GetPanelDescription() const = 0;
    virtual QPixmap GetPanelIcon() const = 0;
    virtual QString GetTabName() const = 0;
    virtual QPixmap GetTabIcon() const = 0;
    virtual QString GetMenuName() const = 0;
    virtual QPixmap GetMenuIcon() const = 0;
    // Null for a page without a view; such a page never gets a tab.
    virtual QWidget* GetOperatorView() const = 0;
    virtual void InitUi() = 0;
    // False refuses the tab.
    virtual bool ShowView() = 0;
    virtual void HideView() = 0;
    // The logged-in user or the user's rights changed.
    virtual void UpdateAfterSwitchUser() = 0;
    // Whether the page has work running that a user change or a close would interrupt.
    virtual bool IsWorking() const = 0;
    virtual void StopWorking() = 0;
    // The text that asks the operator whether to stop that work.
    virtual QString GetWorkInfomation() const = 0;
    // The client quits.
    virtual void Close() = 0;
};

}  // namespace corvane
