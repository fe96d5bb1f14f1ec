#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficPictures.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <QDir>
#include <QStringList>

#include "CorvaGUIToolkit/TextConvert.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/PictureRecords.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Local/PictureStorage.h"

namespace Corvane::RoadTrafficPictures {

namespace {

constexpr const char* kRoadTrafficPictureLogger = "Dorn";
constexpr std::int32_t kInvalidPictureRequest = 3;
// A declared size beyond this is no vehicle picture: nothing is allocated for it.
constexpr long long kMaxPictureSize = 64LL * 1024 * 1024;
// Names tried before a save gives up; each is a file already in the folder.
constexpr int kMaxNameCopies = 10000;
const QString kEntrySeparator = QStringLiteral("###");
const QString kSizeSeparator = QStringLiteral("***");

QString PictureEntryText(const NVX_FIND_PICTURE& record)
{
    return FieldText(record.sFileName, sizeof(record.sFileName)) + kSizeSeparator + QString::number(record.dwFileSize);
}

}  // namespace

QString FieldText(const char* field, std::size_t size)
{
    const void* end = std::memchr(field, '\0', size);
    const std::size_t length = end ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : size;
    return CorvaGUIToolkit::ConvertToUnicode(std::string(field, length));
}

std::vector<std::size_t> CaptureStarts(const std::vector<NVX_FIND_PICTURE>& records)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i == 0 || records[i - 1].byMoreFile == 0)
            starts.push_back(i);
    }
    return starts;
}

QString CapturePictureList(const std::vector<NVX_FIND_PICTURE>& records, std::size_t start)
{
    QStringList entries;
    for (std::size_t i = start; i < records.size(); ++i) {
        entries << PictureEntryText(records[i]);
        if (records[i].byMoreFile == 0)
            break;
    }
    return entries.join(kEntrySeparator);
}

std::vector<PictureEntry> ParsePictureList(const QString& pictureList)
{
    std::vector<PictureEntry> entries;
    for (const QString& part : pictureList.split(kEntrySeparator, Qt::KeepEmptyParts)) {
        const int separator = part.indexOf(kSizeSeparator);
        PictureEntry entry;
        entry.strName = separator < 0 ? part : part.left(separator);
        bool ok = false;
        const long long size = separator < 0 ? -1 : part.mid(separator + kSizeSeparator.size()).toLongLong(&ok, 10);
        entry.llSize = ok ? size : -1;
        entries.push_back(entry);
    }
    return entries;
}

bool IsPictureSize(long long size)
{
    return size >= 0 && size <= kMaxPictureSize;
}

bool FetchPicture(unsigned int loginId, const PictureEntry& entry, std::vector<char>& bytes)
{
    bytes.clear();
    if (!IsPictureSize(entry.llSize)) {
        Foundry::Error::SetLastError({Foundry::Error::kSourceClient, kInvalidPictureRequest});
        FOUNDRY_LOG_ERROR(kRoadTrafficPictureLogger, "Refused a road-traffic picture of declared size %lld.",
                          entry.llSize);
        return false;
    }
    bytes.assign(static_cast<std::size_t>(entry.llSize), '\0');
    const std::string name = CorvaGUIToolkit::ConvertFromUnicode(entry.strName);
    std::uint32_t returned = 0;
    if (!NVX_GetPicture_V30(static_cast<int>(loginId), name.c_str(), bytes.data(),
                            static_cast<std::uint32_t>(bytes.size()), &returned)) {
        Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, static_cast<std::int32_t>(NVX_GetLastError())});
        FOUNDRY_LOG_ERROR(kRoadTrafficPictureLogger, "Filed to NVX_GetPicture_V30, Picture size = %d",
                          static_cast<int>(entry.llSize));
        return false;
    }
    return true;
}

QString LocalPictureName(const QString& devicePictureName)
{
    QString name = devicePictureName.contains(QLatin1Char('@')) ? devicePictureName.section(QLatin1Char('@'), 1, 1)
                                                                : devicePictureName;
    for (QChar& c : name) {
        const QChar::Category category = c.category();
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || category == QChar::Other_Control ||
            category == QChar::Other_Format || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            c = QLatin1Char('_');
    }
    // Leading dots would hide the file or, alone, name a folder ("..").
    while (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');
    return name.isEmpty() ? QStringLiteral("_") : name;
}

bool SavePicture(const QString& folder, const QString& stem, const std::vector<char>& bytes)
{
    corvane::CPictureStorage& storage = *Foundry::CSingleton<corvane::CPictureStorage>::Instance();
    const std::string directory = CorvaGUIToolkit::ConvertFromUnicode(folder);
    auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
    for (int copy = 0; copy < kMaxNameCopies; ++copy) {
        const QString name = copy == 0 ? stem : QStringLiteral("%1_%2").arg(stem).arg(copy);
        const std::string path = CorvaGUIToolkit::ConvertFromUnicode(QDir(folder).filePath(name + ".jpg"));
        if (storage.WriteNewPicture(data, static_cast<unsigned int>(bytes.size()), directory.c_str(), path.c_str()))
            return true;
        if (Foundry::Error::GetLastError() != Foundry::Error::_ErrorCode{Foundry::Error::kSourceKPX, EEXIST})
            return false;
    }
    return false;
}

}  // namespace Corvane::RoadTrafficPictures
