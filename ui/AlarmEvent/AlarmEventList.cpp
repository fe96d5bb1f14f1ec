// The alarm panel's list: the alarm and event lists in the one view, the
// category filter, sorting, the read mark, the clickable cells of an alarm
// row, remarks and clearing.
#include <algorithm>
#include <iterator>

#include <QBrush>
#include <QCursor>
#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "CorvaGUIToolkit/Menu.h"
#include "ui/AlarmEvent/FaceContrastDlg.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TextFit.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/EmailManager.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalLog.h"
#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/AlarmEventShared.h"
#include "ui/AlarmEvent/AlarmModel.h"
#include "ui/AlarmEvent/AlarmPreviewDlg.h"
#include "ui/AlarmEvent/EventModel.h"
#include "ui_AlarmEvent.h"

namespace Corvane {

namespace {

// The filter matches a row when its category text is among the checked
// boxes'. The leading alternative matches no category text.
const char kFilterStart[] = "Filter All Alarm.";

// The category boxes in the order their alternatives join the filter.
struct CategoryBox
{
    CorvaGUIToolkit::CCheckBox* Ui_CAlarmEventClass::*box;
    int category;
};
const CategoryBox kCategoryBoxes[] = {
    {&Ui_CAlarmEventClass::m_pMotionChBox, 1}, {&Ui_CAlarmEventClass::m_pVideoChBox, 2},
    {&Ui_CAlarmEventClass::m_pInputChBox, 3},  {&Ui_CAlarmEventClass::m_pDeviceChBox, 4},
    {&Ui_CAlarmEventClass::m_pIntellChBox, 5}, {&Ui_CAlarmEventClass::m_pCIDChBox, 8},
    {&Ui_CAlarmEventClass::m_pACSChBox, 7},    {&Ui_CAlarmEventClass::m_pFerrantChBox, 9},
    {&Ui_CAlarmEventClass::m_pOtherChBox, 6},
};

// Of columns 0 to 8, the least each is given; the remark column is as wide
// as its title.
const int kAlarmColumnWidths[AlarmColumnCount] = {30, 140, 180, 200, 200, 60, 60, 60, 0};
// The columns whose cells are measured as rows arrive. The source and detail
// give way to the others, down to their least, where the list is too narrow.
constexpr int kMeasuredAlarmColumns[] = {AlarmColumnID, AlarmColumnSource, AlarmColumnDetail, AlarmColumnContent};
constexpr int kEventTimeWidth = 140;
constexpr int kEventTextColumn = 1;
// The widest time a time column shows, and the room a cell keeps beside its text.
const char kWidestTime[] = "0000-00-00 00:00:00";
constexpr int kCellPadding = 12;

// The alarms whose record is a face comparison: a matched face and a
// stranger. Other intelligent alarms, such as a target capture, carry a
// record with no comparison in it.
constexpr int kFaceComparisonAlarmTypes[] = {100103, 100506};

bool IsFaceComparisonRow(const QModelIndex& cell)
{
    const int type = cell.data(AlarmRoleAlarmType).toInt();
    return cell.data(AlarmRoleIntelInfo).isValid() &&
           std::find(std::begin(kFaceComparisonAlarmTypes), std::end(kFaceComparisonAlarmTypes), type) !=
               std::end(kFaceComparisonAlarmTypes);
}

// The CID codes that begin a help call.
const char kHelpCallBegin[] = "1129";
const char kHelpCallBeginIntercom[] = "1976";

void Repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// The width a column is given, widened where its title, or for a time column
// a whole time, would not fit in the font the view uses.
int LeastColumnWidth(const QTreeView& view, int column, int width, bool timeColumn)
{
    width = std::max(width, view.header()->sectionSizeHint(column));
    if (timeColumn)
        width = std::max(width, view.fontMetrics().horizontalAdvance(QLatin1String(kWidestTime)) + kCellPadding);
    return width;
}

// A text too long for its cell is cut where the mode says and shows whole as
// the cell's tool tip.
class CElidedCellDelegate : public QStyledItemDelegate
{
public:
    CElidedCellDelegate(Qt::TextElideMode mode, QObject* parent) : QStyledItemDelegate(parent), m_mode(mode) {}

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        if (!IsCut(cell, *view)) {
            QToolTip::hideText();
            return false;
        }
        QToolTip::showText(event->globalPos(), cell.text, view->viewport(), option.rect);
        return true;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = m_mode;
    }

private:
    // As the style lays the text out: in its text area, less a margin each side.
    static bool IsCut(const QStyleOptionViewItem& cell, const QAbstractItemView& view)
    {
        const QStyle* style = view.style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
        const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, &view).width() - 2 * margin;
        return cell.fontMetrics.horizontalAdvance(cell.text) > room;
    }

