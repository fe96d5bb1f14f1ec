// The backups are written through QSaveFile: a new file beside the old one
// takes its place only once the whole document is written.

#include "ui/LocalLog/LogXmlWriter.h"

#include <algorithm>
#include <array>
#include <vector>

#include <QAbstractItemModel>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "libFoundry/Log.h"
#include "libFoundry/SaveFile.h"
#include "logical/Common/Loggers.h"
#include "ui/LocalLog/LogType.h"
#include "ui/LocalLog/LogXmlFormat.h"
#include "ui/Public/PublicWidget/ModelRowReader.h"

namespace Corvane {

namespace {

using corvane::loggers::kLogSearch;
constexpr int kClientLogKindCount = int(std::size(LogXml::kKinds));

// Whether c may stand in an XML 1.0 document at all; surrogates are judged in pairs.
bool IsXmlChar(char16_t c)
{
    return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c <= 0xFFFD);
}

// The index after the character at i when it is a valid surrogate pair, else -1.
int SurrogatePairEnd(const QString& text, int i)
{
    if (QChar::isHighSurrogate(text[i].unicode()) && i + 1 < text.size() &&
        QChar::isLowSurrogate(text[i + 1].unicode()))
        return i + 2;
    return -1;
}

// Writes text as an element's content so that it reads back the same: a
// carriage return as a reference (a reader folds a bare one into the line
// break), and each character that XML cannot hold as U+FFFD.
void WriteXmlText(QXmlStreamWriter& xml, const QString& text)
{
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c != '\r' && IsXmlChar(c))
            continue;
        const int pairEnd = SurrogatePairEnd(text, i);
        if (pairEnd > 0) {
            i = pairEnd - 1;
            continue;
        }
        xml.writeCharacters(text.mid(start, i - start));
        if (c == '\r')
            xml.writeEntityReference(QStringLiteral("#13"));
        else
            xml.writeCharacters(QString(QChar::ReplacementCharacter));
        start = i + 1;
    }
    xml.writeCharacters(start == 0 ? text : text.mid(start));
}

