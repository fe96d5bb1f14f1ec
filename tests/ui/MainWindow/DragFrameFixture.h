#pragma once

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "CorvaGUIToolkit/TabScene.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WidgetSizeFactory.h"
#include "TestAppPlugin.h"
#include "TestPage.h"
#include "ui/CorvaApplication/CustomEvent.h"
#include "ui/CorvaApplication/LayoutManager.h"
#include "ui/MainWindow/AuxiliaryDragFrame.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/ClientWriterProperty.h"
#include "ui/MainWindow/MainDragFrame.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"

namespace corvane::test {

// Stands in for the main window: size-aware, and it notes the requests to
// close it (which the real one answers with its quit question; here the
// operator always declines) and the custom events it receives.
class CMainWindowStandIn : public QWidget, public CorvaGUIToolkit::CWidgetSizeFactory
{
public:
    int m_nCloseRequests = 0;
    QList<int> m_listCustomEvents;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++m_nCloseRequests;
        event->ignore();
    }

    bool event(QEvent* event) override
    {
        if (dynamic_cast<Corvane::CCustomEvent*>(event))
            m_listCustomEvents.append(event->type());
        return QWidget::event(event);
    }
};

// The main window with its main drag frame over a page registry of test
// pages: the control panel, two management pages, a page without view, the
// mixed-target alarm page, and the main pages of two application plug-ins,
// "Map" (its tab may be dragged) and "Wall" (a fixed tab). The tab order is
// thus ControlPanel, Map, Wall; the management pages stand outside it.
class DragFrameTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        ReleaseSingletons();
        for (const char* frameID : {"ControlPanel", "ResourceManagement", "LocalLog", "NoView",
                                    "MixedTargetDetectionAlarm"}) {
            auto* page = new CTestPage(frameID, m_journal);
            if (QLatin1String(frameID) != QLatin1String("NoView"))
                page->GiveView();
            Registry().Register(Corvane::CViewStoregeManager::ManagerList, page);
        }
        for (CTestPage* page : {&m_mapPage, &m_wallPage})
            page->GiveView();
        Registry().Register(Corvane::CViewStoregeManager::OperationList, &m_mapPage, "MapPlugin");
        Registry().Register(Corvane::CViewStoregeManager::OperationList, &m_wallPage, "WallPlugin");
        m_plugins.Load({{&m_mapPlugin, true}, {&m_wallPlugin, false}});
        Corvane::CViewElementManager::Instance()->Init();

        m_pMainWindow = new CMainWindowStandIn;
        m_pMainWindow->setObjectName("MainWindow");
        auto* layout = new QVBoxLayout(m_pMainWindow);
        m_pFrame = new Corvane::CMainDragFrame(m_pMainWindow, {});
        layout->addWidget(m_pFrame);
        Corvane::CMainWindowManager::Instance()->SetMainWindow(m_pMainWindow);
        m_pMainWindow->resize(1024, 768);
        m_pMainWindow->show();
        m_journal.clear();
    }

    void TearDown() override
    {
        for (const QPointer<Corvane::CAuxiliaryDragFrame>& frame : m_listOwnFrames)
            delete frame.data();
        delete m_pMainWindow;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Registry().UnInit();
        ReleaseSingletons();
        LoggedInUsersTest::TearDown();
    }

    static void ReleaseSingletons()
    {
        Corvane::CMainWindowManager::ReleaseInstance();
        Corvane::CViewElementManager::ReleaseInstance();
        Corvane::CViewStoregeManager::ReleaseInstance();
        Corvane::CClientRestoreManager::ReleaseInstance();
        CorvaGUIToolkit::CUiSingleton<Corvane::CLayoutManager>::ReleaseInstance();
    }

    static Corvane::CViewStoregeManager& Registry() { return *Corvane::CViewStoregeManager::Instance(); }
    static Corvane::CClientRestoreManager& Restore() { return *Corvane::CClientRestoreManager::Instance(); }
    static corvane::IAbstractWidget* Page(const QString& frameID, const QString& pluginPID = QString())
    {
        return Registry().GetAbstractWidget(frameID, pluginPID);
    }
    static QWidget* View(const QString& frameID, const QString& pluginPID = QString())
    {
        return Page(frameID, pluginPID)->GetOperatorView();
    }

    // A page named "Map@MapPlugin" carries its plug-in's ID.
    static void Open(QWidget* frame, const QString& page)
    {
        Corvane::CCustomEvent event(Corvane::CCustomEvent::InsertTab);
        event.InsertPairData(Corvane::CCustomEvent::FrameID, page.section('@', 0, 0));
        if (page.contains('@'))
            event.InsertPairData(Corvane::CCustomEvent::PluginID, page.section('@', 1));
        QCoreApplication::sendEvent(frame, &event);
    }

    static void Open(QWidget* frame, const QStringList& pages)
    {
        for (const QString& page : pages)
            Open(frame, page);
    }

    // The tabs of a frame, each as its page is named for Open.
    static QStringList Tabs(const Corvane::CBaseDragFrame& frame)
    {
        QStringList tabs;
        for (int i = 0; i < frame.GetTabScene()->Count(); ++i) {
            QString frameID;
            QString pluginPID;
            EXPECT_TRUE(frame.GetTabData(i, frameID, pluginPID));
            tabs.append(pluginPID.isEmpty() ? frameID : frameID + '@' + pluginPID);
        }
        return tabs;
    }

    // The tabs the window-layout restore knows of the frame, named alike.
    static QStringList Recorded(QWidget* frame)
    {
        QStringList tabs;
        const Corvane::CClientWriterProperty* record = Restore().GetWriterProperty(frame);
        if (!record)
            return {"not recorded"};
        for (const auto& [frameID, pluginPID] : record->GetPages())
            tabs.append(pluginPID.isEmpty() ? frameID : frameID + '@' + pluginPID);
        return tabs;
    }

    static QString CurrentTab(const Corvane::CBaseDragFrame& frame)
    {
        return Tabs(frame).value(frame.GetTabScene()->CurrentIndex());
    }

    // The widgets in the frame's page stack.
    static QList<QWidget*> Stack(const Corvane::CBaseDragFrame& frame)
    {
        QList<QWidget*> widgets;
        for (int i = 0; i < frame.GetPageStack()->count(); ++i)
            widgets.append(frame.GetPageStack()->widget(i));
        return widgets;
    }

    // A window of its own, as the restore rebuilds one.
    Corvane::CAuxiliaryDragFrame* NewAuxiliaryFrame(const QStringList& pages)
    {
        auto* frame = new Corvane::CAuxiliaryDragFrame(nullptr, Qt::FramelessWindowHint);
        m_listOwnFrames.append(frame);
        Open(frame, pages);
        frame->show();
        return frame;
    }

    static void DeleteClosedFrames() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QStringList m_journal;
    CTestPage m_mapPage{QStringLiteral("Map"), m_journal};
    CTestPage m_wallPage{QStringLiteral("Wall"), m_journal};
    CTestAppPlugin m_mapPlugin{"MapPlugin", &m_mapPage, m_journal};
    CTestAppPlugin m_wallPlugin{"WallPlugin", &m_wallPage, m_journal};
    CLoadedAppPlugins m_plugins;
    CMainWindowStandIn* m_pMainWindow = nullptr;
    Corvane::CMainDragFrame* m_pFrame = nullptr;
    QList<QPointer<Corvane::CAuxiliaryDragFrame>> m_listOwnFrames;
};

}  // namespace corvane::test