    const Qt::TextElideMode m_mode;
};

// The same row's cell of another column.
QVariant CellData(const QModelIndex& index, int column, int role = Qt::DisplayRole)
{
    return index.sibling(index.row(), column).data(role);
}

}  // namespace

void CAlarmEvent::InitAlarmTable()
{
    CorvaGUIToolkit::CTableView* view = m_pUi->m_pAlarmView;
    // The lists start in arrival order, newest first, which no column's sort
    // gives (a stop row takes its alarm's index): no column shows a sort arrow
    // until the operator sorts by one, and a sorted list keeps new rows in order.
    view->header()->setSortIndicator(-1, Qt::DescendingOrder);
    view->setSortingEnabled(true);
    view->setAutoScroll(false);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, &CAlarmEvent::RightMouseResponse);
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // The alarm content ends in the mark that tells an alarm's start row from
    // its stop row, which share an index, and a source in the camera's name
    // after the device's: both keep their ends. A detail reads from its start.
    view->setItemDelegateForColumn(AlarmColumnContent, new CElidedCellDelegate(Qt::ElideMiddle, view));
    view->setItemDelegateForColumn(AlarmColumnSource, new CElidedCellDelegate(Qt::ElideMiddle, view));
    view->setItemDelegateForColumn(AlarmColumnDetail, new CElidedCellDelegate(Qt::ElideRight, view));
    view->viewport()->installEventFilter(this);

    m_pAlarmModel = new CAlarmModel(this);
    m_pAlarmProxy = new QSortFilterProxyModel(this);
    m_pAlarmProxy->setSourceModel(m_pAlarmModel);
    m_pAlarmProxy->setFilterKeyColumn(AlarmColumnContent);
    m_pAlarmProxy->setFilterRole(AlarmRoleUser);
    m_pAlarmProxy->setSortRole(AlarmRoleSortKey);

    connect(m_pAlarmModel, &QAbstractItemModel::rowsRemoved, this, &CAlarmEvent::OnAlarmRowRemoved);
    connect(m_pAlarmModel, &CAlarmModel::SignalAlarmStatusChanged, this, &CAlarmEvent::OnAlarmStatusChanged);
    connect(m_pAlarmProxy, &QAbstractItemModel::rowsInserted, this, &CAlarmEvent::OnAlarmRowInserted);
    // A row's content gets its start or stop mark after it arrived.
    connect(m_pAlarmProxy, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                if (topLeft.column() <= AlarmColumnContent)
                    FitAlarmTexts(topLeft.row(), bottomRight.row());
            });
    ConnectModelPopups();

    m_pEventModel = new CEventModel(this);
    m_pEventProxy = new QSortFilterProxyModel(this);
    m_pEventProxy->setSourceModel(m_pEventModel);
    connect(m_pEventProxy, &QAbstractItemModel::rowsInserted, this, &CAlarmEvent::OnEventRowInserted);
    for (QSortFilterProxyModel* list : {m_pAlarmProxy, m_pEventProxy}) {
        connect(list, &QAbstractItemModel::rowsAboutToBeInserted, this, [this, list] { AnchorShownRows(*list); });
        connect(list, &QAbstractItemModel::rowsInserted, this, &CAlarmEvent::KeepShownRowsInPlace);
    }

    SetListStyle(true);
    m_pUi->m_pAlarmAutoPreviewBtn->setToolTip(tr("Open AutoPreview"));
    m_pUi->m_pClearAlarmBtn->setToolTip(tr("Clear Info"));
    m_pUi->m_pVoiceBtn->setToolTip(tr("Open Sound"));
    m_pUi->m_pLockBtn->setToolTip(tr("Auto Hide"));
    m_pUi->m_pBtnMaxsize->setToolTip(tr("Maximize"));
    m_pUi->m_pBtnShowHideContent->setToolTip(tr("Show"));
}

