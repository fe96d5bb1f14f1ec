// The help-call window: its form, the split grid of slots, the calls it
// takes and hands to slots, the panes' registration for status polling, and
// its size, show, hide and close.
#include <QActionGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <new>
#include <optional>

#include "CorvaGUIToolkit/File.h"
#include "CorvaGUIToolkit/Menu.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/StandardItemModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ToolButton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "CorvaGUIToolkit/WidgetSizeFactory.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "ui/AlarmEvent/AlarmForHelpDlg.h"
#include "ui/AlarmEvent/AlarmForHelpPreviewDlg.h"
#include "ui/AlarmEvent/AlarmPreviewDlgShared.h"
#include "ui/AlarmEvent/CallListModel.h"

// Outside any namespace, as Qt's resource initialisation requires: the
// window's and its panes' pictures and style sheets.
static void InitHelpCallResources()
{
    Q_INIT_RESOURCE(AlarmForHelp);
    Q_INIT_RESOURCE(AlarmPreviewDlg);
    Q_INIT_RESOURCE(MainWindowStyle);
    Q_INIT_RESOURCE(TitleImages);
}

namespace Corvane {

namespace {

using alarm_preview::MaxNormalBtnStyle;

const char kHelpCallLogger[] = "AlarmForHelp";
const QSize kNormalSize(1024, 768);
const int kSlotCount = 16;
const int kSlotSpacing = 1;
const QColor kSlotAreaColour(36, 36, 36);
const char kCallIcons[] = ":/Corvane/Images/AlarmForHelp/";
const char kToolbarImages[] = ":/Corvane/Toolbar/Images/Public/Control/Toolbar/";
const char kFoldShown[] = "border-image: url(:/Corvane/Split/Images/Public/Control/Split/SepHide.png);";
const char kFoldHidden[] = "border-image: url(:/Corvane/Split/Images/Public/Control/Split/SepShow.png);";

QIcon CallIcon(const char* name)
{
    return QIcon(QString::fromLatin1(kCallIcons) + QLatin1String(name));
}

QPixmap ToolbarImage(const char* name)
{
    return QPixmap(QString::fromLatin1(kToolbarImages) + QLatin1String(name));
}

// The side of the square grid that holds count slots: 1, 4, 9, 16 give 1 to 4.
int GridSide(int count)
{
    return int(std::ceil(std::sqrt(double(count))));
}

std::optional<int> RowStatus(const QStandardItem* row)
{
    bool ok = false;
    const int status = row ? row->data(CallRoleStatus).toInt(&ok) : 0;
    return ok ? std::optional<int>(status) : std::nullopt;
}

bool RowOfDevice(const QStandardItem* row, const corvane::StrGUID& guidDevice)
{
    const QVariant guid = row->data(CallRoleDeviceGUID);
    return guid.isValid() && guid.toString().toStdString() == guidDevice;
}

// The pane's own call is at that status.
bool PaneCallIs(const AlarmForHelpDlg* pane, int status)
{
    return RowStatus(pane->m_pStandardItem) == std::optional<int>(status);
}

}  // namespace

void Ui_AlarmForHelpPreviewDlg::setupUi(QWidget* AlarmForHelpPreviewDlg)
{
    AlarmForHelpPreviewDlg->resize(910, 631);
    AlarmForHelpPreviewDlg->setWindowTitle(QStringLiteral("AlarmForHelpPreviewDlg"));
    m_pHorizontalLayout = new QHBoxLayout(AlarmForHelpPreviewDlg);
    m_pHorizontalLayout->setSpacing(0);
    m_pHorizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_pTreeviewCallerList = new AlarmListTreeView(AlarmForHelpPreviewDlg);
    m_pHorizontalLayout->addWidget(m_pTreeviewCallerList, 255);
    m_pWidgetFlexible = new QWidget(AlarmForHelpPreviewDlg);
    m_pWidgetFlexible->setFixedWidth(10);
    gridLayout = new QGridLayout(m_pWidgetFlexible);
    gridLayout->setSpacing(6);
    gridLayout->setHorizontalSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_pBtnFlexible = new QPushButton(m_pWidgetFlexible);
    m_pBtnFlexible->setCheckable(true);
    m_pBtnFlexible->setFixedSize(10, 60);
    m_pBtnFlexible->setStyleSheet(QLatin1String(kFoldShown));
    gridLayout->addWidget(m_pBtnFlexible, 0, 0, 1, 1);
    m_pHorizontalLayout->addWidget(m_pWidgetFlexible, 10);
    m_pVerticalLayout = new QVBoxLayout;
    m_pVerticalLayout->setSpacing(0);
    m_pWidgetPreview = new QWidget(AlarmForHelpPreviewDlg);
    m_pWidgetPreview->setAutoFillBackground(true);
    m_pVerticalLayout->addWidget(m_pWidgetPreview, 20);
    m_pFrameTool = new QFrame(AlarmForHelpPreviewDlg);
    m_pFrameTool->setAutoFillBackground(true);
    horizontalLayout = new QHBoxLayout(m_pFrameTool);
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(6, 6, 6, 6);
    m_pBtnSplitScreen = new CImageButton(m_pFrameTool);
    m_pBtnSplitScreen->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pBtnSplitScreen->setFixedSize(32, 33);
    m_pBtnSplitScreen->setToolTip(QObject::tr("Screen"));
    horizontalLayout->addWidget(m_pBtnSplitScreen);
    horizontalLayout->addItem(new QSpacerItem(632, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pVerticalLayout->addWidget(m_pFrameTool, 1);
    m_pHorizontalLayout->addLayout(m_pVerticalLayout, 977);
    const std::pair<QObject*, const char*> names[] = {
        {m_pHorizontalLayout, "m_pHorizontalLayout"}, {m_pTreeviewCallerList, "m_pTreeviewCallerList"},
        {m_pWidgetFlexible, "m_pWidgetFlexible"},     {gridLayout, "gridLayout"},
        {m_pBtnFlexible, "m_pBtnFlexible"},           {m_pVerticalLayout, "m_pVerticalLayout"},
        {m_pWidgetPreview, "m_pWidgetPreview"},       {m_pFrameTool, "m_pFrameTool"},
        {horizontalLayout, "horizontalLayout"},       {m_pBtnSplitScreen, "m_pBtnSplitScreen"},
    };
    for (const auto& [object, name] : names)
        object->setObjectName(QLatin1String(name));
}

AlarmForHelpPreviewDlg::AlarmForHelpPreviewDlg(CAlarmModel* pAlarmModel, QWidget* parent)
    : CBaseDialog(parent), m_callListModel(this), m_pAlarmModel(pAlarmModel), m_getOtherStatusThread(this)
{
    InitHelpCallResources();
    setObjectName(QStringLiteral("AlarmForHelpPreviewDlg"));
    ui.setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetTitleDoubleClickEnable(true);
    SetTitle(tr("Alarm For Help"));
    // A call comes unasked: the window takes no input meant for the main
    // window or for a dialog open beside it, and a modal dialog open
    // elsewhere (a guide, say) does not keep the operator from answering.
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_GroupLeader);
    m_pBtnMaxNormal = new (std::nothrow) CorvaGUIToolkit::CToolButton(this);
    if (m_pBtnMaxNormal) {
        m_pBtnMaxNormal->setObjectName(QStringLiteral("m_pBtnMaxNormal"));
        m_pBtnMaxNormal->setFocusPolicy(Qt::ClickFocus);
        UpdateMaxNormalBtnStyle(false);
        AddTitleWidget(m_pBtnMaxNormal);
        connect(m_pBtnMaxNormal, &QToolButton::clicked, this, &AlarmForHelpPreviewDlg::OnMaxNormalSwitch);
    }
    connect(ui.m_pBtnFlexible, &QPushButton::toggled, this, &AlarmForHelpPreviewDlg::OnFlexibleBtnClicked);
    connect(this, &CBaseDialog::SignalWndSizeStatusChanged, this, &AlarmForHelpPreviewDlg::OnResize);
    ui.m_pBtnSplitScreen->m_pixmapBase = ToolbarImage("MoreScreen.png");
    ui.m_pBtnSplitScreen->m_pixmapNormal = ToolbarImage("ToolBtnBg.png");
    ui.m_pBtnSplitScreen->m_pixmapHover = ToolbarImage("ToolBtnBgHover.png");
    ui.m_pBtnSplitScreen->m_pixmapDisable = ToolbarImage("ToolBtnBgDis.png");
    AlarmListTreeView* view = ui.m_pTreeviewCallerList;
    view->setHeaderHidden(true);
    view->SetModel(&m_callListModel);
    view->setDragEnabled(true);
    view->setDragDropMode(QAbstractItemView::DragOnly);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QModelIndex root = m_callListModel.RootItem() ? m_callListModel.RootItem()->index() : QModelIndex();
    if (root.isValid())
        view->expand(root);
    // Fixed first, so that the first split's slots get the window's own size.
    setFixedSize(kNormalSize);
    CreateMenu();
    CreateSplit(m_usSplitNum);
    setStyleSheet(CorvaGUIToolkit::CFile::ReadAll({QStringLiteral("Corvane.qss")},
                                                  QStringLiteral(":/Corvane/Qss/Qss/Corvane/")));
    connect(&m_getOtherStatusThread, &GetOtherStatusThread::SignalOtherStatus, this,
            &AlarmForHelpPreviewDlg::OnSetOtherStatus);
    m_getOtherStatusThread.start(QThread::InheritPriority);
}

AlarmForHelpPreviewDlg::~AlarmForHelpPreviewDlg()
{
    // The status thread reports into the panes: it ends before they go.
    m_getOtherStatusThread.Stop();
    DestroySplit();
    // Any other slot placed in the window goes too while the pane set is
    // there. Slots have no meta-object of their own: findChildren would take
    // every child widget for one.
    const QObjectList children = this->children();
    for (QObject* child : children)
        delete dynamic_cast<SplitWidget*>(child);
}

void AlarmForHelpPreviewDlg::UpdateMaxNormalBtnStyle(bool bRestore)
{
    if (m_pBtnMaxNormal)
        m_pBtnMaxNormal->setStyleSheet(MaxNormalBtnStyle(bRestore));
}

void AlarmForHelpPreviewDlg::CreateMenu()
{
    if (!m_pSplitMenu)
        m_pSplitMenu = new (std::nothrow) CorvaGUIToolkit::CMenu(this);
    if (!m_pSplitActionGroup)
        m_pSplitActionGroup = new (std::nothrow) QActionGroup(this);
    if (!m_pSplitMenu || !m_pSplitActionGroup)
        return;
    m_pSplitActionGroup->setExclusive(true);
    const struct
    {
        QAction** action;
        const char* text;
        int count;
    } splits[] = {
        {&m_pAction1Split, QT_TR_NOOP("1 Split"), 1},
        {&m_pAction4Split, QT_TR_NOOP("4 Split"), 4},
        {&m_pAction9Split, QT_TR_NOOP("9 Split"), 9},
        {&m_pAction16Split, QT_TR_NOOP("16 Split"), 16},
    };
    for (const auto& split : splits) {
        if (*split.action)
            continue;
        auto* action = new (std::nothrow) QAction(tr(split.text), this);
        if (!action)
            return;
        action->setCheckable(true);
        action->setData(split.count);
        action->setChecked(split.count == m_usSplitNum);
        m_pSplitMenu->addAction(action);
        m_pSplitActionGroup->addAction(action);
        connect(action, &QAction::triggered, this, &AlarmForHelpPreviewDlg::OnSplit);
        *split.action = action;
    }
    ui.m_pBtnSplitScreen->setMenu(m_pSplitMenu);
}

void AlarmForHelpPreviewDlg::CreateSplit(unsigned short count)
{
    if (!m_pSplitLayout) {
        m_pSplitLayout = new (std::nothrow) QGridLayout;
        if (!m_pSplitLayout)
            return;
        m_pSplitLayout->setContentsMargins(0, 0, 0, 0);
        m_pSplitLayout->setSpacing(kSlotSpacing);
        ui.m_pWidgetPreview->setLayout(m_pSplitLayout);
        for (int i = 0; i < kSlotCount; ++i) {
            auto* slot = new (std::nothrow) SplitWidget(m_pAlarmModel, &m_callListModel, this);
            if (!slot)
                return;
            m_listSplitWidget.append(slot);
            slot->installEventFilter(this);
        }
    }
    const int side = GridSide(count);
    if (side * side > m_listSplitWidget.size() || side * side == m_iRowCount * m_iColumnCount)
        return;
    for (SplitWidget* slot : qAsConst(m_listSplitWidget)) {
        slot->hide();
        m_pSplitLayout->removeWidget(slot);
    }
    for (int i = 0; i < m_listSplitWidget.size(); ++i) {
        SplitWidget* slot = m_listSplitWidget[i];
        if (i < side * side) {
            m_pSplitLayout->addWidget(slot, i / side, i % side);
            slot->show();
            slot->SetAvailableOnSplit();
        } else {
            slot->ClosePreviewOnSplit();
        }
    }
    m_iRowCount = m_iColumnCount = side;
    ResizeAlarmForHelpWidget(side, side);
}

void AlarmForHelpPreviewDlg::DestroySplit()
{
    m_pSelectedSplitWidget = nullptr;
    // Each pane unregisters from this window as its slot goes.
    const QList<SplitWidget*> owned = m_listSplitWidget;
    for (SplitWidget* slot : owned) {
        m_listSplitWidget.removeOne(slot);
        delete slot;
    }
    delete m_pSplitLayout;
    m_pSplitLayout = nullptr;
    m_iRowCount = m_iColumnCount = 0;
}

void AlarmForHelpPreviewDlg::ResizeAlarmForHelpWidget(int rows, int columns)
{
    if (!m_pSplitLayout || rows <= 0 || columns <= 0)
        return;
    const double list = ui.m_pHorizontalLayout->stretch(0);
    const double strip = ui.m_pHorizontalLayout->stretch(1);
    const double right = ui.m_pHorizontalLayout->stretch(2);
    const double area = ui.m_pVerticalLayout->stretch(0);
    const double tool = ui.m_pVerticalLayout->stretch(1);
    const double share = (ui.m_pTreeviewCallerList->isHidden() ? list + right : right) / (list + strip + right);
    const int width = int(this->width() * share);
    const int height = int(area / (area + tool) * GetSetUpUiWidget()->height());
    ui.m_pWidgetPreview->setFixedSize(width, height);
    const QSize slotSize((width - (columns - 1) * kSlotSpacing) / columns, (height - (rows - 1) * kSlotSpacing) / rows);
    for (SplitWidget* slot : qAsConst(m_listSplitWidget))
        slot->setFixedSize(slotSize);
}

QAction* AlarmForHelpPreviewDlg::SplitAction(int count) const
{
    switch (count) {
    case 1:
        return m_pAction1Split;
    case 4:
        return m_pAction4Split;
    case 9:
        return m_pAction9Split;
    case 16:
        return m_pAction16Split;
    default:
        return nullptr;
    }
}

void AlarmForHelpPreviewDlg::OnSplit()
{
    auto* action = qobject_cast<QAction*>(sender());
    bool ok = false;
    const int count = action ? action->data().toInt(&ok) : 0;
    if (!ok)
        return;
    const int side = GridSide(count);
    const int current = m_iRowCount * m_iColumnCount;
    const bool shrinkable = m_listSplitWidget.size() >= current &&
                            std::all_of(m_listSplitWidget.begin(), m_listSplitWidget.begin() + current,
                                        [](const SplitWidget* slot) { return !slot || slot->Available(); });
    if (side * side >= current || shrinkable) {
        CreateSplit((unsigned short)count);
        return;
    }
    CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Error"), tr("It has not handle alarm, can not split!"), this,
                                                   QPixmap());
    if (QAction* kept = SplitAction(current))
        kept->setChecked(true);
}

void AlarmForHelpPreviewDlg::SetPreview(unsigned int uAlarmIndex, const corvane::StrGUID& guidDevice,
                                        unsigned int uCameraID, const QString& qstrCIDCode)
{
    std::string deviceName;
    if (CPublicClientController* controller =
            CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance()) {
        if (const corvane::IAbstractDevice* device = controller->GetIDeviceByGUID(guidDevice))
            deviceName = device->GetDeviceName();
    }
    FOUNDRY_LOG_INFO(kHelpCallLogger, "AlarmForHelpPreviewDlg::SetPreview>>>AlarmIndex:%d, DeviceGUID:%s, AlarmSource:%s",
                     int(uAlarmIndex), guidDevice.c_str(), deviceName.c_str());
    const QList<CorvaGUIToolkit::CStandardItem*> timedOut = m_callListModel.GetTimeoutItemList(guidDevice, uCameraID);
    if (!timedOut.isEmpty()) {
        for (CorvaGUIToolkit::CStandardItem* row : timedOut) {
            FOUNDRY_LOG_INFO(kHelpCallLogger, "Set Alarm Index, AlarmIndex:%d", int(uAlarmIndex));
            row->setData(uAlarmIndex, CallRoleAlarmIndex);
            CancelTimeoutState(row);
        }
        FOUNDRY_LOG_INFO(kHelpCallLogger, "AlarmForHelpPreviewDlg::SetPreview>>>Cancel Timeout State.");
        return;
    }
    if (!m_callListModel.CanAppend(guidDevice, uCameraID)) {
        FOUNDRY_LOG_INFO(kHelpCallLogger, "AlarmForHelpPreviewDlg::SetPreview>>>Can not append.");
        return;
    }
    FOUNDRY_LOG_INFO(kHelpCallLogger, "AlarmForHelpPreviewDlg::SetPreview>>>Can append.");
    CCallListModel::CallListStruct call;
    call.uAlarmIndex = uAlarmIndex;
    call.guidDevice = guidDevice;
    call.qstrDeviceName = CorvaGUIToolkit::ConvertToUnicode(deviceName);
    call.qstrCIDCode = qstrCIDCode;
    call.uCameraID = uCameraID;
    call.iStatus = CallShown;
    call.icon = CallIcon("icon-alarmwait.png");
    CorvaGUIToolkit::CStandardItem* row = m_callListModel.AppendRow(m_callListModel.RootItem(), call);
    if (!row || !m_pSplitLayout)
        return;
    if (SplitWidget* slot = AvailableSplitWidget()) {
        FOUNDRY_LOG_INFO(kHelpCallLogger, "AlarmForHelpPreviewDlg::SetPreview>>>Start Preview.");
        slot->StartPreview(row);
        return;
    }
    FOUNDRY_LOG_INFO(kHelpCallLogger, "AlarmForHelpPreviewDlg::SetPreview>>>Red Wait State.");
    row->setData(CallIcon("alarmwait.png"), Qt::DecorationRole);
    row->setData(int(CallWaiting), CallRoleStatus);
}

void AlarmForHelpPreviewDlg::CancelTimeoutState(CorvaGUIToolkit::CStandardItem* row)
{
    if (!row || !row->data(CallRoleDeviceGUID).isValid())
        return;
    const corvane::StrGUID guidDevice = row->data(CallRoleDeviceGUID).toString().toStdString();
    for (SplitWidget* slot : qAsConst(m_listSplitWidget)) {
        AlarmForHelpDlg* pane = slot->Pane();
        if (!pane || pane->m_strDeviceGUID != guidDevice || !PaneCallIs(pane, CallTimedOut))
            continue;
        FOUNDRY_LOG_INFO(kHelpCallLogger, "AlarmForHelpDlg ReInit.");
        pane->ReInit(row);
    }
}

void AlarmForHelpPreviewDlg::SetTimeout(const corvane::StrGUID& guidDevice)
{
    for (CorvaGUIToolkit::CStandardItem* row : m_callListModel.Rows()) {
        if (RowOfDevice(row, guidDevice) && RowStatus(row) == std::optional<int>(CallWaiting)) {
            row->setData(int(CallOver), CallRoleStatus);
            row->setData(CallIcon("icon-alarmfinish.png"), Qt::DecorationRole);
            row->SetEnabled(false);
        }
    }
    for (SplitWidget* slot : qAsConst(m_listSplitWidget)) {
        AlarmForHelpDlg* pane = slot->Pane();
        if (pane && pane->m_strDeviceGUID == guidDevice && PaneCallIs(pane, CallShown))
            pane->SetTimeout();
    }
}

void AlarmForHelpPreviewDlg::InsertIntoAlarmForHelpDlgSet(AlarmForHelpDlg* pane)
{
    if (!pane)
        return;
    disconnect(pane, &AlarmForHelpDlg::SignalAnwserHelpAlarm, nullptr, nullptr);
    connect(pane, &AlarmForHelpDlg::SignalAnwserHelpAlarm, this, &AlarmForHelpPreviewDlg::SignalAnwserHelpAlarm);
    const auto registered = m_setAlarmForHelpDlg.constFind(pane);
    if (registered != m_setAlarmForHelpDlg.constEnd()) {
        // A pane that registers again keeps one registration, under its login of now.
        if (registered.value() == pane->m_lUserID)
            return;
        RemoveFromAlarmForHelpDlgSet(pane);
    }
    m_setAlarmForHelpDlg.insert(pane, pane->m_lUserID);
    qDebug() << "Help-call panes registered:" << m_setAlarmForHelpDlg.size();
    if (pane->m_lUserID >= 0)
        m_getOtherStatusThread.InsertIntoUserIdSet(pane->m_lUserID);
}

void AlarmForHelpPreviewDlg::RemoveFromAlarmForHelpDlgSet(AlarmForHelpDlg* pane)
{
    const auto registered = m_setAlarmForHelpDlg.find(pane);
    if (!pane || registered == m_setAlarmForHelpDlg.end())
        return;
    const LONG lUserId = registered.value();
    m_setAlarmForHelpDlg.erase(registered);
    if (lUserId >= 0)
        m_getOtherStatusThread.RemoveFromUserIdSet(lUserId);
}

QSet<AlarmForHelpDlg*> AlarmForHelpPreviewDlg::AlarmForHelpDlgSet() const
{
    QSet<AlarmForHelpDlg*> panes;
    for (auto it = m_setAlarmForHelpDlg.constBegin(); it != m_setAlarmForHelpDlg.constEnd(); ++it)
        panes.insert(it.key());
    return panes;
}

void AlarmForHelpPreviewDlg::OnSetOtherStatus(LONG lUserId, AlarmForHelpMgr::EnumOtherStatus enumOtherStatus,
                                              bool bOpen)
{
    for (auto it = m_setAlarmForHelpDlg.constBegin(); it != m_setAlarmForHelpDlg.constEnd(); ++it) {
        if (it.key()->m_lUserID == lUserId)
            it.key()->SetOtherStatus(enumOtherStatus, bOpen);
    }
}

void AlarmForHelpPreviewDlg::StopAllPreview()
{
    for (SplitWidget* slot : qAsConst(m_listSplitWidget))
        slot->StopPreview();
}

void AlarmForHelpPreviewDlg::StopAllVoiceTalk()
{
    for (SplitWidget* slot : qAsConst(m_listSplitWidget))
        slot->StopVoiceTalk();
}

SplitWidget* AlarmForHelpPreviewDlg::AvailableSplitWidget() const
{
    const auto found = std::find_if(m_listSplitWidget.begin(), m_listSplitWidget.end(),
                                    [](const SplitWidget* slot) { return slot->Available(); });
    return found == m_listSplitWidget.end() ? nullptr : *found;
}

bool AlarmForHelpPreviewDlg::PreviewFinished() const
{
    const int grid = m_iRowCount * m_iColumnCount;
    return m_listSplitWidget.size() >= grid &&
           std::all_of(m_listSplitWidget.begin(), m_listSplitWidget.begin() + grid,
                       [](const SplitWidget* slot) { return slot->Available(); });
}

bool AlarmForHelpPreviewDlg::eventFilter(QObject* watched, QEvent* event)
{
    auto* slot = dynamic_cast<SplitWidget*>(watched);
    if (slot && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_listSplitWidget.contains(slot)) {
        if (m_pSelectedSplitWidget)
            m_pSelectedSplitWidget->SetBorderVisible(false);
        slot->SetBorderVisible(true);
        m_pSelectedSplitWidget = slot;
        return true;
    }
    return CBaseDialog::eventFilter(watched, event);
}

void AlarmForHelpPreviewDlg::SetWndNormal()
{
    CorvaGUIToolkit::CWidgetSizeFactory().ShowNormal(this, kNormalSize);
    setFixedSize(kNormalSize);
    UpdateMaxNormalBtnStyle(false);
    ResizeAlarmForHelpWidget(m_iRowCount, m_iColumnCount);
}

void AlarmForHelpPreviewDlg::SetWndFullScreen()
{
    Maximize();
    UpdateMaxNormalBtnStyle(true);
    ResizeAlarmForHelpWidget(m_iRowCount, m_iColumnCount);
}

void AlarmForHelpPreviewDlg::OnMaxNormalSwitch()
{
    if (IsMaximize())
        SetWndNormal();
    else
        SetWndFullScreen();
}

void AlarmForHelpPreviewDlg::OnResize()
{
    ResizeAlarmForHelpWidget(m_iRowCount, m_iColumnCount);
}

void AlarmForHelpPreviewDlg::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size();
    const QSize oldSize = event->oldSize();
    if (size.width() < 0 || size.height() < 0 || oldSize.width() < 0 || oldSize.height() < 0)
        return;
    UpdateMaxNormalBtnStyle(size.width() > oldSize.width() && size.height() > oldSize.height());
    CBaseDialog::resizeEvent(event);
}

