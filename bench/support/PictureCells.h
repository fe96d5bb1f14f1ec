#pragma once

#include <QPixmap>

#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/PicLabelWidget.h"

namespace corvane_bench {

// A result page is shown once it holds its count of cells, each with its
// picture; cells is any container of CPicLabel pointers.
template <class Cells>
bool EveryCellShowsItsPicture(const Cells& cells, int count)
{
    if (int(cells.size()) != count)
        return false;
    for (CorvaGUIToolkit::CPicLabel* cell : cells) {
        if (cell->GetPicLabelWidget()->pixmap(Qt::ReturnByValue).isNull())
            return false;
    }
    return true;
}

}  // namespace corvane_bench