void CAlarmEvent::SetListStyle(bool bAlarm)
{
    CorvaGUIToolkit::CTableView* view = m_pUi->m_pAlarmView;
    QItemSelectionModel* previousSelection = view->selectionModel();
    m_pUi->m_pBtnAlarm->setObjectName(bAlarm ? QStringLiteral("m_pBtnAlarm") : QStringLiteral("m_pBtnAlarmUnSel"));
    m_pUi->m_pBtnEvents->setObjectName(bAlarm ? QStringLiteral("m_pBtnEventsUnSel") : QStringLiteral("m_pBtnEvents"));
    // The event text takes the width the time leaves; the alarm list shares
    // out its width itself.
    view->header()->setStretchLastSection(!bAlarm);
    if (bAlarm) {
        m_alarmCellWidths.assign(AlarmColumnCount, 0);
        view->setModel(m_pAlarmProxy);
        FitAlarmTexts(0, m_pAlarmProxy->rowCount() - 1);
        OnSupportDeviceTypeUpdated();
    } else {
        view->setModel(m_pEventProxy);
        view->setColumnWidth(0, LeastColumnWidth(*view, 0, kEventTimeWidth, true));
    }
    // The view made a selection model for the new list; the old one is ours to drop.
    delete previousSelection;
    Repolish(m_pUi->m_pBtnAlarm);
    Repolish(m_pUi->m_pBtnEvents);
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CAlarmEvent::OnSelectionChanged,
            Qt::UniqueConnection);
}

void CAlarmEvent::SwitchList(bool bAlarm)
{
    if (m_bAlarmList != bAlarm) {
        m_bAlarmList = bAlarm;
        SetListStyle(bAlarm);
    }
    if (!IsInTab())
        ShowAlarmEventList();
}

void CAlarmEvent::OnAlarmbtnClicked()
{
    SwitchList(true);
}

void CAlarmEvent::OnEventbtnClicked()
{
    SwitchList(false);
}

void CAlarmEvent::OnSortTable(int column)
{
    if (m_bAlarmList)
        m_pAlarmProxy->setSortRole(column == AlarmColumnID ? int(AlarmRoleSortKey) : int(Qt::DisplayRole));
}

void CAlarmEvent::OnSelectionChanged(const QItemSelection& /*selected*/, const QItemSelection& /*deselected*/)
{
    QSortFilterProxyModel* proxy = m_bAlarmList ? m_pAlarmProxy : m_pEventProxy;
    QAbstractItemModel* model = proxy->sourceModel();
    const QBrush seen(QColor(0, 0, 0, 255));
    for (const QModelIndex& selectedRow : m_pUi->m_pAlarmView->selectionModel()->selectedRows(0)) {
        const QModelIndex source = proxy->mapToSource(selectedRow);
        if (!source.isValid())
            continue;
        for (int column = 0; column < model->columnCount(); ++column)
            model->setData(source.sibling(source.row(), column), seen, Qt::ForegroundRole);
    }
}

void CAlarmEvent::OnStateChanged(int /*state*/)
{
    QString pattern = QString::fromLatin1(kFilterStart);
    for (const CategoryBox& entry : kCategoryBoxes) {
        if ((m_pUi.get()->*entry.box)->isChecked())
            pattern += QLatin1Char('|') + GetAlarmFilterString(entry.category);
    }
    m_filterExpression.setPattern(pattern);
    m_pAlarmProxy->setFilterRegExp(m_filterExpression);
}

// Rows arrive one at a time, each where the list's order puts it.
void CAlarmEvent::OnAlarmRowInserted(const QModelIndex& /*miIndex*/, int iStart, int iEnd)
{
    m_strAlarmInfo = m_pAlarmProxy->index(iStart, AlarmColumnContent).data().toString();
    m_pUi->m_pInformationLabel->setText(m_strAlarmInfo);
    FitAlarmTexts(iStart, iEnd);
}

