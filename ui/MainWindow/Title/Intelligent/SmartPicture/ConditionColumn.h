#pragma once

class QWidget;

namespace Corvane {

// Gives a search page's column of conditions its usual width, or more when a
// label, button or time field in the client's language needs it, so that no
// text is cut.
void FitConditionColumn(QWidget* column, int usualWidth);

}  // namespace Corvane
