#pragma once

// The shared event form fixes many widths in pixels; in the client's font
// some captions, list entries and linkage rows need more. These passes widen
// what would cut its text; the linkage tables may also narrow to what their
// texts need, so that a page fits a small window.

class QWidget;
class CCheckTableWidgetEx;

namespace Corvane {

// Every label, button and combo box under root whose width is capped, and
// every label given a least width, gets at least the width its text needs.
// Word-wrapped labels are left alone.
void FitCappedWidgetsToText(QWidget& root);

// The client-action table: column 0 as wide as its row texts and heading,
// column 1 at least as wide as the widget it holds needs and at most as its
// whole entries, the table as wide as both.
void FitClientActionTable(CCheckTableWidgetEx& table);

// Both passes over everything under root.
void FitEventFormToText(QWidget& root);

// Every linkage table under root stands at least as tall as its heading and
// its first shownRows rows that are not hidden, as rows come and go.
void LetLinkageTablesShowRows(QWidget& root, int shownRows);

}  // namespace Corvane
