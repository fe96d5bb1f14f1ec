#pragma once

// The names, icons and idle steps that pages of fixed texts share.

#include <QPixmap>
#include <QString>

#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/PageTexts.h"

namespace Corvane {

// The frame ID, names and icons of a page made of fixed texts: the page's name
// is its panel, tab and menu name. Base is the page interface the page
// implements (the page interface itself, or a kind of page such as a dialog
// page); the derived page gives the rest. GUI thread.
template <class Base = corvane::IAbstractWidget>
class CPageNames : public Base
{
public:
    QString GetFrameID() const override { return m_texts.FrameID(); }
    QString GetPanelName() const override { return Name(); }
    QString GetPanelDescription() const override { return m_texts.Translate(m_texts.description); }
    QPixmap GetPanelIcon() const override { return PageTexts::Picture(m_texts.panelIcon); }
    QString GetTabName() const override { return Name(); }
    QPixmap GetTabIcon() const override { return PageTexts::Picture(m_texts.tabIcon); }
    QString GetMenuName() const override { return Name(); }
    QPixmap GetMenuIcon() const override { return PageTexts::Picture(m_texts.menuIcon); }

protected:
    explicit CPageNames(const PageTexts& texts) : m_texts(texts) {}

    // The page's name, translated in the page's context.
    QString Name() const { return m_texts.Translate(m_texts.name); }

private:
    const PageTexts m_texts;
};

// A page that runs no work of its own and needs no word when it is shown,
// hidden, switched to another user or closed. Base is as for CPageNames; a
// page overrides the steps it does take part in.
template <class Base>
class CIdlePage : public Base
{
public:
    bool ShowView() override { return true; }
    void HideView() override {}
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override { return false; }
    void StopWorking() override {}
    QString GetWorkInfomation() const override { return QString(); }
    void Close() override {}

protected:
    using Base::Base;
};

// The usual page of fixed texts that runs no work.
template <class Base = corvane::IAbstractWidget>
using CIdleNamedPage = CIdlePage<CPageNames<Base>>;

}  // namespace Corvane