// The widths the rows first to last of the shown alarm list need are added to
// those of the rows measured before; the columns are shared out again when
// one of them grew.
void CAlarmEvent::FitAlarmTexts(int iFirstRow, int iLastRow)
{
    const CorvaGUIToolkit::CTableView& view = *m_pUi->m_pAlarmView;
    if (view.model() != m_pAlarmProxy)
        return;
    bool grown = false;
    for (const int column : kMeasuredAlarmColumns) {
        const int needed = CorvaGUIToolkit::ColumnWidthNeeded(view, column, iFirstRow, iLastRow);
        grown = grown || needed > m_alarmCellWidths[column];
        m_alarmCellWidths[column] = std::max(m_alarmCellWidths[column], needed);
    }
    if (grown)
        FitAlarmColumns();
}

// What an alarm is, when and which one read whole and on screen: the ID, time,
// content and icon columns get what their texts need; the source, then the
// detail, take what the list's width leaves, down to their least, cut texts
// showing whole as tips; the remark column takes the rest. Where even the
// least widths do not fit, the list scrolls sideways to the columns after the
// content, and the source and detail take the room the content leaves on screen.
void CAlarmEvent::FitAlarmColumns()
{
    CorvaGUIToolkit::CTableView& view = *m_pUi->m_pAlarmView;
    if (view.model() != m_pAlarmProxy)
        return;
    int least[AlarmColumnCount];
    int widths[AlarmColumnCount];
    for (int column = 0; column < AlarmColumnCount; ++column) {
        least[column] = LeastColumnWidth(view, column, kAlarmColumnWidths[column], column == AlarmColumnTime);
        widths[column] = std::max(least[column], m_alarmCellWidths[column]);
    }
    widths[AlarmColumnNotation] = least[AlarmColumnNotation];
    const auto shownWidth = [&](int first, int last) {
        int sum = 0;
        for (int column = first; column <= last; ++column)
            sum += view.isColumnHidden(column) ? 0 : widths[column];
        return sum;
    };
    const int onScreen = view.viewport()->width() - shownWidth(AlarmColumnID, AlarmColumnTime) -
                         shownWidth(AlarmColumnContent, AlarmColumnContent);
    int room = onScreen - shownWidth(AlarmColumnPreview, AlarmColumnNotation);
    if (room < least[AlarmColumnSource] + least[AlarmColumnDetail])
        room = onScreen;
    widths[AlarmColumnSource] =
        std::clamp(room - least[AlarmColumnDetail], least[AlarmColumnSource], widths[AlarmColumnSource]);
    widths[AlarmColumnDetail] =
        std::clamp(room - widths[AlarmColumnSource], least[AlarmColumnDetail], widths[AlarmColumnDetail]);
    widths[AlarmColumnNotation] +=
        std::max(view.viewport()->width() - shownWidth(AlarmColumnID, AlarmColumnNotation), 0);
    for (int column = 0; column < AlarmColumnCount; ++column)
        view.setColumnWidth(column, widths[column]);
}

void CAlarmEvent::OnEventRowInserted(const QModelIndex& /*miIndex*/, int iStart, int /*iEnd*/)
{
    m_strEventInfo = m_pEventProxy->index(iStart, kEventTextColumn).data().toString();
    m_pUi->m_pInformationLabel->setText(m_strEventInfo);
}

// While the operator works in the shown list (a row selected, or scrolled
// away from the top), rows that arrive above what is shown must not move it:
// the row at the top of the view is remembered before they come.
void CAlarmEvent::AnchorShownRows(const QSortFilterProxyModel& list)
{
    const CorvaGUIToolkit::CTableView* view = m_pUi->m_pAlarmView;
    const QScrollBar* bar = view->verticalScrollBar();
    const bool working = bar->value() > bar->minimum() || view->selectionModel()->hasSelection();
    m_shownAnchor = view->model() == &list && working ? QPersistentModelIndex(view->indexAt(QPoint(0, 0)))
                                                      : QPersistentModelIndex();
    m_iShownAnchorRow = m_shownAnchor.row();
    m_iShownAnchorTop = view->visualRect(m_shownAnchor).top();
}

