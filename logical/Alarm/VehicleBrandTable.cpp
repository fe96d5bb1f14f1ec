#include "logical/Alarm/VehicleBrandTable.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTextCodec>

#include "libFoundry/Log.h"

namespace corvane {

namespace {

namespace vehicle_brand {

constexpr const char* kBrandLogger = "Wund";

std::mutex g_tableMutex;
std::shared_ptr<const CVehicleBrandTable> g_table;

bool Fail(const QString& path, const char* why)
{
    FOUNDRY_LOG_ERROR(kBrandLogger, "Vehicle brand file \"%s\" %s; vehicle alarms show no brand.",
                      path.toUtf8().constData(), why);
    return false;
}

// The longest start of text that fits in limit bytes without cutting a
// UTF-8 character.
std::size_t Utf8Fit(const std::string& text, std::size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    std::size_t length = limit;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

std::shared_ptr<const CVehicleBrandTable> LoadedTable(const QString& path, bool& loaded)
{
    auto table = std::make_shared<CVehicleBrandTable>();
    loaded = table->Load(path);
    return table;
}

}  // namespace vehicle_brand

}  // namespace

bool CVehicleBrandTable::Load(const QString& path)
{
    using namespace vehicle_brand;
    m_vecRecords.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(path, "cannot be read");
    const qint64 size = file.size();
    if (size <= 0 || size % qint64(sizeof(VBR_STRING_MAPPING)) != 0)
        return Fail(path, "is no whole number of 260-byte records");
    if (size / qint64(sizeof(VBR_STRING_MAPPING)) > qint64(kMaxRecords))
        return Fail(path, "holds more than 9000 records");
    const QByteArray bytes = file.readAll();
    if (bytes.size() != size)
        return Fail(path, "cannot be read");
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    if (gbk == nullptr)
        return Fail(path, "cannot be read without a GBK codec");
    std::vector<std::pair<std::uint32_t, std::string>> records;
    for (qint64 offset = 0; offset < size; offset += qint64(sizeof(VBR_STRING_MAPPING))) {
        VBR_STRING_MAPPING record;
        std::memcpy(&record, bytes.constData() + offset, sizeof record);
        const std::size_t length = strnlen(record.szName, sizeof record.szName);
        if (length == sizeof record.szName)
            return Fail(path, "holds a name without its end");
        records.emplace_back(record.dwCode, gbk->toUnicode(record.szName, int(length)).toUtf8().toStdString());
    }
    m_vecRecords = std::move(records);
    return true;
}

const std::string* CVehicleBrandTable::Find(std::uint32_t code) const
{
    const auto found = std::find_if(m_vecRecords.begin(), m_vecRecords.end(),
                                    [code](const auto& record) { return record.first == code; });
    return found == m_vecRecords.end() ? nullptr : &found->second;
}

std::shared_ptr<const CVehicleBrandTable> VehicleBrandTable()
{
    using namespace vehicle_brand;
    std::lock_guard<std::mutex> lock(g_tableMutex);
    if (!g_table) {
        bool loaded = false;
        g_table =
            LoadedTable(QDir(QCoreApplication::applicationDirPath()).filePath(CVehicleBrandTable::kFileName), loaded);
    }
    return g_table;
}

bool ReloadVehicleBrandTable(const QString& path)
{
    using namespace vehicle_brand;
    bool loaded = false;
    std::shared_ptr<const CVehicleBrandTable> table = LoadedTable(path, loaded);
    std::lock_guard<std::mutex> lock(g_tableMutex);
    g_table = std::move(table);
    return loaded;
}

}  // namespace corvane

int TST_GetVBRString(int code, char* name)
{
    const std::shared_ptr<const corvane::CVehicleBrandTable> table = corvane::VehicleBrandTable();
    const std::string* found = table->Find(static_cast<std::uint32_t>(code));
    const std::size_t length =
        found ? corvane::vehicle_brand::Utf8Fit(*found, sizeof(corvane::VBR_STRING_MAPPING::szName) - 1) : 0;
    if (found)
        std::memcpy(name, found->data(), length);
    name[length] = '\0';
    return 1;
}
