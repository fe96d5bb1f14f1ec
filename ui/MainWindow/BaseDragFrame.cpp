#include "ui/MainWindow/BaseDragFrame.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TabScene.h"
#include "CorvaGUIToolkit/TabView.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "ui/CorvaApplication/CustomEvent.h"
#include "ui/CorvaApplication/IClientMainWindowAPI.h"
#include "ui/CorvaApplication/IClientTabSceneAPI.h"
#include "ui/CorvaApplication/LayoutManager.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/MainWindowTitle.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/Public/ClientObjects.h"

namespace Corvane {

namespace {

using corvane::loggers::kMainWindow;
const char kGuideLogger[] = "[Guide]";
// This page shows itself in a window of its own, never in a tab.
const char kMixedTargetAlarm[] = "MixedTargetDetectionAlarm";
constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 768;
constexpr int kDragFrameTitleHeight = 30;
constexpr int kTabBarThickness = 45;
constexpr QSize kDragImageSize(600, 400);

CClientRestoreManager* Restore()
{
    return CClientRestoreManager::Instance();
}

corvane::IAbstractWidget* FindPage(const QString& frameID, const QString& pluginPID)
{
    return CViewStoregeManager::Instance()->GetAbstractWidget(frameID, pluginPID);
}

void ReportCurrentFrame(const QString& frameID, const QString& pluginPID)
{
    if (CPublicClientController* controller = PublicController())
        controller->SetCurrentFrame(frameID, pluginPID);
}

// The pair a dragged tab carries; false when no tab is being dragged.
bool DragOutPair(const CorvaGUIToolkit::CTabScene& scene, QString& frameID, QString& pluginPID)
{
    const QStringList pair = scene.GetDragOutTabData().toStringList();
    if (pair.isEmpty())
        return false;
    frameID = pair.value(0);
    pluginPID = pair.value(1);
    return true;
}

}  // namespace

int FindIndex(const QString& frameID, const QString& pluginPID)
{
    QVector<TabSortElement> order;
    CViewElementManager::Instance()->GetOperationSortTabs(order);
    for (int i = 0; i < order.size(); ++i) {
        if (order[i].frameID == frameID && order[i].pluginPID == pluginPID)
            return i;
    }
    return order.size();
}

CBaseDragFrame::CBaseDragFrame(CWindowTitle* title, QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags), m_pTitle(title)
{
    setAcceptDrops(true);
    resize(kDefaultWidth, kDefaultHeight);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &CBaseDragFrame::SignalShowSize, m_pTitle, &CWindowTitle::SignalShowSize);
    connect(m_pTitle, &CWindowTitle::SignalChangeSystem, this, &CBaseDragFrame::OnSignalChangeSystem);
    connect(m_pTitle, &CWindowTitle::SignalClicked, this, &CBaseDragFrame::OnWindowTitleClicked);

    // The window's size is the operator's: a page's least size only brings
    // the area's scroll bars.
    m_pPageStack = new QStackedWidget;
    m_pPageArea = new QScrollArea(this);
    m_pPageArea->setObjectName(QStringLiteral("m_pPageArea"));
    m_pPageArea->setFrameShape(QFrame::NoFrame);
    m_pPageArea->setWidgetResizable(true);
    m_pPageArea->setWidget(m_pPageStack);
    m_pTopFrame = new QFrame(this);
    m_pTopFrame->setObjectName(QStringLiteral("pTopFrame"));
    m_pTopFrame->setStyleSheet(
        QStringLiteral("QGraphicsView,QFrame{border-image:url(:/Corvane/Tab/Images/Public/Control/Tab/TabBg.png);}"));
    m_pTabScene = new CorvaGUIToolkit::CTabScene(this, true);
    ApplyTabSceneLayout();
    m_pTabView = new CorvaGUIToolkit::CTabView(m_pTabScene, m_pTopFrame);
    auto* layout = new QGridLayout(m_pTopFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTabView, 0, 0, 1, 1);
    ConnectTabScene();
}