// The scroll bar moves by the rows that came above the remembered row, so it
// stays where it was in the view.
void CAlarmEvent::KeepShownRowsInPlace()
{
    if (!m_shownAnchor.isValid())
        return;
    CorvaGUIToolkit::CTableView* view = m_pUi->m_pAlarmView;
    // The view lays out new rows only later; the scroll range must count them now.
    view->doItemsLayout();
    const int shift = view->verticalScrollMode() == QAbstractItemView::ScrollPerItem
                          ? m_shownAnchor.row() - m_iShownAnchorRow
                          : view->visualRect(m_shownAnchor).top() - m_iShownAnchorTop;
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(bar->value() + shift);
    m_shownAnchor = QPersistentModelIndex();
}

// The row the preview put the list on stays selected after the preview
// closes: left so, the list would hold still while alarms keep arriving.
bool CAlarmEvent::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pPreviewDlg && event->type() == QEvent::Hide)
        FollowNewRows();
    if (watched == m_pUi->m_pAlarmView->viewport() && event->type() == QEvent::Resize)
        FitAlarmColumns();
    return QFrame::eventFilter(watched, event);
}

void CAlarmEvent::FollowNewRows()
{
    CorvaGUIToolkit::CTableView* view = m_pUi->m_pAlarmView;
    view->clearSelection();
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
}

void CAlarmEvent::OnAlarmRowRemoved(const QModelIndex& /*miIndex*/, int /*iStart*/, int /*iEnd*/)
{
    if (m_pAlarmModel->rowCount() == 0)
        StopLamp();
}

void CAlarmEvent::OnClickAction(const QModelIndex& miIndex)
{
    if (!m_bAlarmList)
        return;
    switch (miIndex.column()) {
        case AlarmColumnTVWall:
            emit SignalShowAlarmVideoOnTvWall(CellData(miIndex, AlarmColumnPreview, AlarmRoleLinkCamera).toUInt(),
                                              static_cast<corvane::Alarm::AlarmType>(
                                                  CellData(miIndex, AlarmColumnPreview, AlarmRoleAlarmType).toInt()));
            break;
        case AlarmColumnEmail:
            SendAlarmEmail(miIndex);
            break;
        case AlarmColumnPreview:
            ShowAlarmInPreview(miIndex);
            break;
        default:
            break;
    }
}

void CAlarmEvent::OnDoubleClickAction(const QModelIndex& miIndex)
{
    if (m_bAlarmList && CellData(miIndex, AlarmColumnPreview, AlarmRoleUser).toBool())
        OnClickAction(miIndex.sibling(miIndex.row(), AlarmColumnPreview));
}

void CAlarmEvent::ShowAlarmInPreview(const QModelIndex& miIndex)
{
    const QString cid = CellData(miIndex, AlarmColumnPreview, AlarmRoleCIDCode).toString();
    if (cid == QLatin1String(kHelpCallBegin) || cid == QLatin1String(kHelpCallBeginIntercom)) {
        // A help call is answered in the help-call window, not previewed.
        OpenHelpWindow(false);
        return;
    }
    CAlarmPreviewDlg* preview = PreviewDlg();
    preview->SetAlarmShowCur(false);
    preview->SetAlarmId(CellData(miIndex, AlarmColumnPreview, AlarmRoleIndex).toUInt());
    if (!preview->isVisible()) {
        SetAlarmWindowLocation();
        preview->show();
    }
    preview->raise();
}

void CAlarmEvent::SendAlarmEmail(const QModelIndex& miIndex)
{
    CPublicClientController* controller = AlarmEventShared::Controller();
    if (!controller || !controller->CheckOtherOperRight(UserPermission::SendEmail, this, Dataloom::NoPrivilegeNotice))
        return;
    if (controller->CheckEmailConfigEmpty()) {
        if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to configure email?"),
                                                           this) != 1)
            return;
        controller->ShowEMailConfigWindow(this);
    }
    CEmailManager::Instance()->CreateEmail(this, CellData(miIndex, AlarmColumnContent).toString(),
                                           GetAlarmMailBody(miIndex), QStringList(), 0, 1);
}

