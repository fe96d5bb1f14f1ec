#include "CorvaGUIToolkit/HBoxLayout.h"

namespace CorvaGUIToolkit {

namespace {

void MakeTight(QHBoxLayout& layout)
{
    layout.setContentsMargins(0, 0, 0, 0);
    layout.setSpacing(0);
}

}  // namespace

CHBoxLayout::CHBoxLayout()
{
    MakeTight(*this);
}

CHBoxLayout::CHBoxLayout(QWidget* parent) : QHBoxLayout(parent)
{
    MakeTight(*this);
}

}  // namespace CorvaGUIToolkit
