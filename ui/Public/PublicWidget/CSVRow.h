#pragma once

#include <QString>
#include <QStringList>

namespace Corvane {

// One row of a CSV file as text, the fields joined by "," (RFC 4180).
// Join quotes a field that holds a comma, a quote or a line break, doubling
// its quotes, and quotes the field of a row that is one empty field, since a
// reader takes an empty line for the end of the data. Split takes fields in
// that form and plain ones alike, so files written before fields were quoted
// still read: a field is quoted only when it starts with a quote and its
// closing quote ends it; any other field is plain text up to the next comma.
// Join(f) read back by Split gives f, except that a row of no field comes
// back as one empty field.
class CCSVRow
{
public:
    static QString Join(const QStringList& fields);
    static QStringList Split(const QString& line);
    // Appends one field of a row being joined to row, after a comma unless
    // it is the row's first: Join field by field, without the list.
    static void AppendField(QString& row, bool first, const QString& field);
};

}  // namespace Corvane
