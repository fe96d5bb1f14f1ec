#pragma once

#include <QList>

class QFormLayout;
class QGridLayout;
class QPixmap;
class QScrollArea;
class QWidget;

namespace CorvaGUIToolkit {
class CPicLabelList;
}

// The pickers in which the operator checks exactly one of several pictures
// (a person found by name, a face among several in a picture).
namespace Corvane {

// Makes the list of pictures to choose from in the form on the scroll area's
// contents, and puts the scroll area in the second row of the dialog's grid.
CorvaGUIToolkit::CPicLabelList* PlacePicturesToChoose(QFormLayout& form, QWidget& contents, QScrollArea& scrollArea,
                                                      QGridLayout& grid);
// Fills the grid anew: cells of 100 x 170, five to a row of 175 pixels,
// page 1 shown with its check boxes.
void ShowPicturesToChoose(CorvaGUIToolkit::CPicLabelList* list, const QList<QPixmap>& pictures);
// After a check change: a second checked picture unchecks the one checked
// before it; lastChecked follows the one that stays checked.
void KeepOnePictureChecked(CorvaGUIToolkit::CPicLabelList* list, int& lastChecked);

}  // namespace Corvane
