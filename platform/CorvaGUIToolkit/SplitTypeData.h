#pragma once

// The window divisions of a set of video windows. A value names a layout of
// the layout manager: the standard layouts come from the standard layout file
// (or the built-in table), the custom ones from the operator's custom layout
// file. Values outside the named ones are valid when a layout file defines them.
#include <QObject>

namespace CorvaGUIToolkit {

struct struSplitTypeData
{
    Q_GADGET

public:
    enum SplitType : int
    {
        SplitNone = 0,
        // Even grids: 1x1, 2x2, ... 8x8.
        Split1 = 1,
        Split4 = 2,
        Split9 = 3,
        Split16 = 4,
        Split25 = 5,
        Split36 = 6,
        Split49 = 7,
        Split64 = 8,
        // One or two large windows among small ones.
        Split6 = 101,
        Split8 = 102,
        Split10 = 103,
        Split13 = 104,
        // Two windows side by side; three with one large on the left.
        Split2 = 110,
        Split3 = 111,
        // The custom layout saved from a view's own grid.
        SplitCustom = 400,
        // The layouts the operator edits in the custom layout editor.
        SplitCustomFirst = 401,
        SplitCustomLast = 416,
    };
    Q_ENUM(SplitType)
};

// A layout of the custom layout file: the saved one or one the operator edits.
bool IsCustomSplitType(struSplitTypeData::SplitType type);
// A custom layout that the operator adds, edits and deletes in the editor.
bool IsConfigurableCustomSplitType(struSplitTypeData::SplitType type);

}  // namespace CorvaGUIToolkit