CBaseDragFrame::~CBaseDragFrame()
{
    // The page views are only borrowed: they stay their pages'.
    for (int i = m_pPageStack->count() - 1; i >= 0; --i) {
        QWidget* widget = m_pPageStack->widget(i);
        if (widget != m_pCaptureLabel)
            widget->setParent(nullptr);
    }
    Restore()->RemoveWnd(this);
}

void CBaseDragFrame::ApplyTabSceneLayout()
{
    const IClientTabSceneAPI* api = CorvaGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetClientTabSceneAPI();
    if (!api)
        return;
    switch (api->GetTabStyle()) {
        case 0:
            m_pTabScene->SetTabMode(CorvaGUIToolkit::CTabScene::FitText);
            break;
        case 1:
            m_pTabScene->SetTabMode(CorvaGUIToolkit::CTabScene::ShareWidth);
            break;
        case 2:
            m_pTabScene->SetTabMode(CorvaGUIToolkit::CTabScene::FixedWidth);
            break;
        default:
            break;
    }
    switch (api->GetTabBarOrientation()) {
        case 0:
            m_pTabScene->SetOrientation(CorvaGUIToolkit::CTabScene::Horizontal);
            m_pTopFrame->setFixedHeight(kTabBarThickness);
            break;
        case 2:
            m_pTabScene->SetOrientation(CorvaGUIToolkit::CTabScene::Vertical);
            m_pTopFrame->setFixedWidth(kTabBarThickness);
            break;
        default:
            break;
    }
}

void CBaseDragFrame::ConnectTabScene()
{
    using CorvaGUIToolkit::CTabScene;
    connect(m_pTabScene, &CTabScene::SignalTabAboutToClose, this, &CBaseDragFrame::OnTabClosed);
    connect(m_pTabScene, &CTabScene::SignalCurrentChanged, this, &CBaseDragFrame::OnTabChanged);
    connect(m_pTabScene, &CTabScene::SignalTabDuplicateSelected, this, &CBaseDragFrame::OnTabDuplicateSelected);
    connect(m_pTabScene, &CTabScene::SignalTabMoved, this, &CBaseDragFrame::OnTabMoved);
    connect(m_pTabScene, &CTabScene::SignalTabDragAdded, this, &CBaseDragFrame::OnDragEnterTabBar);
    connect(m_pTabScene, &CTabScene::SignalDragLeaveTabBar, this, &CBaseDragFrame::OnDragLeaveTabBar);
    connect(m_pTabScene, &CTabScene::SignalDragOutTabBar, this, &CBaseDragFrame::OnDragOutTabBar);
}

QMap<int, QWidget*> CBaseDragFrame::Parts() const
{
    return {{TitlePart, m_pTitle}, {TabBarPart, m_pTopFrame}, {PageStackPart, m_pPageArea}};
}

int CBaseDragFrame::GetTabIndex(const QString& frameID, const QString& pluginPID) const
{
    if (frameID.isEmpty() && pluginPID.isEmpty())
        return -1;
    for (int i = 0; i < m_pTabScene->Count(); ++i) {
        QString tabFrameID;
        QString tabPluginPID;
        if (!GetTabData(i, tabFrameID, tabPluginPID))
            return -1;
        if (tabFrameID == frameID && tabPluginPID == pluginPID)
            return i;
    }
    return -1;
}

bool CBaseDragFrame::GetTabData(int index, QString& frameID, QString& pluginPID) const
{
    const QStringList pair = m_pTabScene->TabData(index).toStringList();
    if (pair.isEmpty())
        return false;
    frameID = pair.at(0);
    pluginPID = pair.value(1);
    return true;
}

corvane::IAbstractWidget* CBaseDragFrame::PageAt(int index, QString& frameID, QString& pluginPID) const
{
    return GetTabData(index, frameID, pluginPID) ? FindPage(frameID, pluginPID) : nullptr;
}

