#include "ui/EventManagement/ChanCtrlEventLinkCfgWidget.h"

#include <algorithm>
#include <memory>

#include <QGridLayout>
#include <QHeaderView>

#include "CorvaGUIToolkit/TableView.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"
#include "Linkbay/DeviceManagement/Config/ChanCtrlEventLinkConfig.h"
#include "ui/EventManagement/ChanCtrlAlarmOutWidget.h"

namespace ACC {

namespace {

constexpr int kMasterColumn = 1;
constexpr int kSlaveColumn = 2;
constexpr int kAlarmOutColumnWidth = 200;
// Each controller offers two alarm outputs.
constexpr int kControllerAlarmOuts = 2;

const char* const kLaneEventNames[] = {
    QT_TRANSLATE_NOOP("ACC::CChanCtrlEventLinkCfgWidget", "Trailing"),
    QT_TRANSLATE_NOOP("ACC::CChanCtrlEventLinkCfgWidget", "Reverse access"),
    QT_TRANSLATE_NOOP("ACC::CChanCtrlEventLinkCfgWidget", "Force access"),
    QT_TRANSLATE_NOOP("ACC::CChanCtrlEventLinkCfgWidget", "Climbing over gate"),
    QT_TRANSLATE_NOOP("ACC::CChanCtrlEventLinkCfgWidget", "Passing timeout"),
    QT_TRANSLATE_NOOP("ACC::CChanCtrlEventLinkCfgWidget", "Intrusion alarm"),
};

}  // namespace

CChanCtrlEventLinkCfgWidget::CChanCtrlEventLinkCfgWidget(QWidget* parent)
    : QWidget(parent), m_pModel(new CorvaGUIToolkit::CTreeViewModel(this)),
      m_pTreeView(new CorvaGUIToolkit::CTableView(this))
{
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(0, 6, 0, 0);
    m_pTreeView->setObjectName(QStringLiteral("m_pTreeView"));
    m_pTreeView->setRootIsDecorated(false);
    gridLayout->addWidget(m_pTreeView, 0, 0, 1, 1);
}

void CChanCtrlEventLinkCfgWidget::Init()
{
    m_pModel->SetColumnCount(3);
    const QString headers[] = {tr("Event"), tr("Master Channel Controller Alarm Out"),
                               tr("Slave Channel Controller Alarm Out")};
    for (int column = 0; column < 3; ++column)
        m_pModel->setHeaderData(column, Qt::Horizontal, headers[column], Qt::DisplayRole);
    for (int column : {kMasterColumn, kSlaveColumn})
        m_pModel->setHeaderData(column, Qt::Horizontal, kAlarmOutColumnWidth, HeaderWidthRole);
    m_pTreeView->setModel(m_pModel);
    FitColumns();
}

void CChanCtrlEventLinkCfgWidget::SetCfg(lbx::ChanCtrlEventLinkParameters& params)
{
    Clear();
    m_nLinkCount = static_cast<int>(params.vecEventLink.size());
    int row = 0;
    for (const lbx::ChanCtrlEventLinkParam& link : params.vecEventLink) {
        auto item = std::make_unique<CorvaGUIToolkit::CTreeViewItem>(GetEventName(link.nEventType));
        item->SetData(link.nEventType, LinkKeyRole);
        m_pModel->InsertItem(nullptr, m_pModel->rowCount(), std::move(item));
        m_vecMasterAlarmOut.append(NewCell(row, link.strMasterAlarmOut));
        m_vecSlaveAlarmOut.append(NewCell(row, link.strSlaveAlarmOut));
        m_pTreeView->setIndexWidget(m_pModel->index(row, kMasterColumn), m_vecMasterAlarmOut.last());
        m_pTreeView->setIndexWidget(m_pModel->index(row, kSlaveColumn), m_vecSlaveAlarmOut.last());
        m_vecMasterAlarmOut.last()->show();
        m_vecSlaveAlarmOut.last()->show();
        ++row;
    }
    FitColumns();
}

bool CChanCtrlEventLinkCfgWidget::GetCfg(lbx::ChanCtrlEventLinkParameters& params)
{
    params.vecEventLink.clear();
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        lbx::ChanCtrlEventLinkParam link;
        link.nEventType = m_pModel->index(row, 0).data(LinkKeyRole).toInt();
        link.strMasterAlarmOut = m_vecMasterAlarmOut.value(row) ? m_vecMasterAlarmOut[row]->GetAlarmOutInfo() : "";
        link.strSlaveAlarmOut = m_vecSlaveAlarmOut.value(row) ? m_vecSlaveAlarmOut[row]->GetAlarmOutInfo() : "";
        params.vecEventLink.push_back(std::move(link));
    }
    return true;
}

void CChanCtrlEventLinkCfgWidget::Clear()
{
    for (int row = m_pModel->rowCount() - 1; row >= 0; --row) {
        // Taking a cell out of the view destroys it.
        m_pTreeView->setIndexWidget(m_pModel->index(row, kMasterColumn), nullptr);
        m_pTreeView->setIndexWidget(m_pModel->index(row, kSlaveColumn), nullptr);
    }
    m_pModel->Clear();
    m_vecMasterAlarmOut.clear();
    m_vecSlaveAlarmOut.clear();
}

QString CChanCtrlEventLinkCfgWidget::GetEventName(int type) const
{
    if (type >= 1 && type <= static_cast<int>(std::size(kLaneEventNames)))
        return tr(kLaneEventNames[type - 1]);
    return tr("Invalid");
}

void CChanCtrlEventLinkCfgWidget::SetTreeEditable(bool editable)
{
    for (int row = 0; row < m_nLinkCount && row < m_vecMasterAlarmOut.size(); ++row) {
        m_vecMasterAlarmOut[row]->setEnabled(editable);
        m_vecSlaveAlarmOut[row]->setEnabled(editable);
    }
}

// A column is as wide as its width role asks, and wider where its header or
// a row (the cells included) would not show whole.
void CChanCtrlEventLinkCfgWidget::FitColumns()
{
    for (int column = 0; column < m_pModel->columnCount(); ++column) {
        const int width = std::max({m_pModel->headerData(column, Qt::Horizontal, HeaderWidthRole).toInt(),
                                    m_pTreeView->header()->sectionSizeHint(column),
                                    static_cast<QAbstractItemView*>(m_pTreeView)->sizeHintForColumn(column)});
        m_pTreeView->setColumnWidth(column, width);
    }
}

CChanCtrlAlarmOutWidget* CChanCtrlEventLinkCfgWidget::NewCell(int row, const std::string& text)
{
    auto* cell = new CChanCtrlAlarmOutWidget(this);
    cell->Init(kControllerAlarmOuts);
    cell->SetIndex(row);
    cell->SetAlarmOutInfo(text);
    return cell;
}

}  // namespace ACC
