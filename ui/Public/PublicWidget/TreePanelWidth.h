#pragma once

class QTreeView;
class QWidget;

namespace Corvane {

// A page's tree panel keeps its form's width, or its share of the page's,
// where the window has room; where room is short it gives way down to this
// width (its long names are cut), so that the work panels beside it stand
// whole.
constexpr int kLeastTreePanelWidth = 140;

// The tree panel asks for the width its tree's shown names need, at least its
// form's width and at most half its page's, and follows the names as rows
// come, go, change or unfold. The layout gives it that width wherever the
// work panel beside it leaves room; the panel's least width stays its own.
void LetTreePanelFitNames(QWidget& panel, QTreeView& tree);

}  // namespace Corvane
