#include "ui/EventManagement/EventManagement.h"

#include <cstdlib>

#include <QGridLayout>
#include <QIcon>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeView>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/PublicClientController.h"
#include "ui/EventManagement/ACSEventConfig.h"
#include "ui/EventManagement/AfterWait.h"
#include "ui/EventManagement/AlarmInEventConfig.h"
#include "ui/EventManagement/CameraEvent.h"
#include "ui/EventManagement/ChanCtrlEvent/ChanCtrlEventConfig.h"
#include "ui/EventManagement/ClientActionRows.h"
#include "ui/EventManagement/CrossDeviceEvent/CrossDeviceEventWidget.h"
#include "ui/EventManagement/DeviceEventConfig.h"
#include "ui/EventManagement/EventCardLink/EventCardLinkWidget.h"
#include "ui/EventManagement/FerrantEventConfig.h"
#include "ui/EventManagement/FormTextFit.h"
#include "ui/EventManagement/PageScrollArea.h"
#include "ui/EventManagement/RegionEventConfig.h"
#include "ui/Public/PublicWidget/ShownPageSize.h"
#include "ui/Public/PublicWidget/TreePanelWidth.h"

namespace Corvane {

namespace event_page {
namespace {

constexpr char kIconFolder[] = ":/Corvane/EventManagement/Images/EventManagement/";
constexpr int kChineseLanguage = 1;
constexpr int kEMapRowOfAlarmIn = 2;
// The client actions with Warning on Monitor.
constexpr int kShownLinkageRows = 5;

// The tabs as the form builds them, by index.
struct TabText
{
    const char* title;
    const char* icon;
    const char* hoverIcon;
};
constexpr TabText kTabs[] = {
    {QT_TRANSLATE_NOOP("Corvane::CEventManagement", "Camera Event"), "Camera.png", "CameraHover.png"},
    {QT_TRANSLATE_NOOP("Corvane::CEventManagement", "Alarm Input Event"), "AlarmImport.png", "AlarmInputHover.png"},
    {QT_TRANSLATE_NOOP("Corvane::CEventManagement", "Exception"), "Device.png", "DeviceHover.png"},
    {QT_TRANSLATE_NOOP("Corvane::CEventManagement", "Arming Region Event"), "Region.png", "RegionHover.png"},
    {QT_TRANSLATE_NOOP("Corvane::CEventManagement", "ACS Event"), "Door.png", "DoorHover.png"},
    {QT_TRANSLATE_NOOP("Corvane::CEventManagement", "Card Link"), "EventCardLink.png", "EventCardLinkHover.png"},
    {QT_TRANSLATE_NOOP("Corvane::CEventManagement", "Cross Device Link"), "CrossDevice.png", "CrossDeviceHover.png"},
    {QT_TRANSLATE_NOOP("Corvane::CEventManagement", "Channel Controller Event Link"), "ChannelControllerEventLink.png",
     "ChannelControllerEventLinkHover.png"},
    {QT_TRANSLATE_NOOP("Corvane::CEventManagement", "Ferrant Control Panel Event"), "Ferrant.png", "FerrantHover.png"},
};
constexpr int kRegionTab = 3;
constexpr int kACSTab = 4;
constexpr int kFerrantTab = 8;

// Work the page defers while a wait dialog is up, by key.
enum DeferredWork
{
    DeferredDeviceTypes,
    DeferredACSDevices,
    DeferredFerrantDevices,
};

// The work panel right of a tree panel takes the spare width, and only its
// least width is weighed against the tree's: the tree keeps its width wherever
// the page shown leaves room for it.
void LetWorkPanelTakeTheSpareWidth(QWidget& treePanel)
{
    auto* grid = treePanel.parentWidget() ? qobject_cast<QGridLayout*>(treePanel.parentWidget()->layout()) : nullptr;
    const int index = grid ? grid->indexOf(&treePanel) : -1;
    if (index < 0)
        return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    grid->setColumnStretch(column + columns, 1);
}

// The tree panels widen to their names where the page leaves room and give
// way in a small window.
void LetTreePanelsNarrow(const Ui::CEventManagement& ui)
{
    for (QWidget* panel : {ui.widget_2, ui.widget, ui.widget_9, ui.widget_4, ui.widget_17, ui.widget_15, ui.widget_14,
                           ui.widget_22, ui.widget_18}) {
        panel->setMinimumWidth(kLeastTreePanelWidth);
        if (auto* tree = panel->findChild<QTreeView*>())
            LetTreePanelFitNames(*panel, *tree);
        LetWorkPanelTakeTheSpareWidth(*panel);
    }
}

// Where the window is too short for a camera page with its linkage tables'
// rows, the page scrolls below its title line, which keeps Save in view.
void LetCameraPagesScroll(const Ui::CEventManagement& ui)
{
    QStackedWidget* pages = ui.m_pStackedWidgetCameraEvent;
    auto* area = new CPageScrollArea(pages->parentWidget());
    delete ui.gridLayout_17->replaceWidget(pages, area);
    // The form's least size would stand for the shown page's in the area.
    pages->setMinimumSize(0, 0);
    area->setWidget(pages);
}

// Nine titles on one line each need more than the 1440-pixel window's width;
// broken at the space nearest their middle they fit it whole.
QString TwoLineTitle(const QString& title)
{
    int middle = -1;
    for (int space = title.indexOf(QLatin1Char(' ')); space >= 0; space = title.indexOf(QLatin1Char(' '), space + 1)) {
        if (middle < 0 || std::abs(2 * space - title.size()) < std::abs(2 * middle - title.size()))
            middle = space;
    }
    QString lines = title;
    if (middle >= 0)
        lines[middle] = QLatin1Char('\n');
    return lines;
}

// The toolkit's tabs are one line high; these take two.
void LetTabsTakeTwoLines(QTabBar& tabs)
{
    const int height = 2 * tabs.fontMetrics().lineSpacing() + 8;
    tabs.setStyleSheet(tabs.styleSheet() +
                       QStringLiteral("\nCorvaGUIToolkit--CTabBar::tab { height: %1px; }").arg(height));
}

QIcon TabIcon(const char* name)
{
    return QIcon(QString::fromLatin1(kIconFolder) + QString::fromLatin1(name));
}

}  // namespace
}  // namespace event_page

CEventManagement::CEventManagement(QWidget* parent) : QFrame(parent), m_pAfterWait(new CAfterWait(this))
{
    m_ui.setupUi(this);
    event_page::LetTreePanelsNarrow(m_ui);
    event_page::LetCameraPagesScroll(m_ui);
    m_ui.m_pLabelRegionType->setText(tr("Arming Region Type") + QStringLiteral(":"));
    m_ui.m_pLabelRegionName->setText(tr("Arming Region Name") + QStringLiteral(":"));
    SetTabTexts();
    HideAreaButtons();
    if (CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetClientLanguage() ==
        event_page::kChineseLanguage) {
        m_ui.m_pTabWidget->removeTab(m_ui.m_pTabWidget->indexOf(m_ui.m_pTab_Ferrant));
        m_bFerrantTabAllowed = false;
    }
    LoadConfigUI();

    connect(m_ui.m_pTabWidget, &QTabWidget::currentChanged, this, &CEventManagement::OnCurrentTabChanged);
    SizeToShownPage(*m_ui.m_pTabWidget);
    SizeToShownPage(*m_ui.m_pStackedWidgetCameraEvent);
    RemoveHiddenTabs();
    CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (!controller)
        return;
    connect(controller, &CPublicClientController::SignalSupportDeviceTypeUpdated, this,
            &CEventManagement::OnSupportDeviceTypeUpdated);
    connect(controller, &CPublicClientController::SignalACSDataChanged, this, &CEventManagement::OnACSDeviceChanged);
    connect(controller, &CPublicClientController::SignalFerrantDataChanged, this,
            &CEventManagement::OnFerrantDeviceChanged);
    // The count is only signalled when it changes: a page built after the
    // last count shows the tab from the count kept.
    controller->UpdateACSDeviceCount();
    ChangeACSTab(controller->GetACSDeviceCount());
    controller->UpdateFerrantDeviceCount();
    ChangeFerrantTab(controller->GetFerrantDeviceCount());
}

CEventManagement::~CEventManagement()
{
    for (CBaseEventConfig* page : m_mapEventConfig)
        delete page;
    m_mapEventConfig.clear();
}

void CEventManagement::SetTabTexts()
{
    QTabWidget& tabs = *m_ui.m_pTabWidget;
    const int count = std::min<int>(tabs.count(), std::size(event_page::kTabs));
    event_page::LetTabsTakeTwoLines(*tabs.tabBar());
    for (int i = 0; i < count; ++i)
        SetTabTitle(i, i);
    for (int i = 0; i < count; ++i)
        tabs.setTabIcon(i, event_page::TabIcon(i == 0 ? event_page::kTabs[i].hoverIcon : event_page::kTabs[i].icon));
}

void CEventManagement::SetTabTitle(int index, int key)
{
    const QString title = tr(event_page::kTabs[key].title);
    m_ui.m_pTabWidget->setTabText(index, event_page::TwoLineTitle(title));
    m_ui.m_pTabWidget->setTabToolTip(index, title);
}

// The cover grid keeps its editing buttons hidden, as does every delete-all
// button. The ten rule pages drawn over live video keep draw, select and
// delete: without them the operator could not draw a rule at all.
void CEventManagement::HideAreaButtons()
{
    for (QWidget* button : std::initializer_list<QWidget*>{
             m_ui.m_pBtnWhole_Cover, m_ui.m_pBtnDeleteSelect_Cover, m_ui.m_pBtnDeleteAll_Entrance,
             m_ui.m_pBtnDeleteAll_TPlane, m_ui.m_pBtnDeleteAll_Intrusion, m_ui.m_pBtnDeleteAll_Loitering,
             m_ui.m_pBtnDeleteAll_Rapid, m_ui.m_pBtnDeleteAll_Group, m_ui.m_pBtnDeleteAll_Parking,
             m_ui.m_pBtnDeleteAll_Baggage, m_ui.m_pBtnDeleteAll_UnBaggage, m_ui.m_pBtnDeleteAll_Exiting})
        button->hide();
}

void CEventManagement::LoadConfigUI()
{
    m_mapEventConfig.insert(CameraKey, new CCameraEvent(m_ui, this));
    m_mapEventConfig.insert(AlarmInKey, new CAlarmInEventConfig(m_ui, this));
    m_mapEventConfig.insert(DeviceKey, new CDeviceEventConfig(m_ui, this));
    m_mapEventConfig.insert(RegionKey, new CRegionEventConfig(m_ui, this));
    m_mapEventConfig.insert(ACSKey, new CACSEventConfig(m_ui, this));
    m_mapEventConfig.insert(CardLinkKey, new ACC::CEventCardLinkWidget(m_ui, this));
    m_mapEventConfig.insert(CrossDeviceKey, new ACC::CCrossDeviceEventWidget(m_ui, this));
    m_mapEventConfig.insert(ChanCtrlKey, new ACC::CChanCtrlEventConfig(m_ui, this));
    m_mapEventConfig.insert(FerrantKey, new CFerrantEventConfig(m_ui, this));
    m_bRegionTabShown = true;
    m_ui.m_pTabWidget->setCurrentWidget(m_ui.m_pTabWidgetPage1);
    FillAlarmInActions();
    SetTvWallConfigItem();
}

void CEventManagement::FillAlarmInActions()
{
    CorvaGUIToolkit::CTableWidget& table = *m_ui.m_pTableWidget_AlarmIn_Other;
    for (const QString& text : {tr("Audio Warning"), tr("Email Linkage"), tr("EMap Alarm"), tr("Alarm AutoPreview")}) {
        const int row = table.AddBottomLevelItem();
        table.SetText(row, 0, text);
        table.SetCheckState(row, 0, false);
    }
    PlaceSoundChoice(*m_ui.m_pTableWidget_AlarmIn_Other, *m_ui.m_pComboxAlarmInputSound);
    ShowEMapRow(table, event_page::kEMapRowOfAlarmIn, HasEMapPlugin());
}

void CEventManagement::RemoveHiddenTabs()
{
    QTabWidget& tabs = *m_ui.m_pTabWidget;
    for (QWidget* page :
         {m_ui.m_pTabWidgetPage4, m_ui.m_pTabWidgetPage5, m_ui.m_pTabWidgetCardLink, m_ui.m_pTab_Ferrant}) {
        const int index = tabs.indexOf(page);
        if (index >= 0)
            tabs.removeTab(index);
        if (page == m_ui.m_pTabWidgetPage4)
            m_bRegionTabShown = false;
    }
}

void CEventManagement::SetTvWallConfigItem()
{
    ShowEMapRow(*m_ui.m_pTableWidget_AlarmIn_Other, event_page::kEMapRowOfAlarmIn, HasEMapPlugin());
    if (auto* acs = dynamic_cast<CACSEventConfig*>(m_mapEventConfig.value(ACSKey)))
        acs->SetConfigItem();
    if (auto* region = dynamic_cast<CRegionEventConfig*>(m_mapEventConfig.value(RegionKey)))
        region->SetConfigItem();
    if (auto* camera = dynamic_cast<CCameraEvent*>(m_mapEventConfig.value(CameraKey)))
        camera->SetTvWallConfigItem();
    // Rows and entries may have grown: captions and rows shown whole.
    Corvane::FitEventFormToText(*this);
    Corvane::LetLinkageTablesShowRows(*m_ui.m_pStackedWidgetCameraEvent, event_page::kShownLinkageRows);
}

void CEventManagement::ShowView()
{
    if (CBaseEventConfig* camera = m_mapEventConfig.value(CameraKey))
        camera->RestorePreview();
}

void CEventManagement::HideView()
{
    if (CBaseEventConfig* camera = m_mapEventConfig.value(CameraKey))
        camera->StopPreview();
}

void CEventManagement::UpdateAfterSwitchUser()
{
    UpdatePages();
}

void CEventManagement::UpdatePages()
{
    for (CBaseEventConfig* page : m_mapEventConfig)
        page->Update();
}

void CEventManagement::AskToSave(CBaseEventConfig& page, QWidget* parent) const
{
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("Event config parameters have been modified, do you want to save?"), parent,
            QPixmap()) == 1)
        page.OnBtnSave();
    else
        page.Restore();
}

