// Both backups are read as a token stream; a row is a "Log" element and its
// column elements, wherever it stands. A file broken part way gives the rows
// whose element closed before the break, and false, so the caller can tell
// the operator the file is damaged; past the row cap the caller is told too.

#include "ui/LocalLog/LogXmlReader.h"

#include <algorithm>

#include <QFile>
#include <QXmlStreamReader>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "ui/LocalLog/LogXmlFormat.h"

namespace Corvane {

namespace {

using corvane::loggers::kLogSearch;

// The column an element names, or -1.
template <std::size_t N>
int ColumnNamed(const QStringRef& name, const char* const (&columns)[N])
{
    const auto found = std::find_if(std::begin(columns), std::end(columns),
                                    [&](const char* column) { return name == QLatin1String(column); });
    return found == std::end(columns) ? -1 : int(found - std::begin(columns));
}

quint32 IdentifierOf(const QXmlStreamAttributes& attributes, const char* name)
{
    bool isNumber = false;
    const uint value = attributes.value(QLatin1String(name)).toUInt(&isNumber, 10);
    return isNumber ? value : 0;
}

// Reads the rows of a backup whose columns are named by columns. onColumn
// reads a column element of the current row to its end; onOther sees every
// other element but the rows'.
template <std::size_t N, class OnColumn, class OnOther>
bool ReadLogRows(const QString& path, const char* const (&columns)[N], std::vector<LogXmlRow>& rows, bool& bOutofMax,
                 OnColumn onColumn, OnOther onOther)
{
    rows.clear();
    bOutofMax = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        FOUNDRY_LOG_ERROR(kLogSearch, "No file to read... '%s': %s", qUtf8Printable(path),
                          qUtf8Printable(file.errorString()));
        return false;
    }
    if (file.size() > CLogXmlReader::kMaxFileBytes) {
        FOUNDRY_LOG_ERROR(kLogSearch, "Log file '%s' not read: %lld bytes, past the bound of %lld",
                          qUtf8Printable(path), static_cast<long long>(file.size()),
                          static_cast<long long>(CLogXmlReader::kMaxFileBytes));
        return false;
    }
    QXmlStreamReader xml(&file);
    LogXmlRow* row = nullptr;
    bool rowClosed = true;
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String(LogXml::kLog))
            rowClosed = true;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String(LogXml::kLog)) {
            if (rows.size() == CLogXmlReader::kMaxRows) {
                FOUNDRY_LOG_WARN(kLogSearch, "Log file '%s' holds more than %zu rows: only the first %zu are read",
                                 qUtf8Printable(path), CLogXmlReader::kMaxRows, CLogXmlReader::kMaxRows);
                bOutofMax = true;
                return true;
            }
            row = &rows.emplace_back();
            rowClosed = false;
            for (std::size_t column = 0; column < N; ++column)
                row->texts.append(QString());
            continue;
        }
        const int column = ColumnNamed(xml.name(), columns);
        if (column < 0)
            onOther(xml);
        else if (row)
            onColumn(xml, *row, column);
        else
            xml.raiseError(QStringLiteral("column element '%1' outside a row").arg(xml.name().toString()));
    }
    if (xml.hasError()) {
        if (!rowClosed)
            rows.pop_back();
        FOUNDRY_LOG_ERROR(kLogSearch, "Log file '%s' not read whole: line %lld, column %lld: %s; %zu rows before it",
                          qUtf8Printable(path), xml.lineNumber(), xml.columnNumber(),
                          qUtf8Printable(xml.errorString()), rows.size());
        return false;
    }
    return true;
}

}  // namespace

bool CLogXmlReader::ReadClientLog(const QString& path, std::vector<LogXmlRow>& rows, bool& bOutofMax)
{
    QString kindText;
    LogType::Type kind = LogType::UnknownLog;
    const auto onColumn = [&](QXmlStreamReader& xml, LogXmlRow& row, int column) {
        row.kind = kind;
        if (column == LogXml::kClientOperationColumn) {
            const QXmlStreamAttributes attributes = xml.attributes();
            row.picturePath = attributes.value(QLatin1String(LogXml::kPixmap)).toString();
            row.clipFileID = IdentifierOf(attributes, LogXml::kClipFileID);
            row.captureID = IdentifierOf(attributes, LogXml::kCaptureID);
            xml.skipCurrentElement();
            return;
        }
        row.texts[column] = xml.readElementText();
        // A row without a kind text takes that of the row before it.
        if (column == LogXml::kClientKindColumn)
            kindText = row.texts[column];
        else if (column == LogXml::kClientDescriptionColumn)
            row.mainTypeText = kindText;
    };
    const auto onOther = [&](QXmlStreamReader& xml) {
        const int kindElement = ColumnNamed(xml.name(), LogXml::kKinds);
        if (kindElement >= 0)
            kind = LogType::Type(kindElement);
    };
    return ReadLogRows(path, LogXml::kClientColumns, rows, bOutofMax, onColumn, onOther);
}

bool CLogXmlReader::ReadDeviceLog(const QString& path, std::vector<LogXmlRow>& rows, bool& bOutofMax)
{
    QString majorType;
    const auto onColumn = [&](QXmlStreamReader& xml, LogXmlRow& row, int column) {
        row.texts[column] = xml.readElementText();
        // A row without a major type takes that of the row before it.
        if (column == LogXml::kDeviceMajorColumn)
            majorType = row.texts[column];
        else if (column == LogXml::kDeviceMinorColumn)
            row.mainTypeText = majorType;
    };
    return ReadLogRows(path, LogXml::kDeviceColumns, rows, bOutofMax, onColumn, [](QXmlStreamReader&) {});
}

namespace {

std::unique_ptr<CorvaGUIToolkit::CTreeViewItem> ItemWithTexts(const QStringList& texts)
{
    auto item = std::make_unique<CorvaGUIToolkit::CTreeViewItem>();
    for (int column = 0; column < texts.size(); ++column)
        item->SetData(texts[column], Qt::DisplayRole, column);
    return item;
}

}  // namespace

std::unique_ptr<CorvaGUIToolkit::CTreeViewItem> CLogXmlReader::CreateClientItem(const LogXmlRow& row)
{
    auto item = ItemWithTexts(row.texts);
    item->SetData(row.mainTypeText, CorvaGUIToolkit::ClientLogMainTypeRole, LogXml::kClientDescriptionColumn);
    // The name of a kind out of range is empty: such a row has no kind role.
    const QString kindName = LogType::LogTypeName(row.kind);
    if (!kindName.isEmpty())
        item->SetData(kindName, CorvaGUIToolkit::ClientLogKindRole, LogXml::kClientDescriptionColumn);
    if (!row.picturePath.isEmpty()) {
        item->SetData(row.picturePath, CorvaGUIToolkit::PicturePathRole, LogXml::kClientOperationColumn);
        item->SetData(row.clipFileID, CorvaGUIToolkit::VideoFileIDRole, LogXml::kClientOperationColumn);
        item->SetData(row.captureID, CorvaGUIToolkit::PictureFileIDRole, LogXml::kClientOperationColumn);
    }
    return item;
}

std::unique_ptr<CorvaGUIToolkit::CTreeViewItem> CLogXmlReader::CreateDeviceItem(const LogXmlRow& row)
{
    auto item = ItemWithTexts(row.texts);
    item->SetData(row.mainTypeText, CorvaGUIToolkit::DeviceLogMainTypeRole, LogXml::kDeviceMinorColumn);
    return item;
}

}  // namespace Corvane
