#pragma once

#include <initializer_list>

class QAbstractItemView;
class QFont;
class QLabel;
class QString;
class QTreeView;
class QWidget;

namespace CorvaGUIToolkit {

// Widths that forms fix in pixels are minimums: a text that needs more room
// in the installed font gets it, so no caption is cut.

// Widens the widget to its own size hint (what a caption or button needs
// for its text, its icon and the padding its style and style sheet give it)
// where its width would cut the text; a fixed width stays fixed, only
// larger. Never narrows. Returns how many pixels its (minimum) width grew.
int WidenToSizeHint(QWidget& widget);
// The same for a list of pages: wide enough to show its widest item whole
// (with the vertical scroll bar where the list can show one).
int WidenToItems(QAbstractItemView& view);
// The same for columns of a list: each of them as wide as its header and its
// cells in the top-level rows first to last need, so none is cut. Only those
// rows are measured, so a list that grows can widen for its new rows alone.
void WidenColumnsToCells(QTreeView& view, std::initializer_list<int> columns, int firstRow, int lastRow);
// The width that column needs to show its header and its cells in the
// top-level rows first to last whole.
int ColumnWidthNeeded(const QTreeView& view, int column, int firstRow, int lastRow);
// The same for a panel: wide enough for the least its layout needs in the
// look it is polished with, so that no caption, editor or button in it is
// squeezed below its own minimum.
int WidenToLayout(QWidget& panel);

// The text broken into lines of at most width pixels in the font, where the
// language allows a break (inside a word only when the word alone is wider).
// Line breaks already in the text are kept.
QString WrapText(const QFont& font, const QString& text, int width);

// Sets the label's font to pointSize, or to the largest smaller size down to
// minimumPointSize at which its text fits its present width: for labels whose
// width the layout fixes, such as the attribute names of a card.
void FitFontToWidth(QLabel& label, int pointSize, int minimumPointSize);
// The same for a word-wrapped label whose width and height are fixed: the
// largest size down to minimumPointSize at which its wrapped text fits both.
void FitFontToBox(QLabel& label, int pointSize, int minimumPointSize);

}  // namespace CorvaGUIToolkit
