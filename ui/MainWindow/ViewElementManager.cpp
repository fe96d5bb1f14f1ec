#include "ui/MainWindow/ViewElementManager.h"

#include <QStringList>

#include "ui/MainWindow/AppPluginList.h"
#include "ui/MainWindow/IAbstractAppUI.h"
#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/Stornix/IPChannelTable.h"

namespace Corvane {

namespace {

const char kAlarmFrameID[] = "AlarmEvent";
const char kControlPanelFrameID[] = "ControlPanel";
// The alarm page's descriptor stands eighth among the pages.
constexpr int kAlarmPosition = 7;

// The pages the operation panel never offers: the management pages and the control panel.
const QStringList& NonOperationFrames()
{
    static const QStringList frames{
        QStringLiteral("ResourceManagement"),     QStringLiteral("EventManagement"), QStringLiteral("RecordSchedule"),
        QStringLiteral("AccountManagement"),      QStringLiteral("LocalLog"),        QStringLiteral("SystemOption"),
        QString::fromLatin1(kControlPanelFrameID), QStringLiteral("Import Camera"),   QStringLiteral("DiskManagement")};
    return frames;
}

// The management pages of the PC-based recorder edition.
bool IsRecorderPage(const QString& frameID)
{
    return frameID == QLatin1String("Import Camera") || frameID == QLatin1String("DiskManagement");
}

}  // namespace

bool IsShowTvWall()
{
    return true;
}

bool IsShowAlarmHostApp()
{
    return true;
}

void CViewElementManager::Init()
{
    BuildViewElements();
    BuildOperationSortTabs();
    BuildAuxiliaryElements();
}

void CViewElementManager::BuildViewElements()
{
    m_vecViewElements.clear();
    QVector<AbstractWidgetParam> params;
    CViewStoregeManager::Instance()->GetAllAbstractWidgetParams(params);
    for (const AbstractWidgetParam& param : qAsConst(params))
        AddViewElement(param.page, param.pluginPID);
}

void CViewElementManager::BuildOperationSortTabs()
{
    m_vecSortTabs.clear();
    for (const AppPluginEntry& plugin : CAppPluginList::GetAppPlugins()) {
        corvane::IAbstractAppUI* appUI = plugin.GetAppUI();
        const corvane::IAbstractWidget* main = appUI ? appUI->GetMainWidget() : nullptr;
        // The plug-in list marks a plug-in whose tab must stay in place as not draggable.
        if (main)
            m_vecSortTabs.append(TabSortElement{main->GetFrameID(), plugin.GetPID(), !plugin.param.Drag, true});
    }
    m_vecSortTabs.prepend(TabSortElement{QString::fromLatin1(kControlPanelFrameID), QString(), true, false});
}

void CViewElementManager::BuildAuxiliaryElements()
{
    m_vecAuxiliaries.clear();
    for (const AppPluginEntry& plugin : CAppPluginList::GetAppPlugins()) {
        corvane::IAbstractAppUI* appUI = plugin.GetAppUI();
        if (!appUI)
            continue;
        const QString name = appUI->GetAuxiliaryName();
        const QPixmap icon = appUI->GetAuxiliaryIcon();
        if (!name.isEmpty())
            m_vecAuxiliaries.append(AuxiliaryElement{plugin.GetPID(), name, icon});
    }
}

void CViewElementManager::AddViewElement(const corvane::IAbstractWidget* page, const QString& pluginPID)
{
    if (!page || HasViewElement(page->GetFrameID(), pluginPID))
        return;
    const CViewElement element(*page, pluginPID);
    // With fewer pages before it (no plug-in page) the alarm page goes last,
    // never past the end of the list.
    if (element.GetFrameID() == QLatin1String(kAlarmFrameID))
        m_vecViewElements.insert(qMin(kAlarmPosition, m_vecViewElements.size()), element);
    else
        m_vecViewElements.append(element);
}

bool CViewElementManager::HasViewElement(const QString& frameID, const QString& pluginPID) const
{
    return GetViewElement(frameID, pluginPID) != nullptr;
}

const CViewElement* CViewElementManager::GetViewElement(const QString& frameID, const QString& pluginPID) const
{
    for (const CViewElement& element : m_vecViewElements) {
        if (element.IsKey(frameID, pluginPID))
            return &element;
    }
    return nullptr;
}

bool CViewElementManager::GetViewElements(IControlPanelManager::ViewType type, QVector<CViewElement>& out) const
{
    switch (type) {
        case IControlPanelManager::ManagementView: {
            out.clear();
            QVector<AbstractWidgetParam> params;
            CViewStoregeManager::Instance()->GetAllManagerAbstractWidgetParams(params);
            const bool recorder = StornixTable::IsRecorderEdition();
            for (const AbstractWidgetParam& param : qAsConst(params)) {
                if (param.page && (recorder || !IsRecorderPage(param.page->GetFrameID())))
                    out.append(CViewElement(*param.page, param.pluginPID));
            }
            return true;
        }
        case IControlPanelManager::OperationView:
            for (const CViewElement& element : m_vecViewElements) {
                if (!NonOperationFrames().contains(element.GetFrameID(), Qt::CaseSensitive))
                    out.append(element);
            }
            return true;
    }
    return false;
}

void CViewElementManager::GetAllViewElements(QVector<CViewElement>& out) const
{
    out = m_vecViewElements;
}

void CViewElementManager::GetOperationSortTabs(QVector<TabSortElement>& out) const
{
    out = m_vecSortTabs;
}

const TabSortElement* CViewElementManager::FindSortTab(const QString& frameID, const QString& pluginPID) const
{
    for (const TabSortElement& element : m_vecSortTabs) {
        if (element.frameID == frameID && element.pluginPID == pluginPID)
            return &element;
    }
    return nullptr;
}

bool CViewElementManager::IsFixed(const QString& frameID, const QString& pluginPID) const
{
    const TabSortElement* element = FindSortTab(frameID, pluginPID);
    return element && element->fixed;
}

bool CViewElementManager::IsClosable(const QString& frameID, const QString& pluginPID) const
{
    const TabSortElement* element = FindSortTab(frameID, pluginPID);
    return !element || element->closable;
}

void CViewElementManager::GetAllAuxiliaryElements(QVector<AuxiliaryElement>& out) const
{
    out = m_vecAuxiliaries;
}

}  // namespace Corvane
