#include "ui/Public/PublicWidget/CSVRow.h"

namespace Corvane {

namespace {

const QChar kDelimiter(',');
const QChar kQuote('"');
const QString kEmptyField = QStringLiteral("\"\"");

// A leading U+FEFF is quoted too: at the start of a file it would read as
// the file's byte-order mark and be lost.
bool NeedsQuotes(const QString& field)
{
    if (field.startsWith(QChar(0xFEFF)))
        return true;
    for (const QChar c : field) {
        if (c == kDelimiter || c == kQuote || c == '\n' || c == '\r')
            return true;
    }
    return false;
}

// The index of the quote that closes a quoted field whose text starts at
// from, skipping doubled quotes; -1 when the line ends first.
int FindClosingQuote(const QString& line, int from)
{
    for (int i = from; i < line.size(); ++i) {
        if (line[i] != kQuote)
            continue;
        if (i + 1 < line.size() && line[i + 1] == kQuote)
            ++i;
        else
            return i;
    }
    return -1;
}

// Reads the field starting at pos and leaves pos on the comma after it, or
// at the end of the line.
QString ReadField(const QString& line, int& pos)
{
    if (pos < line.size() && line[pos] == kQuote) {
        const int close = FindClosingQuote(line, pos + 1);
        if (close >= 0 && (close + 1 == line.size() || line[close + 1] == kDelimiter)) {
            QString field = line.mid(pos + 1, close - pos - 1);
            field.replace(kEmptyField, kQuote);
            pos = close + 1;
            return field;
        }
    }
    int end = line.indexOf(kDelimiter, pos);
    if (end < 0)
        end = line.size();
    const QString field = line.mid(pos, end - pos);
    pos = end;
    return field;
}

}  // namespace

QString CCSVRow::Join(const QStringList& fields)
{
    if (fields.isEmpty() || (fields.size() == 1 && fields.front().isEmpty()))
        return kEmptyField;
    QString row;
    for (int i = 0; i < fields.size(); ++i)
        AppendField(row, i == 0, fields[i]);
    return row;
}

void CCSVRow::AppendField(QString& row, bool first, const QString& field)
{
    if (!first)
        row += kDelimiter;
    if (!NeedsQuotes(field)) {
        row += field;
        return;
    }
    row += kQuote;
    for (const QChar c : field) {
        if (c == kQuote)
            row += kQuote;
        row += c;
    }
    row += kQuote;
}

QStringList CCSVRow::Split(const QString& line)
{
    QStringList fields;
    for (int pos = 0;; ++pos) {
        fields << ReadField(line, pos);
        if (pos >= line.size())
            return fields;
    }
}

}  // namespace Corvane
