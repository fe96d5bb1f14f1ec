#pragma once

// The window layout files: a root element "Config" holding one "Layout"
// element per layout (attributes type, rows, columns, and optionally name and
// offered="false"), whose "Cell" children (row, column, rowSpan, columnSpan)
// give the windows' cells in window order; a layout without cells is an even
// grid. Read and written with Qt's streaming XML classes.
#include <QString>
#include <QStringList>
#include <QVector>

#include "CorvaGUIToolkit/LayoutElementConfig.h"

namespace CorvaGUIToolkit::WidgetLayoutFile {

struct Content
{
    // The usable layouts, in file order.
    QVector<CLayoutElementConfig> layouts;
    // Why each unusable layout was left out.
    QStringList skipped;
};

// False, with the reason in error, when the file cannot be read, is larger
// than XmlFile::kMaxBytes, is not well-formed XML or has another root.
bool Read(const QString& path, Content& content, QString& error);

// Replaces the file only once the whole new content is written; the folder is
// made when missing.
bool Write(const QString& path, const QVector<CLayoutElementConfig>& layouts, QString& error);

}  // namespace CorvaGUIToolkit::WidgetLayoutFile
