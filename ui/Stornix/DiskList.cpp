#include "ui/Stornix/DiskList.h"

#include <algorithm>
#include <limits>

#include <QCoreApplication>

#include "libFoundry/Log.h"

namespace StornixDisks {

namespace {

constexpr char kContext[] = "Corvane::CDiskConfigWidget";
constexpr char kLogger[] = "Stornix";

QString Tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

}  // namespace

QString NumberText(int disk)
{
    return QString::number(qint64(disk) + 1);
}

QString StatusText(std::uint32_t status)
{
    static const char* const kTexts[] = {QT_TRANSLATE_NOOP("Corvane::CDiskConfigWidget", "Normal Status"),
                                         QT_TRANSLATE_NOOP("Corvane::CDiskConfigWidget", "Raw"),
                                         QT_TRANSLATE_NOOP("Corvane::CDiskConfigWidget", "Error"),
                                         QT_TRANSLATE_NOOP("Corvane::CDiskConfigWidget", "SMART State"),
                                         QT_TRANSLATE_NOOP("Corvane::CDiskConfigWidget", "Unmatched"),
                                         QT_TRANSLATE_NOOP("Corvane::CDiskConfigWidget", "Sleep"),
                                         QT_TRANSLATE_NOOP("Corvane::CDiskConfigWidget", "Off Line")};
    return status < std::size(kTexts) ? Tr(kTexts[status]) : QString();
}

QString TypeText(std::uint8_t type)
{
    static const char* const kTexts[] = {QT_TRANSLATE_NOOP("Corvane::CDiskConfigWidget", "Local"),
                                         QT_TRANSLATE_NOOP("Corvane::CDiskConfigWidget", "ESATA"),
                                         QT_TRANSLATE_NOOP("Corvane::CDiskConfigWidget", "NAS"),
                                         QT_TRANSLATE_NOOP("Corvane::CDiskConfigWidget", "iSCSI")};
    return type < std::size(kTexts) ? Tr(kTexts[type]) : QString();
}

std::vector<DiskRow> DiskRows(const NVX_HDCFG& record)
{
    std::uint32_t count = record.dwHDCount;
    if (count > static_cast<std::uint32_t>(NVX_MAX_DISKNUM_V30)) {
        FOUNDRY_LOG_ERROR(kLogger, "The recorder reports %u disks; the first %d are shown.", count, NVX_MAX_DISKNUM_V30);
        count = NVX_MAX_DISKNUM_V30;
    }
    std::vector<DiskRow> rows;
    for (std::uint32_t i = 0; i < count; ++i) {
        const NVX_SINGLE_HD& disk = record.struHDInfo[i];
        rows.push_back({disk.iHDNo, QString(QChar::fromLatin1(static_cast<char>(disk.byDriver))),
                        QString::number(disk.dwCapacity),
                        QString::number(static_cast<std::uint32_t>(disk.dwCapacity - disk.dwFreeSpace)),
                        QString::number(disk.dwFreeSpace), StatusText(disk.dwHdStatus), TypeText(disk.byHDType)});
    }
    return rows;
}

std::vector<int> ChosenDisks(const QStringList& numberTexts)
{
    std::vector<int> disks;
    for (const QString& text : numberTexts) {
        bool ok = false;
        const qint64 number = text.toLongLong(&ok);
        if (ok && number > 0 && number - 1 <= std::numeric_limits<int>::max())
            disks.push_back(int(number - 1));
    }
    return disks;
}

QString FailedDiskText(int disk)
{
    return Tr("Hard disk ") + NumberText(disk) + QLatin1Char(' ');
}

QString FailureSummary(const QStringList& failedDisks)
{
    return failedDisks.join(QString()) + Tr(" HDD formatting failed!");
}

}  // namespace StornixDisks
