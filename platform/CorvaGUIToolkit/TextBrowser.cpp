#include "CorvaGUIToolkit/TextBrowser.h"

namespace CorvaGUIToolkit {

CTextBrowser::CTextBrowser(QWidget* parent) : QTextBrowser(parent) {}

}  // namespace CorvaGUIToolkit
