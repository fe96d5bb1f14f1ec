#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "NuvexSDK/DeviceParameterRecords.h"

// What the disk management page shows of the recorder's disk record and of
// a format sequence; texts in the page's translation context.
namespace StornixDisks {

struct DiskRow
{
    int number = 0;  // as the recorder counts, from 0
    QString drive;
    QString capacity;
    QString used;  // capacity minus free space, in unsigned 32-bit arithmetic
    QString free;
    QString status;
    QString type;
};

// One row per reported disk; a count past the record's 33 entries is logged and cut.
std::vector<DiskRow> DiskRows(const NVX_HDCFG& record);

// The disk number + 1, as the table's first column shows it; computed wider
// than the recorder's number, whose largest value has no int successor.
QString NumberText(int disk);

// Empty for a code the recorder does not define.
QString StatusText(std::uint32_t status);
QString TypeText(std::uint8_t type);

// The disk numbers (from 0) of the ticked rows' number texts, in table
// order; a text that is not a positive number, or one past any disk number,
// is skipped.
std::vector<int> ChosenDisks(const QStringList& numberTexts);

// A failed disk's part of the summary, and the summary of them all.
QString FailedDiskText(int disk);
QString FailureSummary(const QStringList& failedDisks);

}  // namespace StornixDisks
