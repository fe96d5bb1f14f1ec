#include "ui/Public/PublicWidget/CSVParser.h"

#include <algorithm>
#include <atomic>

#include <QAbstractItemModel>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentMap>

#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "libFoundry/Log.h"
#include "libFoundry/SaveFile.h"
#include "logical/Common/Loggers.h"
#include "ui/Public/PublicWidget/CSVRow.h"
#include "ui/Public/PublicWidget/ModelRowReader.h"
#include "ui/Public/WaitAnimation.h"

// The wait animation is compiled into this library; a static library's
// resources are registered only when something refers to them.
static void InitCSVResources()
{
    Q_INIT_RESOURCE(CSVParser);
}

namespace Corvane {

namespace {

using corvane::loggers::kCsv;

// The rows of a whole table are written in pieces of this many rows.
constexpr int kCsvPieceRows = 1024;

struct CsvPiece
{
    int first;
    int last;
    std::string bytes;
};

bool IsPlainNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    return number.match(text).hasMatch();
}

// Appends a row of count fields, field(i) giving each, and its line end, as
// CCSVRow::Join writes a row. A zero character would end the 8-bit line early
// and lose the rest of the row, so it goes.
template <class Field>
void AppendCsvRow(QString& text, int count, Field field)
{
    const int start = text.size();
    for (int i = 0; i < count; ++i)
        CCSVRow::AppendField(text, i == 0, field(i).remove(QChar(0)));
    // No field, or one empty one: an empty line would read as the end of the data.
    if (text.size() == start)
        text += QLatin1String("\"\"");
    text += QLatin1String("\r\n");
}

// What the file holds now, at the start of its replacement.
bool CopyWrittenCsv(QSaveFile& file)
{
    QFile written(file.fileName());
    if (!written.open(QIODevice::ReadOnly))
        return false;
    while (!written.atEnd()) {
        const QByteArray block = written.read(1 << 20);
        if (block.isEmpty() || file.write(block) != block.size())
            return false;
    }
    return true;
}

}  // namespace

CCSVParser::CCSVParser(QWidget* owner) : m_pOwner(owner)
{
    InitCSVResources();
}

CCSVParser::~CCSVParser() = default;

bool CCSVParser::OpenFile(const QString& path)
{
    CloseFile();
    if (path.isEmpty())
        return false;
    m_vecQueue.clear();
    m_bHeaderWritten = false;
    // A file that is a folder, read-only, or in a folder that takes no new
    // file is refused now, before anything is queued for it.
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly)) {
        FOUNDRY_LOG_ERROR(kCsv, "Cannot write CSV file '%s': %s", qUtf8Printable(path),
                          qUtf8Printable(probe.errorString()));
        return false;
    }
    probe.cancelWriting();
    m_strFilePath = path;
    return true;
}

void CCSVParser::CloseFile()
{
    m_strFilePath.clear();
    m_bFileWritten = false;
}

void CCSVParser::AppendLine(const QStringList& fields)
{
    QString row;
    AppendCsvRow(row, fields.size(), [&fields](int i) { return fields[i]; });
    Queue(row);
}

void CCSVParser::AppendDeviceLine(const QStringList& fields)
{
    QString row;
    AppendCsvRow(row, fields.size(), [&fields](int i) { return NeutraliseDeviceText(fields[i]); });
    Queue(row);
}

void CCSVParser::Queue(const QString& rows)
{
    m_vecQueue.push_back(CorvaGUIToolkit::ConvertFromUnicode(rows));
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
    CModelRowReader rows(model);
    const int columns = rows.ColumnCount();
    std::vector<CsvPiece> pieces;
    for (int first = 0; first < rows.RowCount(); first += kCsvPieceRows)
        pieces.push_back({first, std::min(first + kCsvPieceRows, rows.RowCount()), {}});
    const auto write = [columns](CsvPiece& piece, auto text) {
        QString lines;
        for (int row = piece.first; row < piece.last; ++row)
            AppendCsvRow(lines, columns, [&](int column) { return NeutraliseDeviceText(text(row, column)); });
        piece.bytes = CorvaGUIToolkit::ConvertFromUnicode(lines);
    };
    if (rows.ReadsItems()) {
        // A long table's rows are read and written on several threads at once.
        const std::vector<const CorvaGUIToolkit::CTreeViewItem*> items = rows.RowItems();
        // blockingMap waits for its threads under Qt's own lock, out of a
        // thread checker's sight; the count orders every piece before the
        // pieces and items are used and freed here.
        std::atomic<std::size_t> written{0};
        QtConcurrent::blockingMap(pieces, [&](CsvPiece& piece) {
            write(piece, [&](int row, int column) {
                return items[std::size_t(row)]->Data(Qt::DisplayRole, column).toString();
            });
            written.fetch_add(1, std::memory_order_release);
        });
        written.load(std::memory_order_acquire);
    } else {
        for (CsvPiece& piece : pieces) {
            write(piece, [&](int row, int column) {
                rows.SetRow(row);
                return rows.Text(column);
            });
        }
    }
    for (CsvPiece& piece : pieces)
        m_vecQueue.push_back(std::move(piece.bytes));
}

bool CCSVParser::WriteCSVFile()
{
    const bool written = DoParserTask();
    m_vecQueue.clear();
    return written;
}

bool CCSVParser::DoParserTask()
{
    if (m_strFilePath.isEmpty())
        FOUNDRY_LOG_ERROR(kCsv, "CSV write without an open file.");
    const bool written = !m_strFilePath.isEmpty() && WriteQueue();
    m_bFileWritten = m_bFileWritten || written;
    emit SignalWriteOver(written ? 1 : 0);
    return written;
}

// Into a new file beside the old one, which takes its place only when every
// byte is written: a full disk or a failing device leaves the old file as it was.
bool CCSVParser::WriteQueue() const
{
    QSaveFile file(m_strFilePath);
    bool written = file.open(QIODevice::WriteOnly) && (!m_bFileWritten || CopyWrittenCsv(file));
    for (auto piece = m_vecQueue.begin(); written && piece != m_vecQueue.end(); ++piece)
        written = file.write(piece->data(), qint64(piece->size())) == qint64(piece->size());
    written = written && Foundry::CommitWhole(file);
    if (!written) {
        FOUNDRY_LOG_ERROR(kCsv, "Writing CSV file '%s' failed: %s", qUtf8Printable(m_strFilePath),
                          qUtf8Printable(file.errorString()));
    }
    return written;
}

void CCSVParser::WriteCSVFileWithChase()
{
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        m_pOwner, kWaitAnimationPath, tr("Processing..."), this, &CCSVParser::DoParserTask);
}

}  // namespace Corvane
