#pragma once

// Texts and pictures of the live-view menu's actions, shared by the sources
// that build the menu and the ones that relabel it. Texts are kept untranslated
// here and translated in the context "CLiveViewMenuMgr" when shown.
#include "CorvaPlayWindow/ui/PlayWindow/LiveViewMenuMgr.h"

class QObject;

namespace live_view_menu {

using Kind = CLiveViewMenuMgr::LiveViewActionType;

struct BuiltLook
{
    Kind kind;
    const char* text;
    const char* icon;  // null: no icon
};

// The two looks of an on/off action; a null icon leaves the icon as it is.
struct OnOffLook
{
    Kind kind;
    const char* onText;
    const char* onIcon;
    const char* offText;
    const char* offIcon;
};

// The look a built action starts with; null for kinds this menu never builds.
const BuiltLook* FindBuiltLook(Kind kind);
const OnOffLook* FindOnOffLook(Kind kind);
// The holder of the snapshot sub-menu ("Other Snapshot").
const BuiltLook& OtherSnapshotLook();
// The manual-thermometry entry by mode: 0 idle, 1 cancel, 2 point, 3 region.
int ManualThermometryLookCount();
const BuiltLook& ManualThermometryLook(int state);
// The relay-time entries of instant playback, shortest first.
int RelayTimeCount();
const char* RelayTimeText(int index);
int RelayTimeSeconds(int index);

QString Translated(const char* text);
void SetLook(CorvaGUIToolkit::CAction* action, const char* text, const char* icon);
CorvaGUIToolkit::CAction* NewAction(const char* text, const char* icon, QObject* parent);
// A built kind's action with its starting look; the caller connects and places it.
CorvaGUIToolkit::CAction* NewBuiltAction(Kind kind, QObject* parent);

}  // namespace live_view_menu
