#include "CorvaPlayWindow/ui/PublicWidget/GroupComboBox.h"

#include <algorithm>

#include <QHeaderView>
#include <QIcon>

#include "CorvaGUIToolkit/FilterViewContainer.h"
#include "CorvaGUIToolkit/TreeView.h"

CGroupComboBox::CGroupComboBox(QWidget* parent) : CLocationComboBox(parent, false)
{
    setEditable(false);
    m_pView = new CorvaGUIToolkit::CTreeView(nullptr);
    m_pView->header()->hide();
    auto* container = new CorvaGUIToolkit::CFilterViewContainer(m_pView, true, this, Qt::Popup);
    SetViewContainer(container);
    SetViewSize(-1, 300);
    connect(container, &CorvaGUIToolkit::CFilterViewContainer::SignalPressed, this, &CGroupComboBox::OnPressed);
}

void CGroupComboBox::SetLocationModel(QAbstractItemModel* model)
{
    for (const QMetaObject::Connection& connection : m_vecModelConnections)
        disconnect(connection);
    m_vecModelConnections.clear();
    CLocationComboBox::SetLocationModel(model);
    if (!model)
        return;
    m_vecModelConnections = {
        connect(model, &QAbstractItemModel::rowsInserted, this, &CGroupComboBox::OnRowsInserted),
        connect(model, &QAbstractItemModel::rowsRemoved, this, &CGroupComboBox::OnRowsRemoved),
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    OnDataChanged(topLeft, bottomRight);
                })};
}

QModelIndex CGroupComboBox::GetCurrentIndex() const
{
    const QAbstractItemModel* model = LocationModel();
    return model ? model->index(m_iResourceRow, 0, model->index(m_iGroupRow, 0)) : QModelIndex();
}

void CGroupComboBox::SetCurrentIndex(const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    const int groupRow = index.parent().row();
    if (groupRow == -1 || (groupRow == m_iGroupRow && index.row() == m_iResourceRow))
        return;
    m_iGroupRow = groupRow;
    m_iResourceRow = index.row();
    ShowText(index.data().toString());
    m_pView->setCurrentIndex(index);
    emit SignalCurrentIndexChanged(index);
}

void CGroupComboBox::SetCurrentIndex(int iGroupRow, int iResourceRow)
{
    const QAbstractItemModel* model = LocationModel();
    if (model)
        SetCurrentIndex(model->index(iResourceRow, 0, model->index(iGroupRow, 0)));
}

void CGroupComboBox::ClearCurrentIndex()
{
    m_iGroupRow = -1;
    m_iResourceRow = -1;
    clear();
}

void CGroupComboBox::HidePupup()
{
    hidePopup();
}

// The item list holds the chosen resource's name and nothing else.
void CGroupComboBox::ShowText(const QString& text)
{
    clear();
    insertItem(0, QIcon(), text, QVariant());
}

// Groups and the "Clear" row are reported to the owner and chosen by no one.
void CGroupComboBox::OnPressed(QModelIndex index)
{
    if (!index.model() || index.parent().row() == -1) {
        emit SignalPressed(index);
        return;
    }
    hidePopup();
    const QString text = index.data().toString();
    if (currentText() != text)
        ShowText(text);
    const int groupRow = index.parent().row();
    if (groupRow == m_iGroupRow && index.row() == m_iResourceRow)
        return;
    m_iGroupRow = groupRow;
    m_iResourceRow = index.row();
    emit SignalPressed(index);
    emit SignalCurrentIndexChanged(index);
}

void CGroupComboBox::OnRowsInserted(QModelIndex parent, int first, int last)
{
    const int count = last - first + 1;
    if (parent.row() == -1) {
        if (m_iGroupRow == -1)
            m_iGroupRow = first;
        else if (m_iGroupRow >= first)
            m_iGroupRow += count;
        return;
    }
    const int groupRow = parent.row();
    if (m_iGroupRow != -1 && m_iGroupRow != groupRow)
        return;
    if (m_iGroupRow == groupRow && m_iResourceRow != -1) {
        if (m_iResourceRow >= first)
            m_iResourceRow += count;
        return;
    }
    // Nothing chosen yet: the first resource to arrive becomes the choice.
    const QModelIndex resource = parent.model()->index(first, 0, parent);
    m_iResourceRow = first;
    m_iGroupRow = groupRow;
    ShowText(resource.data().toString());
    emit SignalCurrentIndexChanged(resource);
}

void CGroupComboBox::OnRowsRemoved(QModelIndex parent, int first, int last)
{
    const int count = last - first + 1;
    const QAbstractItemModel* model = LocationModel();
    if (!model)
        return;
    if (!parent.isValid()) {
        if (m_iGroupRow < first)
            return;
        if (m_iGroupRow > last) {
            m_iGroupRow -= count;
            return;
        }
        m_iGroupRow = std::min(first, model->rowCount() - 1);
        m_iResourceRow = -1;
        clear();
        const QModelIndex firstGroup = model->index(0, 0);
        if (model->rowCount(firstGroup) > 0)
            SetCurrentIndex(model->index(0, 0, firstGroup));
        else
            emit SignalCurrentIndexChanged(QModelIndex());
        return;
    }
    if (parent.row() != m_iGroupRow || m_iResourceRow < first)
        return;
    if (m_iResourceRow > last) {
        m_iResourceRow -= count;
        return;
    }
    // The chosen resource is gone: the nearest surviving sibling takes its place.
    m_iGroupRow = -1;
    m_iResourceRow = -1;
    const int nearest = std::min(first, model->rowCount(parent) - 1);
    if (nearest >= 0) {
        SetCurrentIndex(model->index(nearest, 0, parent));
        return;
    }
    clear();
    emit SignalCurrentIndexChanged(QModelIndex());
}

// A rename of the chosen resource shows at once, also when it comes as
// part of a larger change.
void CGroupComboBox::OnDataChanged(QModelIndex topLeft, QModelIndex bottomRight)
{
    const QModelIndex chosen = GetCurrentIndex();
    if (!chosen.isValid() || chosen.parent() != topLeft.parent() || chosen.row() < topLeft.row() ||
        chosen.row() > bottomRight.row() || chosen.column() < topLeft.column() ||
        chosen.column() > bottomRight.column())
        return;
    const QString text = chosen.data().toString();
    if (currentText() != text)
        setItemText(0, text);
}
