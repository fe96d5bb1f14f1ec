#pragma once

namespace CorvaGUIToolkit {
class CTreeViewModel;
}

class QObject;

namespace Corvane {

class CLogFilterDialog;
class CMutiPageWidgetEx;

// What the log tables share: their models and their filter steps.
namespace LogTable {

// The client-log table's twelve columns (checkable: a check box in column 0
// and its header) and the device-log table's eight.
CorvaGUIToolkit::CTreeViewModel* NewClientModel(QObject* parent, bool checkable);
CorvaGUIToolkit::CTreeViewModel* NewDeviceModel(QObject* parent);

// Runs the filter dialog; once it is confirmed, hands its keyword or its
// chosen types to the table's filter bar.
void ApplyFilterDialog(CLogFilterDialog& dialog, CMutiPageWidgetEx& table);
// Filters the table by the dialog's per-column lists, the filter bar's main
// and sub types put in at typeColumn and the column after it.
void FilterByKeyWords(CLogFilterDialog& dialog, CMutiPageWidgetEx& table, int typeColumn);

}  // namespace LogTable

}  // namespace Corvane
