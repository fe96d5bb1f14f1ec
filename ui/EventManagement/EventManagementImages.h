#pragma once

// Registers every picture the shared event form and its tabs show: the
// event-management pictures and the public ones it shares with other pages
// (copy and save, tree frame, region and door tabs). The libraries are
// static, so their resources are registered only when something asks.
void InitEventManagementImages();
