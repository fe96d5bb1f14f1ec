#pragma once

#include <QWidget>

class QStandardItemModel;
class QTreeView;

namespace ACC {

// The editor of one channel-controller event linkage: the alarm outputs the
// event triggers, in a tree of its own. The channel-controller page fills it.
class CChanCtrlEventLinkCfgWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CChanCtrlEventLinkCfgWidget(QWidget* parent = nullptr);

private:
    QTreeView* m_pTreeView;
    QStandardItemModel* m_pModel;
};

}  // namespace ACC
