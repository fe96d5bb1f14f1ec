#pragma once

// The live view of an event page's camera in the page's play window.

class CEventPlayWindow;
class QString;
class QWidget;

namespace event_preview {

// A running view (and its drawing) stops first; the operator's live-view
// right is asked, a refusal told by the client. False when no view runs.
bool Start(CEventPlayWindow& window, unsigned int cameraID, const QString& cameraName, QWidget* page);

}  // namespace event_preview
