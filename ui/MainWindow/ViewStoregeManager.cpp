#include "ui/MainWindow/ViewStoregeManager.h"

#include <algorithm>

#include <QStringList>
#include <QWidget>

#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/EventManagement/EventManagementInterface.h"
#include "ui/LocalLog/LogSearchInterface.h"
#include "ui/MainWindow/AppPluginList.h"
#include "ui/MainWindow/ControlPanelFrame.h"
#include "ui/MainWindow/IAbstractAppUI.h"
#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/PageEntry.h"
#include "ui/RecordSchedule/RecordScheduleInterface.h"
#include "ui/ResourceManage/ResourceMgr.h"
#include "ui/Stornix/DiskConfigInterface.h"
#include "ui/Stornix/IPChannelTable.h"
#include "ui/Stornix/ImportCameraInterface.h"
#include "ui/SystemOption/SystemOptionInterface.h"
#include "ui/UserManage/UserManagementInterface.h"

namespace Corvane {

namespace {

// The pages that build their widgets themselves when they are first opened.
const QStringList& LateBuiltFrames()
{
    static const QStringList frames{QStringLiteral("HeatMap"), QStringLiteral("PeopleCounting"),
                                    QStringLiteral("Counting"), QStringLiteral("FaceCapture"),
                                    QStringLiteral("WaitInLineDetection")};
    return frames;
}

}  // namespace

CViewStoregeManager::CViewStoregeManager() = default;

CViewStoregeManager::~CViewStoregeManager()
{
    UnInit();
}

void CViewStoregeManager::Register(PageList list, corvane::IAbstractWidget* page, const QString& pluginPID)
{
    const AbstractWidgetParam param{page, pluginPID};
    switch (list) {
        case OperationList:
            m_vecOperation.append(param);
            break;
        case ManagerList:
            m_vecManager.append(param);
            break;
        case OtherList:
            m_vecOther.append(param);
            break;
    }
    if (auto* widget = dynamic_cast<QObject*>(page); widget && pluginPID.isEmpty())
        m_mapWidgetPages.insert(page, widget);
}

void CViewStoregeManager::Init()
{
    if (m_bInit)
        return;
    m_bInit = true;
    Register(ManagerList, new CPageEntry(CResourceMgr::Texts(), [] { return new CResourceMgr(nullptr); }));
    Register(ManagerList, new CEventManagementInterface);
    Register(ManagerList, new CRecordScheduleInterface);
    Register(ManagerList, new CUserManagementInterface);
    Register(ManagerList, new CLogSearchInterface);
    Register(ManagerList, new CSystemOptionInterface);
    // The recorder edition's pages, when its recorder is the first maker device.
    if (StornixTable::IsRecorderEdition()) {
        Register(ManagerList, new CImportCameraInterface);
        Register(ManagerList, new CDiskConfigInterface);
    }

    auto* alarm = new CAlarmEvent(nullptr);
    Register(OtherList, alarm);
    // The main window adopts the alarm strip once it exists.
    if (QWidget* view = alarm->GetOperatorView())
        view->hide();
    Register(OtherList, new CControlPanelFrame);

    for (const AppPluginEntry& plugin : CAppPluginList::GetAppPlugins()) {
        if (corvane::IAbstractAppUI* appUI = plugin.GetAppUI())
            Register(OperationList, appUI->GetMainWidget(), plugin.GetPID());
    }
}

void CViewStoregeManager::InitGui()
{
    for (const AbstractWidgetParam& param : AllParams()) {
        if (param.page && !LateBuiltFrames().contains(param.page->GetFrameID(), Qt::CaseSensitive))
            param.page->InitUi();
    }
}

void CViewStoregeManager::UnInit()
{
    const QVector<AbstractWidgetParam> params = AllParams();
    const QHash<const corvane::IAbstractWidget*, QPointer<QObject>> widgetPages = m_mapWidgetPages;
    m_vecOperation.clear();
    m_vecManager.clear();
    m_vecOther.clear();
    m_mapWidgetPages.clear();
    m_bInit = false;
    for (const AbstractWidgetParam& param : params) {
        if (!param.pluginPID.isEmpty() || !param.page)
            continue;
        // A page that is a widget may have gone with the window that held it.
        const auto widget = widgetPages.constFind(param.page);
        if (widget == widgetPages.cend() || !widget->isNull())
            delete param.page;
    }
}

corvane::IAbstractWidget* CViewStoregeManager::GetAbstractWidget(const QString& frameID, const QString& pluginPID)
{
    if (corvane::IAbstractWidget* page = FindRegistered(frameID, pluginPID))
        return page;
    if (pluginPID.isEmpty())
        return nullptr;
    corvane::IAbstractWidget* page = AskPlugins(frameID, pluginPID);
    // A page the plug-in hands out under another key (its auxiliary page asked
    // for with an empty frame ID) is built and listed once only.
    if (page && !Contains(page)) {
        page->InitUi();
        Register(OperationList, page, pluginPID);
    }
    return page;
}

corvane::IAbstractWidget* CViewStoregeManager::FindRegistered(const QString& frameID, const QString& pluginPID) const
{
    for (const AbstractWidgetParam& param : AllParams()) {
        if (param.page && param.pluginPID == pluginPID && param.page->GetFrameID() == frameID)
            return param.page;
    }
    return nullptr;
}

corvane::IAbstractWidget* CViewStoregeManager::AskPlugins(const QString& frameID, const QString& pluginPID) const
{
    for (const AppPluginEntry& plugin : CAppPluginList::GetAppPlugins()) {
        corvane::IAbstractAppUI* appUI = plugin.GetPID() == pluginPID ? plugin.GetAppUI() : nullptr;
        if (!appUI)
            continue;
        corvane::IAbstractWidget* main = appUI->GetMainWidget();
        if (main && main->GetFrameID() == frameID)
            return main;
        if (corvane::IAbstractWidget* page = appUI->GetWidgetByFrameID(frameID.toStdString()))
            return page;
    }
    return nullptr;
}

bool CViewStoregeManager::Contains(const corvane::IAbstractWidget* page) const
{
    const QVector<AbstractWidgetParam> params = AllParams();
    return std::any_of(params.cbegin(), params.cend(),
                       [page](const AbstractWidgetParam& param) { return param.page == page; });
}

void CViewStoregeManager::GetAllAbstractWidgetParams(QVector<AbstractWidgetParam>& params) const
{
    params = AllParams();
}

void CViewStoregeManager::GetAllOperationAbstractWidgetParams(QVector<AbstractWidgetParam>& params) const
{
    params = m_vecOperation;
}

void CViewStoregeManager::GetAllManagerAbstractWidgetParams(QVector<AbstractWidgetParam>& params) const
{
    params = m_vecManager;
}

void CViewStoregeManager::GetAllOtherAbstractWidgetParams(QVector<AbstractWidgetParam>& params) const
{
    params = m_vecOther;
}

void CViewStoregeManager::GetAllAbstractWidgets(QVector<corvane::IAbstractWidget*>& pages) const
{
    pages.clear();
    for (const AbstractWidgetParam& param : AllParams())
        pages.append(param.page);
}

void CViewStoregeManager::CloseAllFrame()
{
    for (const AbstractWidgetParam& param : AllParams()) {
        if (param.page)
            param.page->Close();
    }
}

void CViewStoregeManager::SaveAllFrameWorkState()
{
    for (const AppPluginEntry& plugin : CAppPluginList::GetAppPlugins()) {
        if (corvane::IAbstractAppUI* appUI = plugin.GetAppUI())
            appUI->SaveWorkState();
    }
}

void CViewStoregeManager::RestoreAllFrameWorkState()
{
    for (const AppPluginEntry& plugin : CAppPluginList::GetAppPlugins()) {
        if (corvane::IAbstractAppUI* appUI = plugin.GetAppUI())
            appUI->RestoreWorkState();
    }
}

void CViewStoregeManager::RestorePluginWorkState(const QString& pluginPID)
{
    for (const AppPluginEntry& plugin : CAppPluginList::GetAppPlugins()) {
        corvane::IAbstractAppUI* appUI = plugin.GetPID() == pluginPID ? plugin.GetAppUI() : nullptr;
        if (appUI)
            appUI->RestoreWorkState();
    }
}

QVector<AbstractWidgetParam> CViewStoregeManager::AllParams() const
{
    return m_vecOperation + m_vecManager + m_vecOther;
}

}  // namespace Corvane
