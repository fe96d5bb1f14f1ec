#pragma once

#include <QList>

class QPixmap;

namespace CorvaGUIToolkit {
class CPicLabelList;
}

// The pickers in which the operator checks exactly one of several pictures
// (a person found by name, a face among several in a picture).
namespace Corvane {

// Fills the grid anew: cells of 100 x 170, five to a row of 175 pixels,
// page 1 shown with its check boxes.
void ShowPicturesToChoose(CorvaGUIToolkit::CPicLabelList* list, const QList<QPixmap>& pictures);
// After a check change: a second checked picture unchecks the one checked
// before it; lastChecked follows the one that stays checked.
void KeepOnePictureChecked(CorvaGUIToolkit::CPicLabelList* list, int& lastChecked);

}  // namespace Corvane
