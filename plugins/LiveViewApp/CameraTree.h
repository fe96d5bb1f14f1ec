#pragma once

class CTreeViewWidget;
class QTreeView;
class QWidget;

namespace corvane {
class IGroupManager;
}

namespace LiveViewApp {

class CCameraTreeModel;

// The pages' camera tree: the client's framed tree, titled "Camera", over a
// camera model of its own (a child of the tree), every group open, as wide
// as the longest name needs within bounds (a longer one scrolls rather than
// being cut) and no wider than a fifth or so of its page (parent) as that
// changes width.
CTreeViewWidget* MakeCameraTree(corvane::IGroupManager* groupManager, QWidget* parent);
QTreeView* ViewOf(const CTreeViewWidget& tree);
CCameraTreeModel* ModelOf(const CTreeViewWidget& tree);

}  // namespace LiveViewApp
