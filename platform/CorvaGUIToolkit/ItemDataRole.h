#pragma once

#include <QMetaType>
#include <Qt>

namespace CorvaGUIToolkit {

// Item-data roles shared by the toolkit's views and the client's models. The
// numbers are fixed: pages and plug-ins store and read them by value.
enum CItemDataRole : int
{
    DisplayDataRole = Qt::DisplayRole,
    ClearItemRole = Qt::UserRole + 1,  // 257: the "Clear" marker row
    PageTagRole = 356,                 // page tag of a paged row ("Page001")
    StoredCheckStateRole = 360,        // check state kept per item
    CheckLimitRole = 365,              // header: the largest number of checked items; unset: no limit
    ChoiceListRole = 366,              // the texts an edited cell may take (a QStringList); the editor offers them
    HeaderCheckableRole = 386,         // header section with a check box tied to the rows
    ColumnTypeRole = 387,              // header: the kind of a file list's column
    ColumnWidthRole = 388,             // header: the column's width in pixels
    RowNumberRole = 396,               // a file list's running row number
    ActionIconRole = 436,              // first row action icon; a picture cell's pixmap
    SecondActionIconRole = 437,
    ActionTextRole = 466,
    CursorRole = 476,                  // the cursor over the cell (a QCursor); unset: the view's own
    SecondActionTextRole = 467,
    NodeKindRole = 657,
    CameraIDRole = 676,
    AlarmInputIDRole = 696,
    AlarmInputTypeRole = 698,
    DeviceIDRole = 706,
    DeviceGUIDRole = 715,
    StorageServerIDRole = 750,    // -199: the alarm picture stays on the camera's device
    StorageServerGUIDRole = 751,
    VideoFileIDRole = 786,        // a locally saved clip
    PictureFileIDRole = 789,      // a locally saved picture
    PicturePathRole = 792,        // file path of a picture cell's pixmap; a log row's icon
    PictureUrlRole = 793,         // where an alarm picture is fetched from
    RegionIDRole = 821,
    DoorIDRole = 824,
    SpanSizeRole = 1256,           // bytes of the recordings a row spans
    LocatingTimeRole = 1264,       // the time a locating cell moves playback to
    ClientLogMainTypeRole = 1357,  // main-type text of a client-log sub-type cell
    DeviceLogMainTypeRole = 1358,  // main-type text of a device-log sub-type cell
    ClientLogKindRole = 1374,      // untranslated kind name ("AlarmLog") of a client-log sub-type cell
    FilterKeyRole = 6255,          // filter key of a filter-list row
};

}  // namespace CorvaGUIToolkit

Q_DECLARE_METATYPE(CorvaGUIToolkit::CItemDataRole)