int CBaseDragFrame::InsertPosition(const QString& frameID, const QString& pluginPID) const
{
    const CViewElementManager* descriptors = CViewElementManager::Instance();
    const bool fixed = descriptors->IsFixed(frameID, pluginPID);
    const int order = FindIndex(frameID, pluginPID);
    for (int i = 0; i < m_pTabScene->Count(); ++i) {
        QString tabFrameID;
        QString tabPluginPID;
        GetTabData(i, tabFrameID, tabPluginPID);
        const int tabOrder = FindIndex(tabFrameID, tabPluginPID);
        // Fixed tabs keep the tab order; the others come after them, the
        // newest first among pages of the same order.
        if (fixed ? tabOrder > order : !descriptors->IsFixed(tabFrameID, tabPluginPID) && tabOrder >= order)
            return i;
    }
    return m_pTabScene->Count();
}

void CBaseDragFrame::InsertTab(const QString& frameID, const QString& pluginPID)
{
    const int existing = GetTabIndex(frameID, pluginPID);
    if (existing >= 0) {
        FOUNDRY_LOG_DEBUG(kMainWindow, "Page '%s' '%s' has tab %d: selected", qUtf8Printable(frameID),
                          qUtf8Printable(pluginPID), existing);
        m_pTabScene->SetCurrentIndex(existing);
        return;
    }
    corvane::IAbstractWidget* page = FindPage(frameID, pluginPID);
    if (!page || !page->GetOperatorView()) {
        FOUNDRY_LOG_DEBUG(kMainWindow, "Page '%s' '%s' has no view to show", qUtf8Printable(frameID),
                          qUtf8Printable(pluginPID));
        return;
    }
    if (!page->ShowView()) {
        FOUNDRY_LOG_DEBUG(kMainWindow, "Page '%s' '%s' refused its tab", qUtf8Printable(frameID),
                          qUtf8Printable(pluginPID));
        return;
    }
    if (frameID == QLatin1String(kMixedTargetAlarm)) {
        FOUNDRY_LOG_DEBUG(kMainWindow, "Page '%s' shows in its own window", qUtf8Printable(frameID));
        return;
    }
    const QString tabName = page->GetTabName();
    const CViewElementManager* descriptors = CViewElementManager::Instance();
    const int index = m_pTabScene->InsertTab(InsertPosition(frameID, pluginPID), page->GetTabIcon(), tabName,
                                             QStringList{frameID, pluginPID}, descriptors->IsFixed(frameID, pluginPID));
    m_pTabScene->SetTabClosable(index, descriptors->IsClosable(frameID, pluginPID));
    m_pTabScene->SetTabToolTip(index, tabName);
    FOUNDRY_LOG_DEBUG(kMainWindow, "Page '%s' '%s' opened as tab %d", qUtf8Printable(frameID),
                      qUtf8Printable(pluginPID), index);
    Restore()->InsertValue(this, index, frameID, pluginPID);
    m_pTabScene->SetCurrentIndex(index);
    UpdateTabDragEnable();
}

void CBaseDragFrame::ShowPageView(QWidget* view)
{
    // The stack holds the current page's view alone.
    for (int i = m_pPageStack->count() - 1; i >= 0; --i) {
        QWidget* widget = m_pPageStack->widget(i);
        if (widget != view) {
            m_pPageStack->removeWidget(widget);
            widget->hide();
        }
    }
    if (m_pPageStack->indexOf(view) < 0)
        m_pPageStack->addWidget(view);
    m_pPageStack->setCurrentWidget(view);
    view->show();
    m_pPageStack->update();
}

void CBaseDragFrame::OnTabChanged(int iIndex)
{
    if (iIndex < 0)
        return;
    QString frameID;
    QString pluginPID;
    const corvane::IAbstractWidget* page = PageAt(iIndex, frameID, pluginPID);
    QWidget* view = page ? page->GetOperatorView() : nullptr;
    if (!view)
        return;
    Restore()->SetCurrentValue(this, frameID, pluginPID);
    m_strCurrentFrameID = frameID;
    m_strCurrentPluginPID = pluginPID;
    ReportCurrentFrame(frameID, pluginPID);
    ShowPageView(view);
}

void CBaseDragFrame::OnTabDuplicateSelected(int iIndex)
{
    QString frameID;
    QString pluginPID;
    if (iIndex >= 0 && GetTabData(iIndex, frameID, pluginPID))
        ReportCurrentFrame(frameID, pluginPID);
}

