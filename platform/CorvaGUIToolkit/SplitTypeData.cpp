#include "CorvaGUIToolkit/SplitTypeData.h"

namespace CorvaGUIToolkit {

bool IsCustomSplitType(struSplitTypeData::SplitType type)
{
    return type == struSplitTypeData::SplitCustom || IsConfigurableCustomSplitType(type);
}

bool IsConfigurableCustomSplitType(struSplitTypeData::SplitType type)
{
    return type >= struSplitTypeData::SplitCustomFirst && type <= struSplitTypeData::SplitCustomLast;
}

}  // namespace CorvaGUIToolkit