void AlarmForHelpPreviewDlg::OnFlexibleBtnClicked(bool checked)
{
    ui.m_pTreeviewCallerList->setHidden(checked);
    ui.m_pBtnFlexible->setStyleSheet(QLatin1String(checked ? kFoldHidden : kFoldShown));
    ResizeAlarmForHelpWidget(m_iRowCount, m_iColumnCount);
}

void AlarmForHelpPreviewDlg::showEvent(QShowEvent* event)
{
    QPalette area = ui.m_pWidgetPreview->palette();
    area.setColor(QPalette::All, QPalette::Window, kSlotAreaColour);
    ui.m_pWidgetPreview->setPalette(area);
    QPalette tool = ui.m_pFrameTool->palette();
    tool.setBrush(QPalette::Window, QBrush(ToolbarImage("ToolbarBg.png")));
    ui.m_pFrameTool->setPalette(tool);
    m_getOtherStatusThread.SetWait(false);
    CBaseDialog::showEvent(event);
}

void AlarmForHelpPreviewDlg::hideEvent(QHideEvent* event)
{
    m_getOtherStatusThread.SetWait(true);
    CBaseDialog::hideEvent(event);
}

void AlarmForHelpPreviewDlg::reject()
{
    close();
}

void AlarmForHelpPreviewDlg::closeEvent(QCloseEvent* event)
{
    if (PreviewFinished() && m_callListModel.HandleFinished()) {
        m_callListModel.Clear();
        event->accept();
        return;
    }
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure to quit?"), this,
                                                       QPixmap()) != 1) {
        event->ignore();
        return;
    }
    // The panes stop first. One still writing its recording stays until the
    // file is done: it lets go of its row, which the list is about to delete.
    StopAllPreview();
    for (SplitWidget* slot : qAsConst(m_listSplitWidget)) {
        if (AlarmForHelpDlg* pane = slot->Pane())
            pane->m_pStandardItem = nullptr;
    }
    m_callListModel.Clear();
    event->accept();
}

}  // namespace Corvane