void CBaseDragFrame::OnWindowTitleClicked()
{
    ReportCurrentFrame(m_strCurrentFrameID, m_strCurrentPluginPID);
}

void CBaseDragFrame::OnTabClosed(int index)
{
    if (index >= 0 && CanCloseTab(static_cast<unsigned int>(index)))
        CloseTab(static_cast<unsigned int>(index));
}

bool CBaseDragFrame::MayStopPage(int index) const
{
    QString frameID;
    QString pluginPID;
    corvane::IAbstractWidget* page = PageAt(index, frameID, pluginPID);
    if (!page)
        return false;
    if (!page->IsWorking())
        return true;
    const int answer = CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
        tr("Information"), page->GetWorkInfomation() + tr("Stop it now?"), const_cast<CBaseDragFrame*>(this));
    if (answer != 1)
        return false;
    page->StopWorking();
    return true;
}

bool CBaseDragFrame::RemoveTab(int index, bool detachView)
{
    QString frameID;
    QString pluginPID;
    corvane::IAbstractWidget* page = PageAt(index, frameID, pluginPID);
    if (!page)
        return false;
    QWidget* view = page->GetOperatorView();
    if (detachView && view)
        view->setParent(nullptr);
    Restore()->RemoveValue(this, frameID, pluginPID);
    m_pTabScene->RemoveTab(index);
    // No other tab took the stack over: the view leaves it all the same.
    if (view && m_pPageStack->indexOf(view) >= 0) {
        m_pPageStack->removeWidget(view);
        view->hide();
    }
    page->HideView();
    UpdateTabDragEnable();
    return true;
}

bool CBaseDragFrame::CloseAllTabs()
{
    const int tabs = m_pTabScene->Count();
    for (int i = 0; i < tabs && m_pTabScene->Count() > 0; ++i) {
        if (!CanCloseTab(0))
            break;
        CloseTab(0);
    }
    return m_pTabScene->Count() == 0;
}

void CBaseDragFrame::Close()
{
    CloseAllTabs();
}

void CBaseDragFrame::closeEvent(QCloseEvent* event)
{
    if (CloseAllTabs())
        event->accept();
    else
        event->ignore();
}

void CBaseDragFrame::OnTabMoved(int from, int to)
{
    Restore()->MoveValue(this, from, to);
}

