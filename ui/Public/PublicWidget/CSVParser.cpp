#include "ui/Public/PublicWidget/CSVParser.h"

#include <new>

#include <QAbstractItemModel>
#include <QRegularExpression>

#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "libFoundry/CSVConvert.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "ui/Public/PublicWidget/CSVRow.h"

// The wait animation is compiled into this library; a static library's
// resources are registered only when something refers to them.
static void InitCSVResources()
{
    Q_INIT_RESOURCE(CSVParser);
}

namespace Corvane {

namespace {

using corvane::loggers::kCsv;
const QString kLoadingAnimation = QStringLiteral(":/Corvane/Dialog/Images/Public/Control/Dialog/Loading.gif");

bool IsPlainNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    return number.match(text).hasMatch();
}

}  // namespace

CCSVParser::CCSVParser(QWidget* owner) : m_pOwner(owner)
{
    InitCSVResources();
}

CCSVParser::~CCSVParser() = default;

bool CCSVParser::OpenFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    m_vecLines.clear();
    m_bHeaderWritten = false;
    m_strFilePath = CorvaGUIToolkit::ConvertFromUnicode(path);
    m_pOutStream.reset(new (std::nothrow) Foundry::CSVConvert::CSVOutStream);
    if (!m_pOutStream) {
        FOUNDRY_LOG_ERROR(kCsv, "No memory for the CSV stream of '%s'.", m_strFilePath.c_str());
        return false;
    }
    return m_pOutStream->Open(m_strFilePath);
}

void CCSVParser::CloseFile()
{
    if (!m_pOutStream)
        return;
    m_pOutStream->Close();
    m_pOutStream.reset();
    m_strFilePath.clear();
}

void CCSVParser::AppendLine(const QStringList& fields)
{
    // A zero character would end the 8-bit line early and lose the rest of the row.
    QStringList texts = fields;
    for (QString& text : texts)
        text.remove(QChar(0));
    m_vecLines.push_back(CorvaGUIToolkit::ConvertFromUnicode(CCSVRow::Join(texts)));
}

void CCSVParser::AppendDeviceLine(const QStringList& fields)
{
    QStringList texts;
    texts.reserve(fields.size());
    for (const QString& field : fields)
        texts << NeutraliseDeviceText(field);
    AppendLine(texts);
}

QString CCSVParser::NeutraliseDeviceText(const QString& text)
{
    static const QString formulaStarts = QStringLiteral("=+-@");
    if (text.size() < 2 || !formulaStarts.contains(text.front()) || IsPlainNumber(text))
        return text;
    return QLatin1Char('\'') + text;
}

void CCSVParser::SetLogType(csvType type)
{
    m_eLogType = type;
}

void CCSVParser::PrepareSourceData(QAbstractItemModel* model)
{
    if (!model)
        return;
    if (!m_bHeaderWritten) {
        m_bHeaderWritten = true;
        QStringList title{m_eLogType == ClientLog ? QStringLiteral("Client Log") : QStringLiteral("Device Log")};
        for (int column = 1; column < model->columnCount(); ++column)
            title << QString();
        AppendLine(title);
        QStringList header;
        for (int column = 0; column < model->columnCount(); ++column)
            header << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        AppendLine(header);
    }
    // Log lists hold device names and texts that devices reported.
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data(Qt::DisplayRole).toString();
        AppendDeviceLine(cells);
    }
}

bool CCSVParser::WriteCSVFile()
{
    const bool written = DoParserTask();
    m_vecLines.clear();
    return written;
}

bool CCSVParser::DoParserTask()
{
    if (!m_pOutStream)
        FOUNDRY_LOG_ERROR(kCsv, "CSV write without an open file.");
    const bool written = m_pOutStream && Foundry::CSVConvert::CSVExport(*m_pOutStream, m_vecLines);
    emit SignalWriteOver(written ? 1 : 0);
    return written;
}

void CCSVParser::WriteCSVFileWithChase()
{
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        m_pOwner, kLoadingAnimation, tr("Processing..."), this, &CCSVParser::DoParserTask);
}

}  // namespace Corvane
