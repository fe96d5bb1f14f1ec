#pragma once

#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <string>

#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"
#include "ui/Public/PublicWidget/ModelRows.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"

namespace corvane::test {

// A click on the check box of a row (the style's indicator rectangle).
inline void ClickCheckBox(QTreeView& view, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.index = index;
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.rect = view.visualRect(index);
    const QRect box = view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

// The resource site with one more recorder of 70 cameras ("Hall Recorder",
// cameras "C01_Hall Recorder" ... "C70_Hall Recorder") in a group of its own.
class ReportCameraTreeFixture : public ResourceSiteTest
{
protected:
    static constexpr int kHallCameras = 70;

    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        simsite::DeviceInfo hall;
        hall.guid = "REC-70";
        hall.name = "Hall Recorder";
        for (int number = 1; number <= kHallCameras; ++number) {
            simsite::ElementInfo channel;
            channel.number = number;
            channel.name = QStringLiteral("C%1").arg(number, 2, 10, QLatin1Char('0')).toStdString();
            hall.channels.push_back(channel);
        }
        ASSERT_TRUE(Site().AddDevice(hall));
        ASSERT_TRUE(ImportMarb("REC-70"));
        Deliver();
    }

    void TearDown() override
    {
        // A click with Shift or Control leaves the application's modifier state
        // behind; a plain click clears it for the tests that follow.
        QWidget probe;
        probe.show();
        QTest::mouseClick(&probe, Qt::LeftButton);
        // The shared model listens to the host's group manager, which goes below.
        CorvaGUIToolkit::CObjectSingleton<Corvane::CHeatMapCameraModel>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    static std::string Hall(int number)
    {
        return QStringLiteral("C%1_Hall Recorder").arg(number, 2, 10, QLatin1Char('0')).toStdString();
    }

    static int State(const QModelIndex& index) { return index.data(Qt::CheckStateRole).toInt(); }

    // Releases the left button on the row as an operator's click would.
    static void Click(QTreeView& view, const QModelIndex& index, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, view.visualRect(index).center());
    }

    // A click on the check box of a row (the style's indicator rectangle).
    static void ClickBox(QTreeView& view, const QModelIndex& index) { ClickCheckBox(view, index); }

    // The action texts of the context menu a right click at point opens;
    // empty when it opens none. The menu is closed again.
    static QStringList ContextMenu(QTreeView& view, const QPoint& point)
    {
        QStringList texts;
        QTimer::singleShot(0, [&texts] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions())
                    texts << action->text() + (action->isCheckable() ? "[x]" : "");
                menu->close();
            }
        });
        emit view.customContextMenuRequested(point);
        QApplication::processEvents();
        return texts;
    }
};

}  // namespace corvane::test
