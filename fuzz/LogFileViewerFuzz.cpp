// A log backup opened in the log-file viewer, as a client log and as a
// device log: at most the row limit comes back, each row with no more texts
// than the table's columns, and a file broken part way gives the rows read
// before the break.

#include <vector>

#include "FuzzSupport.h"
#include "ui/LocalLog/LogXmlFormat.h"
#include "ui/LocalLog/LogXmlReader.h"

namespace {

using Corvane::CLogXmlReader;
using Corvane::LogXmlRow;

void Check(const std::vector<LogXmlRow>& rows, int columns)
{
    if (rows.size() > CLogXmlReader::kMaxRows)
        corvane_fuzz::Fail(QStringLiteral("%1 rows, past the limit").arg(rows.size()));
    for (const LogXmlRow& row : rows) {
        if (row.texts.size() != columns)
            corvane_fuzz::Fail(QStringLiteral("a row of %1 texts in a table of %2").arg(row.texts.size()).arg(columns));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = corvane_fuzz::PutInput(QStringLiteral("backup.xml"), data, size);
    std::vector<LogXmlRow> rows;
    bool outOfMax = false;
    CLogXmlReader::ReadClientLog(path, rows, outOfMax);
    Check(rows, Corvane::LogXml::kClientColumnCount);
    CLogXmlReader::ReadDeviceLog(path, rows, outOfMax);
    Check(rows, Corvane::LogXml::kDeviceColumnCount);
    return 0;
}
