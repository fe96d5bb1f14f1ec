#pragma once

class QStackedWidget;
class QTabWidget;

namespace Corvane {

// A stack of pages asks its layout for the room of its largest page, shown
// or not: these make the hidden pages ask for none, so a window needs only
// the room of the page it shows. They follow every change of page.
void SizeToShownPage(QStackedWidget& stack);
void SizeToShownPage(QTabWidget& tabs);

}  // namespace Corvane
