#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"

#include <QHeaderView>
#include <QTimer>

#include "CorvaGUIToolkit/TreeViewModel.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/FilterWidgetEx.h"
#include "ui/Public/PublicWidget/MutiPageWidget.h"
#include "ui/Public/PublicWidget/PageBar.h"
#include "ui_MutiPageWidgetEx.h"

namespace Corvane {

namespace {
const char kSepShowStyle[] =
    "QPushButton#pShowHideBtn{border-image: url(:/Corvane/Icon/Images/Public/Icon/SepShow.png);border: none;}";
const char kSepHideStyle[] =
    "QPushButton#pShowHideBtn{border-image: url(:/Corvane/Icon/Images/Public/Icon/SepHide.png);border: none;}";
}  // namespace

CMutiPageWidgetEx::CMutiPageWidgetEx(QWidget* parent) : QWidget(parent), m_pUi(std::make_unique<Ui::CMutiPageWidget>())
{
    PageBar::InitResources();
    m_pUi->setupUi(this);
    m_pUi->pFilterWidget->hide();
    ShowSeparatorImage(false);

    CFilterWidgetEx* filterBar = m_pUi->pFilterWidget;
    connect(m_pUi->pShowHideBtn, &QPushButton::clicked, this, &CMutiPageWidgetEx::OnShowHideBtnClicked);
    connect(filterBar, &CFilterWidgetEx::SignalFilterWithKeyWord, this, &CMutiPageWidgetEx::OnFilterWithKeyWord);
    connect(filterBar, &CFilterWidgetEx::SignalFilterWithKeyWords, this, &CMutiPageWidgetEx::SignalFilterWithKeyWords);
    connect(filterBar, &CFilterWidgetEx::SignalMoreBtnClicked, this, &CMutiPageWidgetEx::SignalMoreBtnClicked);
    connect(filterBar, &CFilterWidgetEx::SignalClearFilter, this, &CMutiPageWidgetEx::SignalClearFilter);
    connect(m_pUi->pLogWidget, &CMutiPageWidget::SignalClicked, this, &CMutiPageWidgetEx::SignalClicked);
}

CMutiPageWidgetEx::~CMutiPageWidgetEx() = default;

void CMutiPageWidgetEx::SetBaseInformation(CorvaGUIToolkit::CTreeViewModel* model, int mainCol, int subCol)
{
    if (!model)
        return;
    const int columns = model->columnCount();
    if (mainCol < 0 || mainCol >= columns || subCol < 0 || subCol >= columns)
        return;
    m_pUi->pFilterWidget->SetMainTypeColumn(mainCol);
    m_pUi->pFilterWidget->SetSubTypeColumn(subCol);
    m_pUi->pLogWidget->SetModel(model);
    m_pUi->pFilterWidget->SetModel(model);
}

void CMutiPageWidgetEx::SetModel(CorvaGUIToolkit::CTreeViewModel* model)
{
    if (!model)
        return;
    m_pUi->pLogWidget->SetModel(model);
    m_pUi->pFilterWidget->SetModel(model);
}

void CMutiPageWidgetEx::AddTopLevelItems(QList<CorvaGUIToolkit::CTreeViewItem*>& items)
{
    DrawInNextTurn();
    m_pUi->pLogWidget->AddTopLevelItems(items);
    m_pUi->pFilterWidget->AddTopLevelItems();
}

void CMutiPageWidgetEx::AddTopLevelItems(QList<CorvaGUIToolkit::CTreeViewItem*>& items, const CTextKeyRuns& runs)
{
    DrawInNextTurn();
    m_pUi->pLogWidget->AddTopLevelItems(items, runs);
    m_pUi->pFilterWidget->AddTopLevelItems();
}

// Adding many rows and fitting the columns to them take one turn of the event
// loop, drawing the page the next: the window answers in between. Only the
// table's own hold is lifted; one its owner set stays.
void CMutiPageWidgetEx::DrawInNextTurn()
{
    if (m_bDrawHeld || !isVisible() || !updatesEnabled())
        return;
    m_bDrawHeld = true;
    setUpdatesEnabled(false);
    QTimer::singleShot(0, this, [this] {
        m_bDrawHeld = false;
        setUpdatesEnabled(true);
    });
}

void CMutiPageWidgetEx::ClearAllItems()
{
    m_pUi->pLogWidget->ClearAllItems();
    m_pUi->pFilterWidget->ClearAllItems();
}

void CMutiPageWidgetEx::FitColumnsToContents()
{
    CFilterTreeViewEx* view = GetTreeView();
    for (int column = 0; column < view->header()->count(); ++column)
        view->resizeColumnToContents(column);
}

void CMutiPageWidgetEx::FilterWithKeyWords(const std::vector<QStringList>& lists)
{
    m_pUi->pLogWidget->SetFilterKeyWords(lists);
}

void CMutiPageWidgetEx::SetCompareFilterCol(unsigned int column)
{
    m_pUi->pLogWidget->SetCompareFilterCol(column);
}

void CMutiPageWidgetEx::SetFilterKeysType(FilterKeysType type)
{
    m_pUi->pLogWidget->SetFilterKeysType(type);
}

void CMutiPageWidgetEx::OnFilterWithKeyWord(QString strKeyword)
{
    m_pUi->pLogWidget->SetFilterKeyWord(strKeyword);
}

void CMutiPageWidgetEx::SetFilterWidgetShow(bool show)
{
    m_pUi->pFilterWidget->setVisible(show);
    m_pUi->pCtrlWidget->setVisible(show);
}

void CMutiPageWidgetEx::SetShowHideBtnVisible(bool visible)
{
    m_pUi->pShowHideBtn->setVisible(visible);
}

void CMutiPageWidgetEx::OnShowHideBtnClicked()
{
    const bool show = m_pUi->pFilterWidget->isHidden();
    m_pUi->pFilterWidget->setVisible(show);
    ShowSeparatorImage(show);
}

void CMutiPageWidgetEx::ShowSeparatorImage(bool filterBarShown)
{
    m_pUi->pShowHideBtn->setStyleSheet(filterBarShown ? kSepHideStyle : kSepShowStyle);
}

// The log pages call this when the user clears the filter, after resetting
// their own further conditions; the boxes keep their choices.
void CMutiPageWidgetEx::RestoreData() {}

CFilterTreeViewEx* CMutiPageWidgetEx::GetTreeView() const
{
    return m_pUi->pLogWidget->GetTreeView();
}

CFilterWidgetEx* CMutiPageWidgetEx::GetFilterWidget() const
{
    return m_pUi->pFilterWidget;
}

CMutiPageWidget* CMutiPageWidgetEx::GetPageWidget() const
{
    return m_pUi->pLogWidget;
}

}  // namespace Corvane
