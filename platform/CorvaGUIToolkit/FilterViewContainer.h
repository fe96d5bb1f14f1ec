#pragma once

#include <QFrame>

class QAbstractItemView;
class QModelIndex;

namespace CorvaGUIToolkit {

class CLocationViewWidget;

// The popup of a location combo box: the item view it is given, with a
// search line above it when asked for and the view is a tree. A press in the
// view is reported with the index of the view's own model.
class CFilterViewContainer : public QFrame
{
    Q_OBJECT

public:
    // The container takes the view as its child.
    CFilterViewContainer(QAbstractItemView* view, bool showFilter, QWidget* parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());

    QAbstractItemView* GetView() const { return m_pView; }
    // Null without a search line.
    CLocationViewWidget* GetFilter() const { return m_pFilter; }

signals:
    void SignalPressed(const QModelIndex& index);

private:
    QAbstractItemView* m_pView = nullptr;
    CLocationViewWidget* m_pFilter = nullptr;
};

}  // namespace CorvaGUIToolkit
