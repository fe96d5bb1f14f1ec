#include "ui/Public/PublicWidget/CSVLogController.h"

#include <new>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/CSVConvert.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "ui/Public/PublicWidget/CSVRow.h"
#include "ui/Public/PublicWidget/OutsideFile.h"

namespace Corvane {

namespace {

using corvane::loggers::kCsv;

}  // namespace

CCSVLogController::CCSVLogController(QWidget* owner) : m_pOwner(owner) {}

CCSVLogController::~CCSVLogController() = default;

bool CCSVLogController::ParsarImportFile(QVector<QStringList>& rows, const QString& path)
{
    if (path.isEmpty()) {
        m_strErrorText = tr("Please select the import file.");
        return false;
    }
    // The whole file is read into memory at once.
    const OutsideFile::Verdict verdict = OutsideFile::Check(path, kCsv);
    if (verdict == OutsideFile::Verdict::TooLarge)
        m_strErrorText = tr("The file is larger than %1 MB and cannot be read.").arg(OutsideFile::kMaxBytes >> 20);
    if (verdict == OutsideFile::Verdict::TooLarge || verdict == OutsideFile::Verdict::NotRegular)
        return false;
    const std::string localPath = CorvaGUIToolkit::ConvertFromUnicode(path);
    m_pInStream.reset(new (std::nothrow) Foundry::CSVConvert::CSVInStream);
    if (!m_pInStream) {
        FOUNDRY_LOG_ERROR(kCsv, "No memory for the CSV stream of '%s'.", localPath.c_str());
        return false;
    }
    if (!m_pInStream->Open(localPath))
        return false;

    std::vector<std::string> lines;
    Foundry::CSVConvert::CSVImport(*m_pInStream, lines);
    for (const std::string& line : lines) {
        // A zero byte would cut the rest of the row.
        rows.append(CCSVRow::Split(CorvaGUIToolkit::ConvertToUnicode(line).remove(QChar(0))));
    }
    return true;
}

}  // namespace Corvane