void CBaseDragFrame::OnDragLeaveTabBar()
{
    QString frameID;
    QString pluginPID;
    if (!DragOutPair(*m_pTabScene, frameID, pluginPID))
        return;
    const corvane::IAbstractWidget* page = FindPage(frameID, pluginPID);
    QWidget* view = page ? page->GetOperatorView() : nullptr;
    if (!view)
        return;
    m_pTabScene->SetDragPixmap(view->grab().scaled(kDragImageSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The view travels with its tab; this frame may be gone before it lands.
    view->setParent(nullptr);
    Restore()->RemoveValue(this, frameID, pluginPID);
    UpdateTabDragEnable();
    if (m_pTabScene->Count() == 0)
        close();
}

void CBaseDragFrame::OnDragEnterTabBar(int index)
{
    QString frameID;
    QString pluginPID;
    if (GetTabData(index, frameID, pluginPID))
        Restore()->InsertValue(this, index, frameID, pluginPID);
    UpdateTabDragEnable();
}

void CBaseDragFrame::OnDragOutTabBar()
{
    QString frameID;
    QString pluginPID;
    if (DragOutPair(*m_pTabScene, frameID, pluginPID))
        CMainWindowManager::Instance()->ShowAuxiliaryFrame(frameID, pluginPID, false);
}

void CBaseDragFrame::ShowSize(int width, int height)
{
    emit SignalShowSize(width, height);
}

void CBaseDragFrame::ForEachAuxiliaryWindow(bool visible) const
{
    QVector<QWidget*> windows;
    Restore()->GetAllParentWnds(windows);
    for (int i = 1; i < windows.size(); ++i) {
        if (windows[i])
            windows[i]->setVisible(visible);
    }
}

void CBaseDragFrame::SetAuxiliaryDragFrameVisible(bool visible)
{
    ForEachAuxiliaryWindow(visible);
}

void CBaseDragFrame::OnSignalChangeSystem(int type)
{
    emit SignalChangeSystem(type);
    if (auto* mainTitle = qobject_cast<CMainWindowTitle*>(m_pTitle))
        mainTitle->ChangeToSystem(static_cast<IClientMainWindowAPI::SystemType>(type));
    CPublicClientController* controller = PublicController();
    m_pPageArea->hide();
    m_pTopFrame->hide();
    if (controller)
        controller->ShowPortalisSystemWindow(0);
    ForEachAuxiliaryWindow(false);
    IClientMainWindowAPI* layout = CorvaGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetClientMainWindowAPI();
    if (type == IClientMainWindowAPI::PortalisSystem) {
        if (layout)
            layout->LayoutMainWindow(this, Parts(), IClientMainWindowAPI::PortalisSystem);
        if (controller)
            controller->ShowPortalisSystemWindow(1);
    } else if (type == IClientMainWindowAPI::ClientPages) {
        m_pPageArea->show();
        m_pTopFrame->show();
        ForEachAuxiliaryWindow(true);
        if (layout)
            layout->LayoutMainWindow(this, Parts(), IClientMainWindowAPI::ClientPages);
    }
}

bool CBaseDragFrame::event(QEvent* event)
{
    const auto* custom = dynamic_cast<const CCustomEvent*>(event);
    const int type = event->type();
    if (custom && type == CCustomEvent::InsertTab) {
        InsertTab(custom->GetPairData(CCustomEvent::FrameID).toString(),
                  custom->GetPairData(CCustomEvent::PluginID).toString());
        return true;
    }
    if (custom && type == CCustomEvent::RestoreWorkState) {
        CViewStoregeManager::Instance()->RestoreAllFrameWorkState();
        return true;
    }
    return QFrame::event(event);
}

void CBaseDragFrame::customEvent(QEvent* event)
{
    const auto* custom = dynamic_cast<const CCustomEvent*>(event);
    if (custom && int(event->type()) == CCustomEvent::SelectTab)
        m_pTabScene->SetCurrentIndex(custom->GetPairData(CCustomEvent::TabIndex).toInt());
}

void CBaseDragFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_pTitle->setGeometry(1, 0, w - 2, kDragFrameTitleHeight);
    m_pTopFrame->setGeometry(1, kDragFrameTitleHeight, w - 2, kTabBarThickness);
    m_pPageArea->setGeometry(1, kDragFrameTitleHeight + kTabBarThickness, w - 2,
                             h - kDragFrameTitleHeight - kTabBarThickness - 1);
    if (CPublicClientController* controller = PublicController())
        controller->MovePortalisSystemWindow(QRect(1, kDragFrameTitleHeight, w - 2, h + 6));
}

void CBaseDragFrame::CaptureFillPage(const QString& frameID, const QString& pluginPID)
{
    FOUNDRY_LOG_INFO(kGuideLogger, "[Begin Capture.]");
    QString currentFrameID;
    QString currentPluginPID;
    if (GetTabData(m_pTabScene->CurrentIndex(), currentFrameID, currentPluginPID) && currentFrameID == frameID &&
        currentPluginPID == pluginPID && m_pPageStack->count() > 0) {
        QWidget* view = m_pPageStack->widget(0);
        delete m_pCaptureLabel;
        m_pCaptureLabel = new QLabel(this);
        if (QScreen* screen = view->screen())
            m_pCaptureLabel->setPixmap(screen->grabWindow(view->winId(), 0, 0, -1, -1));
        view->hide();
        m_pPageStack->addWidget(m_pCaptureLabel);
        m_pPageStack->setCurrentWidget(m_pCaptureLabel);
    }
    FOUNDRY_LOG_INFO(kGuideLogger, "[End Capture.]");
}

void CBaseDragFrame::RemoveCaptureFillPage()
{
    OnTabChanged(m_pTabScene->CurrentIndex());
    delete m_pCaptureLabel;
}

}  // namespace Corvane
