#pragma once

// The optional rows of the client-action tables, shared by the event pages:
// the e-map row shows only with the e-map plug-in, the monitor row exists
// only when the client drives decoders or cascading servers.

class CCheckTableWidgetEx;
class QComboBox;
class QString;
class QStringList;

namespace CorvaGUIToolkit {
class CTableWidget;
}

namespace Corvane {

// Whether the e-map application plug-in is loaded.
bool HasEMapPlugin();
// Whether the client supports decoding devices (1) or cascading servers (4).
bool SupportsMonitorWarning();
// Shows the row unless the e-map plug-in is absent; a table without that row is left alone.
void ShowEMapRow(CorvaGUIToolkit::CTableWidget& table, int row, bool eMap);
// Appends one unchecked row per text.
void AddUncheckedRows(CorvaGUIToolkit::CTableWidget& table, const QStringList& texts);
// Appends the unchecked monitor row when the table holds exactly rows rows,
// so repeated calls add it once; answers whether the table has it now.
bool AddMonitorRow(CorvaGUIToolkit::CTableWidget& table, int rows, const QString& text);
// Puts the alarm-sound choice into row 0, column 1. Sound names are the
// operator's: the choice shows them cut where the page is short of room, and
// the table widens to show them whole where it has room, as the list changes.
void PlaceSoundChoice(CCheckTableWidgetEx& table, QComboBox& sound);

}  // namespace Corvane
