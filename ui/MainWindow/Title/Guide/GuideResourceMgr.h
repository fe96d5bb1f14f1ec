#pragma once

namespace Corvane {

class CResourceMgr;

// The main window's device panel lent to a wizard: on its device tab, without
// its tab header and add-device-type node, while the frame that holds its tab
// shows a screenshot in its place. The wizard puts the panel into its own
// page stack. Null when the registry has no panel; previousTab receives the
// tab the panel had. GUI thread.
CResourceMgr* BorrowGuideResourceMgr(int& previousTab);

// Takes the panel out of the wizard, as it was on previousTab, and has its
// frame put it back in the screenshot's place; the pointer becomes null.
// Runs before the wizard's children are deleted, so that the panel survives.
void GiveBackGuideResourceMgr(CResourceMgr*& panel, int previousTab);

}  // namespace Corvane
