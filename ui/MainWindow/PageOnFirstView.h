#pragma once

#include <functional>

#include <QPointer>

class QWidget;

namespace Corvane {

// A page's widget, made when it is first asked for after InitUi rather than
// by InitUi itself: the registry's start-up InitUi then costs nothing for a
// page the operator never opens. The holder deletes the widget unless a
// window that took it along deleted it first; a later InitUi makes it anew.
class CPageOnFirstView
{
public:
    using Maker = std::function<QWidget*()>;
    using Updater = std::function<void(QWidget*)>;

    // afterUserSwitch tells the widget of a user change.
    explicit CPageOnFirstView(Maker maker, Updater afterUserSwitch = {});
    ~CPageOnFirstView();
    CPageOnFirstView(const CPageOnFirstView&) = delete;
    CPageOnFirstView& operator=(const CPageOnFirstView&) = delete;

    // The page's InitUi: the widget is made on the next View() unless it exists.
    void Want();
    // The widget, made now when wanted; null before the first Want().
    QWidget* View();
    // The widget when it was made, without making it.
    QWidget* Built() const;
    // The user changed: a made widget is told now, one still to be made right
    // after it is made, so that it stands as if it had been made at start.
    void SwitchUser();

private:
    Maker m_maker;
    Updater m_afterUserSwitch;
    bool m_bWanted = false;
    bool m_bUserSwitchPending = false;
    QPointer<QWidget> m_pPage;
};

}  // namespace Corvane
