#include "ui/ResourceManage/DeviceResourceMgr.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>

#include "CorvaGUIToolkit/TreeView.h"
#include "ui/ResourceManage/DeviceResourceModel.h"

CDeviceResourceMgr::CDeviceResourceMgr(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("CDeviceResourceMgr"));
    resize(306, 696);
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setContentsMargins(0, 0, 0, 0);
    auto* widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setStyleSheet(QStringLiteral(
        "QWidget#widget\n{\n    border-image:url(:/Corvane/Tree/Images/Public/Control/Tree/TreeBgExA.png) "
        "34 5 16 5;\n    border-width:34 5 16 5;\n}"));
    outer->addWidget(widget, 0, 0);
    auto* grid = new QGridLayout(widget);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(grid->contentsMargins().left(), 5, grid->contentsMargins().right(),
                             grid->contentsMargins().bottom());
    auto* title = new QLabel(tr("Organization"), widget);
    title->setObjectName(QStringLiteral("label_2"));
    title->setFixedHeight(27);
    title->setIndent(5);
    grid->addWidget(title, 0, 0);
    m_pDeviceTreeView = new CorvaGUIToolkit::CTreeView(widget);
    m_pDeviceTreeView->setObjectName(QStringLiteral("m_pDeviceTreeView"));
    m_pDeviceTreeView->setFrameShape(QFrame::StyledPanel);
    grid->addWidget(m_pDeviceTreeView, 1, 0);
    m_pLableInfo = new QLabel(widget);
    m_pLableInfo->setObjectName(QStringLiteral("m_pLableInfo"));
    // 80 px high, taller where a kind's description needs more lines.
    m_pLableInfo->setMinimumHeight(80);
    m_pLableInfo->setWordWrap(true);
    m_pLableInfo->setIndent(5);
    grid->addWidget(m_pLableInfo, 2, 0);

    m_pDeviceTreeView->header()->hide();
    m_pModel = new CDeviceResourceModel(this);
    m_pDeviceTreeView->setModel(m_pModel);
    connect(m_pDeviceTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDeviceResourceMgr::OnSlotSelectionChanged);
    SelectRootNode();
    m_pDeviceTreeView->expandAll();
}

int CDeviceResourceMgr::GetItemTypeByIndex(const QModelIndex& index) const
{
    return m_pModel->GetItemTypeByIndex(index);
}

void CDeviceResourceMgr::ShowAddDeviceTypeNode(bool show)
{
    m_pModel->ShowAddDeviceTypeNode(show);
}

void CDeviceResourceMgr::ReFreshDeviceTypeNode()
{
    m_pModel->ReFreshDeviceTypeNode();
    m_pDeviceTreeView->expandAll();
}

void CDeviceResourceMgr::SetLableInfo(QString text)
{
    m_pLableInfo->setText(text);
    m_pLableInfo->setToolTip(text);
}

void CDeviceResourceMgr::SetLableInfoToolTip(const QString& text)
{
    m_pLableInfo->setToolTip(text);
}

void CDeviceResourceMgr::SelectRootNode()
{
    m_pDeviceTreeView->setCurrentIndex(m_pModel->index(0, 0));
}

void CDeviceResourceMgr::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (m_bShown)
        return;
    m_bShown = true;
    const QModelIndex first = m_pModel->index(0, 0);
    emit SignalShowDeviceFram(&first);
}

void CDeviceResourceMgr::OnSlotSelectionChanged(QItemSelection, QItemSelection)
{
    const QModelIndex current = m_pDeviceTreeView->currentIndex();
    emit SignalShowDeviceFram(&current);
}