bool CEventManagement::IsWorking() const
{
    CBaseEventConfig* page = m_mapEventConfig.value(m_iCurPageKey);
    if (page && page->IsChanged())
        AskToSave(*page, parentWidget());
    return false;
}

void CEventManagement::SetTabIcon(QWidget* tabPage, const char* icon)
{
    const int index = m_ui.m_pTabWidget->indexOf(tabPage);
    if (index >= 0)
        m_ui.m_pTabWidget->setTabIcon(index, event_page::TabIcon(icon));
}

void CEventManagement::OnCurrentTabChanged(int iIndex)
{
    using event_page::kTabs;
    QTabWidget& tabs = *m_ui.m_pTabWidget;
    for (int i = 0; i < event_page::kRegionTab && i < tabs.count(); ++i)
        tabs.setTabIcon(i, event_page::TabIcon(kTabs[i].icon));
    SetTabIcon(m_ui.m_pTabWidgetPage4, kTabs[event_page::kRegionTab].icon);
    SetTabIcon(m_ui.m_pTabWidgetPage5, kTabs[event_page::kACSTab].icon);
    SetTabIcon(m_ui.m_pTab_Ferrant, kTabs[event_page::kFerrantTab].icon);
    SetTabIcon(m_ui.m_pTabWidgetCardLink, kTabs[CardLinkKey].icon);
    SetTabIcon(m_ui.m_pTabWidgetCrossDevice, kTabs[CrossDeviceKey].icon);
    SetTabIcon(m_ui.m_pTabWidgetChanCtrl, kTabs[ChanCtrlKey].icon);

    // The tabs after the access-control tab are known by their page: which
    // of them show decides where each stands.
    int key = iIndex;
    if (const int widgetKey = KeyOfTabWidget(tabs.widget(iIndex)); widgetKey >= 0)
        key = widgetKey;
    else if (iIndex == event_page::kRegionTab)
        key = m_bRegionTabShown ? RegionKey : ACSKey;
    else if (iIndex == event_page::kACSTab)
        key = ACSKey;
    else if (iIndex < 0 || iIndex > event_page::kACSTab)
        return;
    tabs.setTabIcon(iIndex, event_page::TabIcon(kTabs[key].hoverIcon));
    if (key == m_iCurPageKey)
        return;
    // The tab left is already out of sight: its page saves or restores from
    // its own records and controls, which stay in the form.
    if (CBaseEventConfig* page = m_mapEventConfig.value(m_iCurPageKey); page && page->IsChanged())
        AskToSave(*page, this);
    m_iCurPageKey = key;
}