// An attribute value: the writer escapes line breaks and tabs itself.
QString XmlAttributeText(QString text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (IsXmlChar(text[i].unicode()))
            continue;
        const int pairEnd = SurrogatePairEnd(text, i);
        if (pairEnd > 0)
            i = pairEnd - 1;
        else
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

void WriteTextElement(QXmlStreamWriter& xml, const char* name, const QString& text)
{
    xml.writeStartElement(QLatin1String(name));
    // Even an empty text gives a start and an end tag.
    WriteXmlText(xml, text);
    xml.writeEndElement();
}

// A clip or capture identifier in unsigned decimal; empty when there is none.
QString IdentifierText(const QVariant& value)
{
    bool isNumber = false;
    const qlonglong number = value.toLongLong(&isNumber);
    if (isNumber)
        return QString::number(quint32(number));
    return XmlAttributeText(value.toString());
}

// Tells a client-log row's kind from its description cell: the untranslated
// name the search stores with the row, else the kind text shown with it,
// compared with the current names of the kinds, translated or not.
class CClientLogKinds
{
public:
    CClientLogKinds()
    {
        for (int kind = 0; kind < kClientLogKindCount; ++kind)
            LogType::LogTypeToQString(m_names[std::size_t(kind)], LogType::Type(kind));
    }

    LogType::Type KindOf(const CModelRowReader& rows) const
    {
        LogType::Type kind = LogType::UnknownLog;
        const QVariant stored = rows.Data(LogXml::kClientDescriptionColumn, CorvaGUIToolkit::ClientLogKindRole);
        if (stored.isValid()) {
            LogType::QStringToLogType(kind, stored.toString());
            if (kind != LogType::UnknownLog)
                return kind;
        }
        const QString shown =
            rows.Data(LogXml::kClientDescriptionColumn, CorvaGUIToolkit::ClientLogMainTypeRole).toString();
        const auto found = std::find(m_names.begin(), m_names.end(), shown);
        if (found != m_names.end())
            return LogType::Type(found - m_names.begin());
        LogType::QStringToLogType(kind, shown);
        return kind;
    }

private:
    std::array<QString, kClientLogKindCount> m_names;
};

void WriteClientRow(QXmlStreamWriter& xml, const CModelRowReader& rows, int columns)
{
    xml.writeStartElement(QLatin1String(LogXml::kLog));
    for (int column = 0; column < columns; ++column) {
        if (column != LogXml::kClientOperationColumn) {
            WriteTextElement(xml, LogXml::kClientColumns[column], rows.Text(column));
            continue;
        }
        xml.writeStartElement(QLatin1String(LogXml::kClientColumns[column]));
        xml.writeAttribute(QLatin1String(LogXml::kClipFileID),
                           IdentifierText(rows.Data(column, CorvaGUIToolkit::VideoFileIDRole)));
        xml.writeAttribute(QLatin1String(LogXml::kCaptureID),
                           IdentifierText(rows.Data(column, CorvaGUIToolkit::PictureFileIDRole)));
        xml.writeAttribute(QLatin1String(LogXml::kPixmap),
                           XmlAttributeText(rows.Data(column, CorvaGUIToolkit::PicturePathRole).toString()));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// Writes through write into a new file that replaces path once it is whole.
template <class Write>
bool SaveXml(const QString& path, Write write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        FOUNDRY_LOG_ERROR(kLogSearch, "Error: cannot write file '%s': %s", qUtf8Printable(path),
                          qUtf8Printable(file.errorString()));
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    write(xml);
    if (xml.hasError() || !Foundry::CommitWhole(file)) {
        FOUNDRY_LOG_ERROR(kLogSearch, "Error: cannot write file '%s': %s", qUtf8Printable(path),
                          qUtf8Printable(file.errorString()));
        return false;
    }
    FOUNDRY_LOG_INFO(kLogSearch, "Log backup written to '%s'", qUtf8Printable(path));
    return true;
}

}  // namespace

bool CLogXmlWriter::SaveClientLog(const QString& path, const QAbstractItemModel* model)
{
    CModelRowReader rows(model);
    const int columns = std::min(rows.ColumnCount(), LogXml::kClientColumnCount);
    const CClientLogKinds kinds;
    std::array<std::vector<int>, kClientLogKindCount> rowsOfKind;
    for (int row = 0; row < rows.RowCount(); ++row) {
        rows.SetRow(row);
        const LogType::Type kind = kinds.KindOf(rows);
        if (kind == LogType::UnknownLog) {
            FOUNDRY_LOG_ERROR(
                kLogSearch, "Log backup '%s' not written: row %d is of no log kind ('%s')", qUtf8Printable(path), row,
                qUtf8Printable(
                    rows.Data(LogXml::kClientDescriptionColumn, CorvaGUIToolkit::ClientLogMainTypeRole).toString()));
            return false;
        }
        rowsOfKind[std::size_t(kind)].push_back(row);
    }

    return SaveXml(path, [&](QXmlStreamWriter& xml) {
        xml.writeStartDocument();
        xml.writeStartElement(QLatin1String(LogXml::kRoot));
        for (int kind = 0; kind < kClientLogKindCount; ++kind) {
            const std::vector<int>& kindRows = rowsOfKind[std::size_t(kind)];
            xml.writeStartElement(QLatin1String(LogXml::kKinds[kind]));
            if (!kindRows.empty()) {
                xml.writeStartElement(QLatin1String(LogXml::kLogs));
                for (const int row : kindRows) {
                    rows.SetRow(row);
                    WriteClientRow(xml, rows, columns);
                }
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        // The client backup ends at the root's closing tag, without a line break.
        xml.writeEndElement();
    });
}

bool CLogXmlWriter::SaveDeviceLog(const QString& path, const QAbstractItemModel* model)
{
    CModelRowReader rows(model);
    const int columns = std::min(rows.ColumnCount(), LogXml::kDeviceColumnCount);
    return SaveXml(path, [&](QXmlStreamWriter& xml) {
        xml.writeStartDocument();
        xml.writeStartElement(QLatin1String(LogXml::kRoot));
        xml.writeStartElement(QLatin1String(LogXml::kRemoteLog));
        const int rowCount = rows.RowCount();
        if (rowCount > 0) {
            xml.writeStartElement(QLatin1String(LogXml::kLogs));
            for (int row = 0; row < rowCount; ++row) {
                rows.SetRow(row);
                xml.writeStartElement(QLatin1String(LogXml::kLog));
                for (int column = 0; column < columns; ++column)
                    WriteTextElement(xml, LogXml::kDeviceColumns[column], rows.Text(column));
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndDocument();
    });
}

}  // namespace Corvane
