#include "LiveViewApp/CameraTree.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>

#include "LiveViewApp/CameraTreeModel.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"

namespace LiveViewApp {

namespace {

constexpr int kNarrowestTree = 180;
constexpr int kWidestTree = 420;
// The most of its page's width the tree takes: on the first-start window the
// video keeps the room, and longer names scroll.
constexpr int kPagePercent = 22;

// The widest the tree may be on its page (the tree's parent) as it is now.
int WidestOn(const QWidget* page)
{
    if (!page)
        return kWidestTree;
    return qBound(kNarrowestTree, page->width() * kPagePercent / 100, kWidestTree);
}

// Wide enough for the longest name shown, within bounds.
void FitWidth(CTreeViewWidget& tree, QTreeView& view)
{
    const QAbstractItemView& rows = view;
    const int content =
        rows.sizeHintForColumn(0) + 2 * view.frameWidth() + view.verticalScrollBar()->sizeHint().width();
    tree.setFixedWidth(qBound(kNarrowestTree, content, WidestOn(tree.parentWidget())));
}

// Fits the tree again whenever its page changes width.
class CPageWidthWatch : public QObject
{
public:
    CPageWidthWatch(CTreeViewWidget& tree, QTreeView& view) : QObject(&tree), m_tree(tree), m_view(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            FitWidth(m_tree, m_view);
        return QObject::eventFilter(watched, event);
    }

private:
    CTreeViewWidget& m_tree;
    QTreeView& m_view;
};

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
    if (parent)
        parent->installEventFilter(new CPageWidthWatch(*tree, *view));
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
