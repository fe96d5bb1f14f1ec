#pragma once

#include "CorvaGUIToolkit/Combination_Model.h"

// A combination model whose first row is "Clear", followed by the models
// the owner adds. The "Clear" row keeps the untranslated text under
// CorvaGUIToolkit::ClearItemRole, so that owners recognise it in any language.
class CCombinationModelWithClearItem : public CorvaGUIToolkit::CCombination_Model
{
    Q_OBJECT

public:
    explicit CCombinationModelWithClearItem(QObject* parent);
};