void CEventManagement::OnSupportDeviceTypeUpdated()
{
    // Update() reloads pages: not under a page's worker.
    m_pAfterWait->Post(event_page::DeferredDeviceTypes, [this] {
        InsertRegionTab();
        SetTvWallConfigItem();
        UpdatePages();
    });
}

void CEventManagement::InsertRegionTab()
{
    using event_page::kTabs;
    QTabWidget& tabs = *m_ui.m_pTabWidget;
    if (tabs.indexOf(m_ui.m_pTabWidgetPage4) >= 0)
        return;
    tabs.insertTab(event_page::kRegionTab, m_ui.m_pTabWidgetPage4,
                   event_page::TabIcon(kTabs[event_page::kRegionTab].icon), QString());
    SetTabTitle(event_page::kRegionTab, event_page::kRegionTab);
    m_bRegionTabShown = true;
    const int acs = tabs.indexOf(m_ui.m_pTabWidgetPage5);
    if (acs >= 0)
        tabs.setTabIcon(acs, event_page::TabIcon(acs == tabs.currentIndex() ? kTabs[event_page::kACSTab].hoverIcon
                                                                            : kTabs[event_page::kACSTab].icon));
}

void CEventManagement::OnACSDeviceChanged(int nDevcount)
{
    // Leaving the tab may save the access-control page: not under a page's worker.
    m_pAfterWait->Post(event_page::DeferredACSDevices, [this, nDevcount] { ChangeACSTab(nDevcount); });
}

