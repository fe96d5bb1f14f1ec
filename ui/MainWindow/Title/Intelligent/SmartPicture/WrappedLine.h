#pragma once

class QLabel;

namespace Corvane {

// Holds a word-wrapped label at the height its text takes at the label's
// width, and keeps it from asking its layout for a height for its width:
// once one item of a page asks that, the main window's resizable page area
// holds the whole page at the height of its preferred sizes, taller than the
// area, and the page's columns lose their layout. At most three lines show;
// a longer text is whole in the label's tooltip. Call Fit after setting the
// text; resizes are followed by themselves.
namespace WrappedLine {

void Follow(QLabel* label);
void Fit(QLabel* label);

}  // namespace WrappedLine
}  // namespace Corvane
