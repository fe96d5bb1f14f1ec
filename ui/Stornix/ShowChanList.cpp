#include "ui/Stornix/ShowChanList.h"

#include <iterator>

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/TableView.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"

namespace show_chan_list {

constexpr int kStateColumn = 3;
// The login thread's rows keep "1" (online) or "0" under this role of the state column.
constexpr int kOnlineRole = Qt::UserRole + 1;
constexpr int kColumnWidths[] = {50, 250, 250, 100};

QString Text(const char* source)
{
    return QCoreApplication::translate("ChannListWidget", source);
}

}  // namespace show_chan_list

using namespace show_chan_list;

CShowChanList::CShowChanList(QStandardItemModel* model, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pFilterModel(new QSortFilterProxyModel(this))
{
    setObjectName(QStringLiteral("CShowChanList"));
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("ChannListWidget"));
    content->resize(451, 434);
    auto* frame = new QFrame(content);
    auto* grid = new QGridLayout(frame);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* prompt = new QLabel(Text("Please select channels:"), frame);
    prompt->setMinimumHeight(28);
    m_pChenckBoxOnlineOnly = new CorvaGUIToolkit::CCheckBox(frame);
    m_pChenckBoxOnlineOnly->setObjectName(QStringLiteral("m_pChenckBoxOnlineOnly"));
    m_pChenckBoxOnlineOnly->setText(Text("Show Online Only"));
    m_pChenckBoxOnlineOnly->setMinimumWidth(150);
    m_pChannelTable = new CorvaGUIToolkit::CTableView(frame);
    m_pChannelTable->setObjectName(QStringLiteral("m_pChannelTable"));
    grid->addWidget(prompt, 0, 0);
    grid->addWidget(m_pChenckBoxOnlineOnly, 0, 1);
    grid->addWidget(m_pChannelTable, 1, 0, 1, 2);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    SetContentWnd(content);

    SetTitle(tr("Channel List"));
    SetConfirmBtnText(tr("Add"));
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOkBtnClicked()));
    SetCloseBtnVisible(true);
    setFixedSize(530, 560);
    m_pFilterModel->setSourceModel(model);
    m_pFilterModel->setFilterKeyColumn(kStateColumn);
    m_pFilterModel->setFilterRole(kOnlineRole);
    m_pFilterModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_pChannelTable->setModel(m_pFilterModel);
    for (int column = 0; column < int(std::size(kColumnWidths)); ++column)
        m_pChannelTable->header()->resizeSection(column, kColumnWidths[column]);
    // Not offered: the rows the add dialog fills itself carry no online state.
    m_pChenckBoxOnlineOnly->hide();
    connect(m_pChenckBoxOnlineOnly, &QCheckBox::stateChanged, this, &CShowChanList::OnShowOnlineOnly);
}

void CShowChanList::OnOkBtnClicked()
{
    m_listSelIndex.clear();
    for (int row = 0; row < m_pFilterModel->rowCount(); ++row) {
        const QModelIndex cell = m_pFilterModel->index(row, 0);
        if (cell.data(Qt::CheckStateRole).toInt() == Qt::Unchecked)
            continue;
        const QModelIndex source = m_pFilterModel->mapToSource(cell);
        if (source.isValid())
            m_listSelIndex.append(source);
    }
    if (!m_listSelIndex.isEmpty()) {
        accept();
        return;
    }
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        tr("Please select channel first!"), nullptr, false, false, false);
}

void CShowChanList::OnShowOnlineOnly(int iState)
{
    m_pFilterModel->setFilterFixedString(iState == Qt::Checked ? QStringLiteral("1") : QString());
}
