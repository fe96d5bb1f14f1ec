#include "ui/MainWindow/MainWindowManager.h"

#include <QCoreApplication>
#include <QCursor>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/PublicClientController.h"
#include "ui/CorvaApplication/CustomEvent.h"
#include "ui/MainWindow/AbstractDialog.h"
#include "ui/MainWindow/AuxiliaryDragFrame.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/ViewStoregeManager.h"

namespace Corvane {

namespace {

// The size a page gets in a window of its own.
constexpr int kAuxiliaryWidth = 1024;
constexpr int kAuxiliaryHeight = 768;

// The controller tells the user of a refusal.
bool MayOpenPages(QWidget* mainWindow)
{
    const CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    return controller &&
           controller->CheckOtherOperRight(UserPermission::OpenPage, mainWindow, Dataloom::NoPrivilegeNotice);
}

void SendInsertTab(QWidget* frame, const QString& frameID, const QString& pluginPID, const QVariant& auxiliaryPage)
{
    CCustomEvent event(CCustomEvent::InsertTab);
    event.InsertPairData(CCustomEvent::FrameID, frameID);
    event.InsertPairData(CCustomEvent::PluginID, pluginPID);
    if (auxiliaryPage.isValid())
        event.InsertPairData(CCustomEvent::AuxiliaryPage, auxiliaryPage);
    QCoreApplication::sendEvent(frame, &event);
}

// A window opened from a menu stands over the main window as it is now; the
// screen centres it only while no main window is shown.
void PlaceNewWindow(QWidget* frame, const QWidget* mainWindow, bool centre)
{
    if (centre && mainWindow && mainWindow->isVisible()) {
        CorvaGUIToolkit::CentreOnWindow(frame, mainWindow);
        return;
    }
    if (centre && CorvaGUIToolkit::IsAvailableDesktop()) {
        CorvaGUIToolkit::MoveToScreenCenter(frame);
        return;
    }
    const QPoint cursor = CorvaGUIToolkit::GetAvailablePoint(QCursor::pos());
    frame->move(CorvaGUIToolkit::GetAvailablePoint(cursor - QPoint(1, 1)));
}

}  // namespace

void CMainWindowManager::ShowFrame(const QString& frameID, const QString& pluginPID)
{
    if (!MayOpenPages(GetMainWidow()))
        return;
    corvane::IAbstractWidget* page = CViewStoregeManager::Instance()->GetAbstractWidget(frameID, pluginPID);
    if (!page)
        return;
    if (auto* dialog = dynamic_cast<CAbstractDialog*>(page)) {
        dialog->ShowDialog(GetMainWidow());
        return;
    }
    const CClientRestoreManager* windows = CClientRestoreManager::Instance();
    QWidget* frame = windows->GetWndByValue(frameID, pluginPID);
    if (!frame)
        frame = windows->GetWndByIndex(0);
    if (frame)
        SendInsertTab(frame, frameID, pluginPID, QVariant());
}

void CMainWindowManager::ShowAuxiliaryFrame(const QString& frameID, const QString& pluginPID, bool centre)
{
    OpenInNewWindow(frameID, pluginPID, false, centre);
}

void CMainWindowManager::ShowAuxiliaryAdditionalFrame(const QString& pluginPID, bool centre)
{
    if (!MayOpenPages(GetMainWidow()))
        return;
    const corvane::IAbstractWidget* page = CViewStoregeManager::Instance()->GetAbstractWidget(QString(), pluginPID);
    if (page)
        OpenInNewWindow(page->GetFrameID(), pluginPID, true, centre);
}

void CMainWindowManager::OpenInNewWindow(const QString& frameID, const QString& pluginPID, bool auxiliaryPage,
                                         bool centre)
{
    // A window without a page to show would stand empty.
    const corvane::IAbstractWidget* page = CViewStoregeManager::Instance()->GetAbstractWidget(frameID, pluginPID);
    if (!page || !page->GetOperatorView())
        return;
    auto* frame = new CAuxiliaryDragFrame(GetMainWidow(), Qt::Tool | Qt::FramelessWindowHint);
    SendInsertTab(frame, frameID, pluginPID, auxiliaryPage);
    PlaceNewWindow(frame, GetMainWidow(), centre);
    frame->ShowSize(kAuxiliaryWidth, kAuxiliaryHeight);
    // Placed by its corner, the new window may reach beyond the screen's edge.
    CorvaGUIToolkit::KeepOnScreen(frame);
    frame->show();
}

}  // namespace Corvane
