#pragma once

class QBoxLayout;
class QWidget;

namespace Corvane {

// Lets the result column of a picture-search page give up width first, so
// that the page fits the client's first-start window:
// - the buttons of its title row (a title, a stretch, the buttons) keep the
//   width their text needs and wrap onto further lines, right-aligned under
//   the title, where one line is too narrow for them;
// - the result list, whose cells scale with it, narrows down to what the
//   column's pager and buttons need.
void FitResultColumn(QBoxLayout* titleRow, QWidget* resultList);

}  // namespace Corvane
