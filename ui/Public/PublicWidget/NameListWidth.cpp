#include "ui/Public/PublicWidget/NameListWidth.h"

#include <QComboBox>

namespace Corvane {

void LetNamesShareTheWidth(QComboBox& combo, int leastCharacters)
{
    combo.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo.setIconSize(QSize(0, 0));  // names only: no room kept for a picture
    combo.setMinimumContentsLength(leastCharacters);
    combo.setToolTip(combo.currentText());
    QObject::connect(&combo, &QComboBox::currentTextChanged, &combo, &QComboBox::setToolTip, Qt::UniqueConnection);
}

}  // namespace Corvane
