#include "CorvaGUIToolkit/Excel.h"

#include <QSet>
#include <QXmlStreamWriter>

#include "CorvaGUIToolkit/File.h"

namespace CorvaGUIToolkit {

namespace {

constexpr int kSheetNameLength = 31;
// What the spreadsheet programs report for a file they cannot write.
constexpr int kWriteFailed = 1004;

QString SheetName(const QString& wanted, const QSet<QString>& taken)
{
    QString name = wanted;
    for (QChar& c : name) {
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = QLatin1Char('_');
    }
    if (name.isEmpty())
        name = QStringLiteral("Sheet");
    name.truncate(kSheetNameLength);
    QString unique = name;
    for (int n = 2; taken.contains(unique.toLower()); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        unique = name.left(kSheetNameLength - suffix.size()) + suffix;
    }
    return unique;
}

void WriteCell(QXmlStreamWriter& xml, const QVariant& cell)
{
    xml.writeStartElement(QStringLiteral("Cell"));
    xml.writeStartElement(QStringLiteral("Data"));
    const bool number = cell.type() == QVariant::Int || cell.type() == QVariant::UInt ||
                        cell.type() == QVariant::LongLong || cell.type() == QVariant::ULongLong ||
                        cell.type() == QVariant::Double;
    xml.writeAttribute(QStringLiteral("ss:Type"), number ? QStringLiteral("Number") : QStringLiteral("String"));
    xml.writeCharacters(cell.toString());
    xml.writeEndElement();
    xml.writeEndElement();
}

}  // namespace

QExcel::QExcel(QObject* parent) : QObject(parent) {}

QExcel::~QExcel() = default;

void QExcel::AddSheet(const QString& name)
{
    QSet<QString> taken;
    for (const Sheet& sheet : m_sheets)
        taken.insert(sheet.name.toLower());
    m_sheets.push_back({SheetName(name, taken), {}});
}

void QExcel::AddRow(const QVariantList& cells)
{
    if (m_sheets.empty())
        AddSheet(QStringLiteral("Sheet1"));
    m_sheets.back().rows.push_back(cells);
}

QStringList QExcel::SheetNames() const
{
    QStringList names;
    for (const Sheet& sheet : m_sheets)
        names << sheet.name;
    return names;
}

bool QExcel::Save(const QString& path)
{
    if (m_sheets.empty())
        AddSheet(QStringLiteral("Sheet1"));
    QByteArray workbook;
    QXmlStreamWriter xml(&workbook);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeProcessingInstruction(QStringLiteral("mso-application"), QStringLiteral("progid=\"Excel.Sheet\""));
    xml.writeStartElement(QStringLiteral("Workbook"));
    xml.writeDefaultNamespace(QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet"));
    xml.writeNamespace(QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet"), QStringLiteral("ss"));
    for (const Sheet& sheet : m_sheets) {
        xml.writeStartElement(QStringLiteral("Worksheet"));
        xml.writeAttribute(QStringLiteral("ss:Name"), sheet.name);
        xml.writeStartElement(QStringLiteral("Table"));
        for (const QVariantList& row : sheet.rows) {
            xml.writeStartElement(QStringLiteral("Row"));
            for (const QVariant& cell : row)
                WriteCell(xml, cell);
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // A disk that fills up midway leaves the earlier file, not a cut one.
    QString error;
    if (!CFile::WriteWhole(path, workbook, error)) {
        emit SignalException(kWriteFailed, path, error, QString());
        return false;
    }
    return true;
}

}  // namespace CorvaGUIToolkit
