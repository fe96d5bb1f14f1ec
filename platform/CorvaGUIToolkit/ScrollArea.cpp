#include "CorvaGUIToolkit/ScrollArea.h"

namespace CorvaGUIToolkit {

CScrollArea::CScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
}

}  // namespace CorvaGUIToolkit
