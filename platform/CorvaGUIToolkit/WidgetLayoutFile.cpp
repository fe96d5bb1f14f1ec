#include "CorvaGUIToolkit/WidgetLayoutFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "CorvaGUIToolkit/XmlFile.h"
#include "libFoundry/SaveFile.h"

namespace CorvaGUIToolkit::WidgetLayoutFile {

namespace {

const QString kRootElement = QStringLiteral("Config");
const QString kLayoutElement = QStringLiteral("Layout");
const QString kCellElement = QStringLiteral("Cell");

// The attribute as a number; fallback when it is absent, false when it is no number.
bool ReadNumber(const QXmlStreamAttributes& attributes, const QString& name, int fallback, int& value)
{
    if (!attributes.hasAttribute(name)) {
        value = fallback;
        return true;
    }
    bool ok = false;
    value = attributes.value(name).toInt(&ok);
    return ok;
}

// One "Layout" element with its cells; the reader ends on its end element.
bool ReadLayout(QXmlStreamReader& reader, CLayoutElementConfig& layout, QString& reason)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    int type = 0;
    int rows = 0;
    int columns = 0;
    const bool numbers = ReadNumber(attributes, QStringLiteral("type"), 0, type) &&
                         ReadNumber(attributes, QStringLiteral("rows"), 0, rows) &&
                         ReadNumber(attributes, QStringLiteral("columns"), 0, columns);
    QVector<CLayoutElementConfig::Cell> cells;
    bool cellsRead = true;
    while (reader.readNextStartElement()) {
        if (reader.name() != kCellElement) {
            reader.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes cellAttributes = reader.attributes();
        CLayoutElementConfig::Cell cell;
        cellsRead = cellsRead && ReadNumber(cellAttributes, QStringLiteral("row"), -1, cell.row) &&
                    ReadNumber(cellAttributes, QStringLiteral("column"), -1, cell.column) &&
                    ReadNumber(cellAttributes, QStringLiteral("rowSpan"), 1, cell.rowSpan) &&
                    ReadNumber(cellAttributes, QStringLiteral("columnSpan"), 1, cell.columnSpan);
        cells.append(cell);
        reader.skipCurrentElement();
    }
    if (!numbers || !cellsRead || type <= 0) {
        reason = QStringLiteral("a layout with type '%1' has a missing or wrong number")
                     .arg(attributes.value(QStringLiteral("type")));
        return false;
    }
    layout = CLayoutElementConfig(struSplitTypeData::SplitType(type), rows, columns, cells);
    layout.SetName(attributes.value(QStringLiteral("name")).toString());
    layout.SetOffered(attributes.value(QStringLiteral("offered")) != QLatin1String("false"));
    QString invalid;
    if (!layout.IsValid(&invalid)) {
        reason = QStringLiteral("layout %1: %2").arg(type).arg(invalid);
        return false;
    }
    return true;
}

void WriteLayout(QXmlStreamWriter& writer, const CLayoutElementConfig& layout)
{
    writer.writeStartElement(kLayoutElement);
    writer.writeAttribute(QStringLiteral("type"), QString::number(layout.GetType()));
    if (!layout.GetName().isEmpty())
        writer.writeAttribute(QStringLiteral("name"), layout.GetName());
    writer.writeAttribute(QStringLiteral("rows"), QString::number(layout.GetRowCount()));
    writer.writeAttribute(QStringLiteral("columns"), QString::number(layout.GetColumnCount()));
    if (!layout.IsOffered())
        writer.writeAttribute(QStringLiteral("offered"), QStringLiteral("false"));
    if (!layout.IsEvenGrid()) {
        for (const CLayoutElementConfig::Cell& cell : layout.GetCells()) {
            writer.writeEmptyElement(kCellElement);
            writer.writeAttribute(QStringLiteral("row"), QString::number(cell.row));
            writer.writeAttribute(QStringLiteral("column"), QString::number(cell.column));
            writer.writeAttribute(QStringLiteral("rowSpan"), QString::number(cell.rowSpan));
            writer.writeAttribute(QStringLiteral("columnSpan"), QString::number(cell.columnSpan));
        }
    }
    writer.writeEndElement();
}

}  // namespace

bool Read(const QString& path, Content& content, QString& error)
{
    QFile file(path);
    if (file.size() > XmlFile::kMaxBytes) {
        error = QStringLiteral("the file is larger than %1 bytes").arg(XmlFile::kMaxBytes);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    QXmlStreamReader reader(&file);
    if (!reader.readNextStartElement() || reader.name() != kRootElement) {
        error =
            reader.hasError() ? reader.errorString() : QStringLiteral("the root element is not '%1'").arg(kRootElement);
        return false;
    }
    Content read;
    while (reader.readNextStartElement()) {
        if (reader.name() != kLayoutElement) {
            reader.skipCurrentElement();
            continue;
        }
        CLayoutElementConfig layout;
        QString reason;
        if (ReadLayout(reader, layout, reason))
            read.layouts.append(layout);
        else
            read.skipped.append(reason);
    }
    // Whatever follows the root must be well-formed too.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError()) {
        error = QStringLiteral("%1 (line %2, column %3)")
                    .arg(reader.errorString())
                    .arg(reader.lineNumber())
                    .arg(reader.columnNumber());
        return false;
    }
    content = read;
    return true;
}

bool Write(const QString& path, const QVector<CLayoutElementConfig>& layouts, QString& error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writer.writeStartElement(kRootElement);
    for (const CLayoutElementConfig& layout : layouts)
        WriteLayout(writer, layout);
    writer.writeEndElement();
    writer.writeEndDocument();
    if (writer.hasError() || !Foundry::CommitWhole(file)) {
        error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace CorvaGUIToolkit::WidgetLayoutFile
