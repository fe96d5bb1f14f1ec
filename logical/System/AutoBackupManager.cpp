#include "logical/System/AutoBackupManager.h"

#include <algorithm>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include <QDir>

#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/Log.h"
#include "libFoundry/StringUtil.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Common/Loggers.h"
#include "logical/Common/PrivateFiles.h"
#include "logical/System/DatabaseSession/ParamsConfigSession.h"

namespace corvane {

namespace {

using corvane::loggers::kLogical;

constexpr std::int32_t kAutoBackupParamsType = 0;
const char kAutoBackupSeparator[] = "|";

// Read from the start of the text as a stream reads it: no number gives 0,
// a number out of range the nearest limit.
template <class T>
T AutoBackupNumber(const std::string& text)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    T value{};
    stream >> value;
    return value;
}

std::string AutoBackupContent(const AutoBackupParams& params)
{
    std::ostringstream content;
    content.imbue(std::locale::classic());
    // The whole 64-bit time is written: cut to 32 bits it would turn negative
    // in 2038 and make every start catch a backup up.
    content << (params.enable ? "1" : "0") << kAutoBackupSeparator << params.weekdayMask << kAutoBackupSeparator
            << params.time << kAutoBackupSeparator << params.folder << kAutoBackupSeparator << params.lastBackup;
    return content.str();
}

bool AutoBackupParse(const std::string& content, AutoBackupParams& params)
{
    const std::vector<std::string> parts = Foundry::StringUtil::SplitString(content, kAutoBackupSeparator);
    if (parts.size() != 5)
        return false;
    params.enable = parts[0] == "1";
    params.weekdayMask = AutoBackupNumber<std::int32_t>(parts[1]);
    params.time = parts[2];
    params.folder = parts[3];
    params.lastBackup = AutoBackupNumber<std::int64_t>(parts[4]);
    return true;
}

StruParamsConfig AutoBackupRow(const AutoBackupParams& params)
{
    return {kAutoBackupParamsType, AutoBackupContent(params), std::string()};
}

// The folder "Backup" of the data directory, made when missing, so that a
// new installation backs up without being asked for a folder.
std::string AutoBackupDefaultFolder()
{
    const QString folder = QDir::cleanPath(CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("Backup")));
    if (!QDir(folder).exists())
        PrivateFiles::MakeFolder(folder);
    return CorvaGUIToolkit::ConvertFromUnicode(folder);
}

// Earlier versions stored a drive-letter folder, which names nothing here.
bool IsEarlierDefaultFolder(const std::string& folder)
{
    return folder == "C:/" + CustomLimits().GetAppName();
}

}  // namespace

void CAutoBackupManager::InitManager()
{
    if (m_bInitialised)
        return;
    std::vector<StruParamsConfig> rows;
    ParamsConfigSession::Query(rows, std::string());
    const auto found = std::find_if(
        rows.begin(), rows.end(), [](const StruParamsConfig& row) { return row.paramsType == kAutoBackupParamsType; });
    if (found == rows.end()) {
        m_params = {true, 64, "00:00:00", AutoBackupDefaultFolder(), 0};
        // The row names the folder held in memory, so the next start loads the same one.
        ParamsConfigSession::Insert(AutoBackupRow(m_params));
    } else if (!AutoBackupParse(found->content, m_params)) {
        FOUNDRY_LOG_ERROR(kLogical, "The automatic backup settings \"%s\" are not five fields; they are not loaded.",
                          found->content.c_str());
    } else if (IsEarlierDefaultFolder(m_params.folder)) {
        const std::string earlier = m_params.folder;
        m_params.folder = AutoBackupDefaultFolder();
        FOUNDRY_LOG_INFO(kLogical, "The automatic backup folder %s of an earlier version becomes %s.",
                         earlier.c_str(), m_params.folder.c_str());
        SetAutoBackupParams(m_params);
    }
    m_bInitialised = true;
}

std::string CAutoBackupManager::WithFolderOf(const std::string& content, const std::string& folderFrom)
{
    AutoBackupParams params;
    AutoBackupParams other;
    if (!AutoBackupParse(content, params) || !AutoBackupParse(folderFrom, other))
        return folderFrom;
    params.folder = other.folder;
    return AutoBackupContent(params);
}

void CAutoBackupManager::UninitManager()
{
    m_bInitialised = false;
}

void CAutoBackupManager::GetAutoBackupParams(AutoBackupParams& params) const
{
    params = m_params;
}

void CAutoBackupManager::SetAutoBackupParams(const AutoBackupParams& params)
{
    m_params = params;
    if (params.time.find(kAutoBackupSeparator) != std::string::npos ||
        params.folder.find(kAutoBackupSeparator) != std::string::npos) {
        FOUNDRY_LOG_ERROR(kLogical, "The automatic backup folder or time holds \"|\"; the settings are not stored.");
        return;
    }
    ParamsConfigSession::Update(AutoBackupRow(params));
}

}  // namespace corvane