void CEventManagement::ChangeACSTab(int nDevcount)
{
    // The card-link tab follows the access-control tab, with the same hosts;
    // the cross-device, channel-controller and alarm-panel tabs stay after them.
    ShowDeviceTab(m_ui.m_pTabWidgetCardLink, CardLinkKey, nDevcount,
                  FirstShownTab({m_ui.m_pTabWidgetCrossDevice, m_ui.m_pTabWidgetChanCtrl, m_ui.m_pTab_Ferrant}));
    ShowDeviceTab(m_ui.m_pTabWidgetPage5, event_page::kACSTab, nDevcount,
                  FirstShownTab({m_ui.m_pTabWidgetCardLink, m_ui.m_pTabWidgetCrossDevice, m_ui.m_pTabWidgetChanCtrl,
                                 m_ui.m_pTab_Ferrant}));
}

void CEventManagement::OnFerrantDeviceChanged(int nDevcount)
{
    // Leaving the tab may save the alarm-panel page: not under a page's worker.
    m_pAfterWait->Post(event_page::DeferredFerrantDevices, [this, nDevcount] { ChangeFerrantTab(nDevcount); });
}

void CEventManagement::ChangeFerrantTab(int nDevcount)
{
    if (m_bFerrantTabAllowed)
        ShowDeviceTab(m_ui.m_pTab_Ferrant, event_page::kFerrantTab, nDevcount, -1);
}

