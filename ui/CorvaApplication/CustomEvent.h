#pragma once

#include <QEvent>
#include <QMetaType>

#include "CorvaGUIToolkit/MultiPairData.h"

namespace Corvane {

// The client's own Qt event: a type number and key/value pairs. The frames
// that hold page tabs receive it to insert (1102) or select (1103) a tab or to
// restore their work state (1108); the window title's window receives 1105 to
// show its active status. Keys are integers.
class CCustomEvent : public QEvent, public CorvaGUIToolkit::CMultiPairData
{
public:
    enum Type
    {
        InsertTab = 1102,
        SelectTab = 1103,
        ShowActiveStatus = 1105,
        RestoreWorkState = 1108,
    };

    enum Key
    {
        TabIndex = 256,
        FrameID = 2356,
        PluginID = 2357,
        AuxiliaryPage = 2358,
    };

    // Type QEvent::User (1000).
    CCustomEvent();
    explicit CCustomEvent(int type);

    // Registered as "CCustomEvent&", so that an event travels inside a QVariant.
    static int MetaTypeId();
};

}  // namespace Corvane

Q_DECLARE_METATYPE(Corvane::CCustomEvent)