void CAlarmEvent::OnEditingFinished(const QModelIndex& miIndex)
{
    if (!m_bAlarmList)
        return;
    const QString remark = miIndex.data().toString();
    const QModelIndex edited = m_pAlarmProxy->mapToSource(miIndex);
    if (!edited.isValid())
        return;
    // The other row of the same alarm (its start or its end) shows the remark too.
    const QString alarmIndex = CellData(edited, AlarmColumnID).toString();
    for (int row = 0; row < m_pAlarmModel->rowCount(); ++row) {
        if (row != edited.row() && m_pAlarmModel->index(row, AlarmColumnID).data().toString() == alarmIndex) {
            m_pAlarmModel->setData(m_pAlarmModel->index(row, AlarmColumnNotation), remark);
            break;
        }
    }
    corvane::CLocalLog* log = Foundry::CSingleton<corvane::CLocalDataManager>::Instance()->GetLocalLog();
    if (!log)
        return;
    log->SetAlarmLogComment(CorvaGUIToolkit::ConvertFromUnicode(remark),
                            CellData(edited, AlarmColumnPreview, AlarmRoleAlarmID).toUInt(),
                            CellData(edited, AlarmColumnPreview, AlarmRolePulseNo).toUInt(),
                            CellData(edited, AlarmColumnPreview, AlarmRoleTime).toLongLong());
}

void CAlarmEvent::RightMouseResponse(const QPoint& pos)
{
    if (!m_pListMenu) {
        m_pListMenu = new CorvaGUIToolkit::CMenu(this);
        m_pFaceContrastAction =
            m_pListMenu->addAction(tr("Face Comparison Info"), this, &CAlarmEvent::OnFaceContrastInfo);
        m_pListMenu->addAction(tr("Clear"), this, &CAlarmEvent::OnClear);
    }
    m_faceContrastRow = FaceContrastRowAt(pos);
    m_pFaceContrastAction->setVisible(m_faceContrastRow.isValid());
    m_pListMenu->popup(QCursor::pos());
}

// The alarm row under the point when it is a face comparison, as its
// column-5 item; invalid otherwise.
QPersistentModelIndex CAlarmEvent::FaceContrastRowAt(const QPoint& pos) const
{
    const QModelIndex shown = m_pUi->m_pAlarmView->indexAt(pos);
    if (!m_bAlarmList || !shown.isValid())
        return {};
    const QModelIndex row = m_pAlarmProxy->mapToSource(shown);
    const QModelIndex cell = m_pAlarmModel->index(row.row(), AlarmColumnPreview);
    return IsFaceComparisonRow(cell) ? QPersistentModelIndex(cell) : QPersistentModelIndex();
}

void CAlarmEvent::OnFaceContrastInfo()
{
    if (!m_faceContrastRow.isValid())
        return;
    if (!m_pFaceContrastDlg)
        m_pFaceContrastDlg = new CFaceContrastDlg(m_pAlarmModel, this);
    m_pFaceContrastDlg->ShowFaceContrastResult(m_faceContrastRow);
    m_pFaceContrastDlg->show();
    m_pFaceContrastDlg->raise();
}

void CAlarmEvent::OnClear()
{
    if (m_bAlarmList)
        ClearAlarmList();
    else
        ClearEventList();
}

void CAlarmEvent::ClearAlarmList()
{
    corvane::CAlarmCenter* center = Foundry::CSingleton<corvane::CAlarmCenter>::Instance();
    if (m_pAlarmModel->rowCount() == 0) {
        center->ClearAlarm();
        return;
    }
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("Are you sure you want to clear alarm information?"), this) != 1)
        return;
    CAlarmPreviewDlg* preview = PreviewDlg();
    preview->close();
    m_pAlarmModel->ClearAlarm();
    center->ClearAlarm();
    m_pUi->m_pInformationLabel->clear();
    m_iActiveAlarmCount = 0;
    preview->ClearAlarmHash();
}

void CAlarmEvent::ClearEventList()
{
    if (m_pEventModel->rowCount() == 0)
        return;
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("Are you sure you want to clear event information?"), this) != 1)
        return;
    m_pEventModel->removeRows(0, m_pEventModel->rowCount());
    m_pUi->m_pInformationLabel->clear();
    PreviewDlg()->ClearAlarmHash();
}

}  // namespace Corvane