int CEventManagement::FirstShownTab(std::initializer_list<QWidget*> pages) const
{
    for (QWidget* page : pages) {
        if (const int index = m_ui.m_pTabWidget->indexOf(page); index >= 0)
            return index;
    }
    return -1;
}

int CEventManagement::KeyOfTabWidget(const QWidget* page) const
{
    if (!page)
        return -1;
    const std::pair<const QWidget*, int> keys[] = {{m_ui.m_pTab_Ferrant, FerrantKey},
                                                   {m_ui.m_pTabWidgetCardLink, CardLinkKey},
                                                   {m_ui.m_pTabWidgetCrossDevice, CrossDeviceKey},
                                                   {m_ui.m_pTabWidgetChanCtrl, ChanCtrlKey}};
    for (const auto& [widget, key] : keys) {
        if (widget == page)
            return key;
    }
    return -1;
}

void CEventManagement::ShowDeviceTab(QWidget* tabPage, int key, int devices, int before)
{
    using event_page::kTabs;
    QTabWidget& tabs = *m_ui.m_pTabWidget;
    const int index = tabs.indexOf(tabPage);
    if (devices > 0 && index < 0) {
        SetTabTitle(tabs.insertTab(before, tabPage, event_page::TabIcon(kTabs[key].icon), QString()), key);
    } else if (devices <= 0 && index >= 0) {
        if (tabs.currentIndex() == index)
            tabs.setCurrentIndex(index - 1);
        tabs.removeTab(tabs.indexOf(tabPage));
    }
}

}  // namespace Corvane
