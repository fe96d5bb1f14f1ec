#pragma once

#include "CorvaGUIToolkit/Combination_Model.h"

// The first model added to the combination that is a Model; null when none is.
template <class Model>
Model* FindSubModel(const CorvaGUIToolkit::CCombination_Model& combination)
{
    for (QAbstractItemModel* model : combination.GetAllModels()) {
        if (auto* found = qobject_cast<Model*>(model))
            return found;
    }
    return nullptr;
}
