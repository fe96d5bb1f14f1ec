#include "ui/Public/PublicWidget/NameListWidth.h"

#include <QComboBox>

namespace Corvane {

void LetNamesShareTheWidth(QComboBox& combo, int leastCharacters)
{
    combo.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo.setMinimumContentsLength(leastCharacters);
    combo.setToolTip(combo.currentText());
    QObject::connect(&combo, &QComboBox::currentTextChanged, &combo, &QComboBox::setToolTip);
}

}  // namespace Corvane
