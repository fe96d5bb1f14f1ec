#include "LiveViewApp/CameraTree.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>

#include "LiveViewApp/CameraTreeModel.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"

namespace LiveViewApp {

namespace {

constexpr int kNarrowestTree = 240;
constexpr int kWidestTree = 420;

// Wide enough for the longest name shown, within bounds.
void FitWidth(CTreeViewWidget& tree, QTreeView& view)
{
    const QAbstractItemView& rows = view;
    const int content =
        rows.sizeHintForColumn(0) + 2 * view.frameWidth() + view.verticalScrollBar()->sizeHint().width();
    tree.setFixedWidth(qBound(kNarrowestTree, content, kWidestTree));
}

void OpenAndFit(CTreeViewWidget& tree, QTreeView& view)
{
    view.expandAll();
    FitWidth(tree, view);
}

}  // namespace

CTreeViewWidget* MakeCameraTree(corvane::IGroupManager* groupManager, QWidget* parent)
{
    auto* tree = new CTreeViewWidget(parent);
    tree->setObjectName(QStringLiteral("m_pCameraTree"));
    tree->SetTitle(QCoreApplication::translate("LiveViewApp::CameraTree", "Camera"));
    auto* model = new CCameraTreeModel(groupManager, tree);
    tree->SetModel(model);
    QTreeView* view = ViewOf(*tree);
    view->setTextElideMode(Qt::ElideNone);
    view->header()->setStretchLastSection(false);
    view->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    OpenAndFit(*tree, *view);
    // Groups and cameras the tree learns of later open and fit as well.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, tree, [tree, view] { OpenAndFit(*tree, *view); });
    return tree;
}

QTreeView* ViewOf(const CTreeViewWidget& tree)
{
    return tree.findChild<QTreeView*>();
}

CCameraTreeModel* ModelOf(const CTreeViewWidget& tree)
{
    return static_cast<CCameraTreeModel*>(tree.GetModel());
}

}  // namespace LiveViewApp
