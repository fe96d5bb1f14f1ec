#pragma once

// The enlarge/restore button of the picture-search pages' big picture and
// playback window: its icons per state and its tool tip.

class QPushButton;
class QString;

namespace Corvane {

// The button (object name "m_pBtnMax") shows restore while maximized, enlarge
// otherwise, with the page's translated tool tip of that state.
void ShowMaxButtonState(QPushButton& button, bool maximized, const QString& toolTip);

}  // namespace Corvane
