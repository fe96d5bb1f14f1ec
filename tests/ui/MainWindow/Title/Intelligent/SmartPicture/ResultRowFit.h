#pragma once

// The picture-search pages in the room the main window gives a page at its
// first-start size and at 1440 by 900, with the buttons of their result row
// that show at once when the operator picks pictures to export (the widest
// row the page comes to) and the pager of a search that found the pages'
// default limit of 1000 pictures: the page fits, each button lies inside it,
// clear of the others, with its whole text, and so do the pager's "Go" and
// the clip window's times.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QSize>
#include <QString>
#include <QWidget>

#include <set>
#include <vector>

#include "MainWindow/FirstStartPageArea.h"
#include "support/ButtonCaption.h"
#include "support/CutTexts.h"
#include "support/Screenshot.h"
#include "ui/Public/PublicWidget/PageController.h"

namespace corvane::test {

inline std::vector<QPushButton*> ShowRowButtons(QWidget& page, const std::vector<const char*>& names, bool show)
{
    std::vector<QPushButton*> buttons;
    for (const char* name : names) {
        auto* button = page.findChild<QPushButton*>(QLatin1String(name));
        EXPECT_NE(button, nullptr) << name;
        if (!button)
            continue;
        button->setVisible(show);
        buttons.push_back(button);
    }
    return buttons;
}

inline void ShowThousandPictures(QWidget& page)
{
    auto* pager = page.findChild<Corvane::CPageController*>();
    ASSERT_NE(pager, nullptr);
    pager->InitPageInfo(40, 1000);
}

inline void ExpectGoWhole(const QWidget& page)
{
    const auto* go = page.findChild<QPushButton*>(QStringLiteral("pJumpBtn"));
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(ShowsCaptionWhole(*go)) << "the pager's Go shows whole";
}

inline void ExpectTimesWhole(const QWidget& page)
{
    for (const QLabel* times : page.findChildren<QLabel*>(QStringLiteral("m_pLabelState"))) {
        if (!times->isVisible())
            continue;
        EXPECT_LE(times->fontMetrics().horizontalAdvance(times->text()), times->contentsRect().width())
            << "the clip window shows " << times->text().toStdString() << " whole";
    }
}

// Where the page has room the clip window's times keep the page's type.
inline void ExpectTimesInTheirOwnType(const QWidget& page)
{
    for (const QLabel* times : page.findChildren<QLabel*>(QStringLiteral("m_pLabelState"))) {
        if (!times->isVisible())
            continue;
        EXPECT_EQ(times->font().pointSize(), page.font().pointSize()) << "the times keep their type size";
    }
}

// The main window's page area: a resizable scroll area around the stack of
// pages. The page goes back to its owner when the host goes.
class CPageHost
{
public:
    explicit CPageHost(QWidget& page) : m_page(page), m_pStack(new QStackedWidget)
    {
        m_area.setFrameShape(QFrame::NoFrame);
        m_area.setWidgetResizable(true);
        m_area.setWidget(m_pStack);
        m_pStack->addWidget(&page);
    }
    ~CPageHost()
    {
        m_pStack->removeWidget(&m_page);
        m_page.setParent(nullptr);
    }
    QScrollArea& Area() { return m_area; }

private:
    QWidget& m_page;
    QScrollArea m_area;
    QStackedWidget* m_pStack;
};

// Lays the page out in the room; returns the distinct tops of the buttons
// (one per row they take).
inline std::set<int> ExpectRowFits(CPageHost& host, QWidget& page, const std::vector<QPushButton*>& buttons,
                                   QSize room)
{
    host.Area().resize(room);
    host.Area().show();
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    EXPECT_LE(page.minimumSizeHint().width(), room.width());
    EXPECT_LE(page.minimumSizeHint().height(), room.height());
    EXPECT_FALSE(host.Area().horizontalScrollBar()->isVisible());
    EXPECT_FALSE(host.Area().verticalScrollBar()->isVisible());
    EXPECT_EQ(page.size(), room);
    std::set<int> tops;
    std::vector<QRect> places;
    for (const QPushButton* button : buttons) {
        const QString name = button->objectName();
        const QRect place(button->mapTo(&page, QPoint()), button->size());
        EXPECT_TRUE(button->isVisible()) << name.toStdString();
        EXPECT_TRUE(QRect(QPoint(), room).contains(place)) << name.toStdString() << " lies inside the page";
        EXPECT_GE(button->width(), button->sizeHint().width()) << name.toStdString() << " shows its text whole";
        EXPECT_TRUE(ShowsCaptionWhole(*button)) << name.toStdString();
        for (const QRect& other : places)
            EXPECT_FALSE(other.intersects(place)) << name.toStdString() << " overlaps a button before it";
        places.push_back(place);
        tops.insert(place.top());
    }
    ExpectTimesWhole(page);
    ExpectGoWhole(page);
    return tops;
}

inline void ExpectResultRowFitsBothSizes(QWidget& page, const std::vector<const char*>& shown,
                                         const std::vector<const char*>& hidden, const QString& shot)
{
    ShowThousandPictures(page);
    ShowRowButtons(page, hidden, false);
    const std::vector<QPushButton*> buttons = ShowRowButtons(page, shown, true);
    ASSERT_EQ(buttons.size(), shown.size());
    CPageHost host(page);
    {
        SCOPED_TRACE("1024 by 768");
        ExpectRowFits(host, page, buttons, FirstStartPageArea());
        Screenshot(shot + QStringLiteral("-1024"), &host.Area());
    }
    {
        SCOPED_TRACE("1440 by 900");
        EXPECT_LT(ExpectRowFits(host, page, buttons, LargePageArea()).size(), buttons.size())
            << "the buttons share lines where there is room";
        ExpectTimesInTheirOwnType(page);
        Screenshot(shot + QStringLiteral("-1440"), &host.Area());
    }
}

// In the room of the main window at the first-start size and at 1440 by 900
// the page fits and its column of conditions shows every label, button and
// time field whole.
inline void ExpectConditionsWholeBothSizes(QWidget& page, const char* column, const QString& shot)
{
    auto* conditions = page.findChild<QWidget*>(QLatin1String(column));
    ASSERT_NE(conditions, nullptr) << column;
    CPageHost host(page);
    for (const QSize room : {FirstStartPageArea(), LargePageArea()}) {
        SCOPED_TRACE(::testing::Message() << room.width() << " by " << room.height());
        host.Area().resize(room);
        host.Area().show();
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        EXPECT_EQ(CutTexts(*conditions), "");
        EXPECT_FALSE(host.Area().horizontalScrollBar()->isVisible()) << "the page fits";
        Screenshot(shot + QStringLiteral("-%1").arg(room.width()), &host.Area());
    }
}

}  // namespace corvane::test
