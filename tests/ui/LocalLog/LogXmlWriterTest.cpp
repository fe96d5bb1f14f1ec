#include "ui/LocalLog/LogXmlWriter.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTranslator>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"
#include "support/DataDirTest.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"
#include "ui/LocalLog/LogType.h"
#include "ui/LocalLog/LogWriteThread.h"
#include "ui/LocalLog/LogXmlReader.h"
#include "ui/LocalLog/RemoteLogWriteThread.h"
#include "ui/Public/PublicWidget/FilterProxyModelEx.h"

namespace corvane::test {
namespace log_xml_writer_test {

using CorvaGUIToolkit::CTreeViewItem;
using CorvaGUIToolkit::CTreeViewModel;
using Corvane::CLogXmlReader;
using Corvane::LogXmlRow;

constexpr int kClientColumns = 12;
constexpr int kDeviceColumns = 8;
constexpr int kOperationColumn = 10;

// The kind names in another language, for the life of the object.
class CKindTranslator : public QTranslator
{
public:
    CKindTranslator() { QCoreApplication::installTranslator(this); }
    ~CKindTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        static const std::map<QByteArray, QString> names = {
            {"AlarmLog", QString::fromUtf8("Alarmes")},
            {"OperationLog", QString::fromUtf8("Op\u00e9rations")},
            {"SystemLog", QString::fromUtf8("Syst\u00e8me")},
        };
        const auto found = names.find(source);
        return qstrcmp(context, "QObject") == 0 && found != names.end() ? found->second : QString();
    }
};

QString KindText(LogType::Type kind)
{
    QString text;
    LogType::LogTypeToQString(text, kind);
    return text;
}

const char* KindName(LogType::Type kind)
{
    static const char* const names[] = {"AlarmLog", "OperationLog", "SystemLog"};
    return names[kind];
}

// A picture saved with a client-log row: its file path, clip and capture.
struct Picture
{
    QString path;
    QVariant clip;
    QVariant capture;
};

// A client-log row as the search builds it, in the language installed now:
// the kind shown in column 2 and under role 1357 of column 3, its
// untranslated name under role 1374 unless withKindName is false.
std::unique_ptr<CTreeViewItem> ClientItem(LogType::Type kind, QStringList texts, const Picture& picture = {},
                                          bool withKindName = true)
{
    while (texts.size() < kClientColumns)
        texts << QString();
    texts[2] = KindText(kind);
    auto item = std::make_unique<CTreeViewItem>();
    for (int column = 0; column < kClientColumns; ++column) {
        if (column != kOperationColumn)
            item->SetData(texts[column], Qt::DisplayRole, column);
    }
    item->SetData(texts[2], CorvaGUIToolkit::ClientLogMainTypeRole, 3);
    if (withKindName)
        item->SetData(QString(KindName(kind)), CorvaGUIToolkit::ClientLogKindRole, 3);
    if (!picture.path.isEmpty())
        item->SetData(picture.path, CorvaGUIToolkit::PicturePathRole, kOperationColumn);
    if (picture.clip.isValid())
        item->SetData(picture.clip, CorvaGUIToolkit::VideoFileIDRole, kOperationColumn);
    if (picture.capture.isValid())
        item->SetData(picture.capture, CorvaGUIToolkit::PictureFileIDRole, kOperationColumn);
    // The search keeps more on the operation column; a backup does not carry it.
    item->SetData(77u, CorvaGUIToolkit::CameraIDRole, kOperationColumn);
    return item;
}

std::unique_ptr<CTreeViewItem> DeviceItem(const QStringList& texts)
{
    auto item = std::make_unique<CTreeViewItem>();
    for (int column = 0; column < texts.size(); ++column)
        item->SetData(texts[column], Qt::DisplayRole, column);
    item->SetData(texts.value(1), CorvaGUIToolkit::DeviceLogMainTypeRole, 2);
    return item;
}

// A log table as the paged table holds it: the rows, and the keyword-filter
// proxy over them that the page hands to the writers.
class CLogTable
{
public:
    explicit CLogTable(int columns)
    {
        m_model.SetColumnCount(columns);
        m_backup.setSourceModel(&m_model);
    }

    void Add(std::unique_ptr<CTreeViewItem> item) { m_model.AppendItem(nullptr, std::move(item)); }
    CTreeViewModel& Model() { return m_model; }
    Corvane::CFilterProxyModelEx& Backup() { return m_backup; }

private:
    CTreeViewModel m_model;
    Corvane::CFilterProxyModelEx m_backup;
};

// Starts the writer and waits for its end; the result it sent, -1 for none or several.
int RunWriter(CLogXmlWriteThread& writer, const QString& path, QAbstractItemModel* model)
{
    QSignalSpy over(&writer, &CLogXmlWriteThread::SignalSendWriteOver);
    writer.SetFilePath(path);
    writer.SetModel(model);
    writer.start();
    writer.wait();
    return over.count() == 1 ? over[0][0].toInt() : -1;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

class LogXmlWriterTest : public DataDirTest
{
protected:
    QString Path(const QString& name) const { return DataDir() + name; }

    std::vector<LogXmlRow> ReadClient(const QString& path)
    {
        std::vector<LogXmlRow> rows;
        bool outOfMax = true;
        EXPECT_TRUE(CLogXmlReader::ReadClientLog(path, rows, outOfMax));
        EXPECT_FALSE(outOfMax);
        return rows;
    }

    std::vector<LogXmlRow> ReadDevice(const QString& path)
    {
        std::vector<LogXmlRow> rows;
        bool outOfMax = true;
        EXPECT_TRUE(CLogXmlReader::ReadDeviceLog(path, rows, outOfMax));
        EXPECT_FALSE(outOfMax);
        return rows;
    }
};

TEST_F(LogXmlWriterTest, AClientBackupHasTheThreeKindsAndItsRowsInTheirColumns)
{
    CLogTable table(kClientColumns);
    table.Add(ClientItem(LogType::AlarmLog,
                         {"2024-03-01 08:00:00", "admin", "", "Motion Detection", "Gate NVR", "Encoding Device", "",
                          "Lobby", "Camera 01", "Camera", "", ""},
                         {"/pictures/a.jpg", 4294967295u, 7u}));
    CLogWriteThread writer;
    ASSERT_EQ(RunWriter(writer, Path("client.xml"), &table.Backup()), 1);

    EXPECT_EQ(FileBytes(Path("client.xml")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<LogTypes>\n"
              "    <AlarmLog>\n"
              "        <Logs>\n"
              "            <Log>\n"
              "                <OperationTime>2024-03-01 08:00:00</OperationTime>\n"
              "                <UserName>admin</UserName>\n"
              "                <LogType>AlarmLog</LogType>\n"
              "                <LogDescription>Motion Detection</LogDescription>\n"
              "                <ServerName>Gate NVR</ServerName>\n"
              "                <ServerType>Encoding Device</ServerType>\n"
              "                <Detail></Detail>\n"
              "                <GroupName>Lobby</GroupName>\n"
              "                <ObjectName>Camera 01</ObjectName>\n"
              "                <ObjectType>Camera</ObjectType>\n"
              "                <Operation ClipFileID=\"4294967295\" CaptureID=\"7\" Pixmap=\"/pictures/a.jpg\"/>\n"
              "                <Comment></Comment>\n"
              "            </Log>\n"
              "        </Logs>\n"
              "    </AlarmLog>\n"
              "    <OperationLog/>\n"
              "    <SystemLog/>\n"
              "</LogTypes>");
}

TEST_F(LogXmlWriterTest, ADeviceBackupHasOneKindEndedByALineBreak)
{
    CLogTable empty(kDeviceColumns);
    CRemoteLogWriteThread writer;
    ASSERT_EQ(RunWriter(writer, Path("empty.xml"), &empty.Backup()), 1);
    EXPECT_EQ(FileBytes(Path("empty.xml")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<LogTypes>\n"
              "    <RemoteLog/>\n"
              "</LogTypes>\n");

    CLogTable table(kDeviceColumns);
    table.Add(DeviceItem({"2024-03-01 08:00:00", "Alarm", "Motion Detection Started", "", "", "", "D1", "x"}));
    CRemoteLogWriteThread second;
    ASSERT_EQ(RunWriter(second, Path("device.xml"), &table.Backup()), 1);
    EXPECT_EQ(FileBytes(Path("device.xml")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<LogTypes>\n"
              "    <RemoteLog>\n"
              "        <Logs>\n"
              "            <Log>\n"
              "                <OperationTime>2024-03-01 08:00:00</OperationTime>\n"
              "                <MajorType>Alarm</MajorType>\n"
              "                <MinorType>Motion Detection Started</MinorType>\n"
              "                <RemoteOperator></RemoteOperator>\n"
              "                <LocalOperator></LocalOperator>\n"
              "                <RemoteHostAddress></RemoteHostAddress>\n"
              "                <ChannelName>D1</ChannelName>\n"
              "                <Description>x</Description>\n"
              "            </Log>\n"
              "        </Logs>\n"
              "    </RemoteLog>\n"
              "</LogTypes>\n");
}

// Texts that XML escapes or that a reader would fold, and texts of other scripts.
const QStringList kAwkwardTexts = {
    QString::fromUtf8("<b>Tom & \"Jerry\"</b> 'x' ]]> &amp;"),
    QString::fromUtf8("first line\r\nsecond\rthird\nfourth"),
    QString::fromUtf8("\ttab and  two spaces "),
    QString::fromUtf8("  "),
    QString::fromUtf8("\u95e8\u7981\u901a\u9053 Z\u00fcrich \u0645\u0631\u062d\u0628\u0627 \U0001F4F7"),
    QString::fromUtf8("=cmd|' /C calc'!A0"),
};

TEST_F(LogXmlWriterTest, ClientRowsReadBackPerKindInTheFiltersOrder)
{
    CLogTable table(kClientColumns);
    // Row i's texts: column c holds "keep i.c", an awkward text in column 6.
    const LogType::Type kinds[] = {LogType::SystemLog, LogType::AlarmLog,  LogType::OperationLog,
                                   LogType::AlarmLog,  LogType::SystemLog, LogType::AlarmLog};
    for (int i = 0; i < int(std::size(kinds)); ++i) {
        QStringList texts;
        for (int column = 0; column < kClientColumns; ++column)
            texts << QString("%1 %2.%3").arg(i == 4 ? "drop" : "keep").arg(i).arg(column);
        texts[6] = kAwkwardTexts[i % kAwkwardTexts.size()];
        const Picture picture =
            i % 2 ? Picture{QString("/pictures/\u00e9t\u00e9 %1.jpg").arg(i), 4294967295u, uint(i)} : Picture{};
        table.Add(ClientItem(kinds[i], texts, picture));
    }
    // The page's keyword filter leaves row 4 out; the table shows the rows newest first.
    table.Backup().SetKeyWordFilter("keep");
    table.Backup().sort(0, Qt::DescendingOrder);

    CLogWriteThread writer;
    ASSERT_EQ(RunWriter(writer, Path("client.xml"), &table.Backup()), 1);
    const std::vector<LogXmlRow> rows = ReadClient(Path("client.xml"));

    // Alarm rows first, then operation, then system, each in the proxy's order.
    const int expectedOrder[] = {5, 3, 1, 2, 0};
    ASSERT_EQ(rows.size(), std::size(expectedOrder));
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const int i = expectedOrder[n];
        SCOPED_TRACE(i);
        const CTreeViewItem* original = table.Model().InvisibleRootItem()->Child(i);
        EXPECT_EQ(rows[n].kind, kinds[i]);
        for (int column = 0; column < kClientColumns; ++column)
            EXPECT_EQ(rows[n].texts[column], original->Data(Qt::DisplayRole, column).toString()) << column;
        const auto item = CLogXmlReader::CreateClientItem(rows[n]);
        for (const int role : {int(CorvaGUIToolkit::ClientLogMainTypeRole), int(CorvaGUIToolkit::ClientLogKindRole)})
            EXPECT_EQ(item->Data(role, 3), original->Data(role, 3)) << role;
        for (const int role : {int(CorvaGUIToolkit::PicturePathRole), int(CorvaGUIToolkit::VideoFileIDRole),
                               int(CorvaGUIToolkit::PictureFileIDRole)})
            EXPECT_EQ(item->Data(role, kOperationColumn), original->Data(role, kOperationColumn)) << role;
        EXPECT_FALSE(item->Data(CorvaGUIToolkit::CameraIDRole, kOperationColumn).isValid());
    }
}

TEST_F(LogXmlWriterTest, DeviceRowsReadBackWithTheirEightColumns)
{
    CLogTable table(kDeviceColumns);
    for (int i = 0; i < 5; ++i) {
        QStringList texts;
        for (int column = 0; column < kDeviceColumns; ++column)
            texts << QString("%1.%2").arg(i).arg(column);
        texts[7] = kAwkwardTexts[i];
        texts[3] = i == 2 ? QString() : texts[3];
        table.Add(DeviceItem(texts));
    }
    CRemoteLogWriteThread writer;
    ASSERT_EQ(RunWriter(writer, Path("device.xml"), &table.Backup()), 1);

    const std::vector<LogXmlRow> rows = ReadDevice(Path("device.xml"));
    ASSERT_EQ(rows.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const CTreeViewItem* original = table.Model().InvisibleRootItem()->Child(i);
        const auto item = CLogXmlReader::CreateDeviceItem(rows[std::size_t(i)]);
        for (int column = 0; column < kDeviceColumns; ++column)
            EXPECT_EQ(item->Data(Qt::DisplayRole, column), original->Data(Qt::DisplayRole, column)) << i << column;
        EXPECT_EQ(item->Data(CorvaGUIToolkit::DeviceLogMainTypeRole, 2), QString("%1.1").arg(i));
    }
}

TEST_F(LogXmlWriterTest, CharactersThatXmlCannotHoldBecomeReplacementCharacters)
{
    CLogTable table(kDeviceColumns);
    table.Add(DeviceItem(
        {QString("a") + QChar(1) + "b" + QChar(0) + "c", QString("x") + QChar(0xD800) + "y", QString(QChar(0xFFFF))}));
    CRemoteLogWriteThread writer;
    ASSERT_EQ(RunWriter(writer, Path("device.xml"), &table.Backup()), 1);

    const std::vector<LogXmlRow> rows = ReadDevice(Path("device.xml"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].texts[0], QString::fromUtf8("a\uFFFDb\uFFFDc"));
    EXPECT_EQ(rows[0].texts[1], QString::fromUtf8("x\uFFFDy"));
    EXPECT_EQ(rows[0].texts[2], QString::fromUtf8("\uFFFD"));
}

TEST_F(LogXmlWriterTest, EmptyTablesGiveEmptyKinds)
{
    CLogTable empty(kClientColumns);
    for (QAbstractItemModel* model :
         {static_cast<QAbstractItemModel*>(nullptr), static_cast<QAbstractItemModel*>(&empty.Backup())}) {
        CLogWriteThread writer;
        ASSERT_EQ(RunWriter(writer, Path("client.xml"), model), 1);
        EXPECT_EQ(FileBytes(Path("client.xml")),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LogTypes>\n    <AlarmLog/>\n    <OperationLog/>\n"
                  "    <SystemLog/>\n</LogTypes>");
        EXPECT_TRUE(ReadClient(Path("client.xml")).empty());
    }
}

// Where a client row's kind comes from when the language changed between the
// search and the backup.
TEST_F(LogXmlWriterTest, RowsKeepTheirKindAcrossALanguageChange)
{
    const struct
    {
        const char* what;
        bool searchedInOtherLanguage;
        bool withKindName;
        bool written;
    } cases[] = {
        {"the untranslated kind name stored with the row", true, true, true},
        {"the kind text of the language still installed", false, false, true},
        {"a kind text of a language no longer installed, no kind name", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CLogTable table(kClientColumns);
        {
            std::unique_ptr<CKindTranslator> otherLanguage;
            if (c.searchedInOtherLanguage)
                otherLanguage = std::make_unique<CKindTranslator>();
            table.Add(ClientItem(LogType::SystemLog, {"s"}, {}, c.withKindName));
            table.Add(ClientItem(LogType::AlarmLog, {"a"}, {}, c.withKindName));
            table.Add(ClientItem(LogType::OperationLog, {"o"}, {}, c.withKindName));
        }
        const QString path = Path("client.xml");
        QFile::remove(path);
        LogCapture log;
        CLogWriteThread writer;
        ASSERT_EQ(RunWriter(writer, path, &table.Backup()), c.written ? 1 : 0);
        if (!c.written) {
            EXPECT_FALSE(QFile::exists(path));
            EXPECT_TRUE(log.Contains("is of no log kind")) << log.Text();
            continue;
        }
        const std::vector<LogXmlRow> rows = ReadClient(path);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].texts[0], "a");
        EXPECT_EQ(rows[0].kind, LogType::AlarmLog);
        EXPECT_EQ(rows[1].texts[0], "o");
        EXPECT_EQ(rows[2].texts[0], "s");
        // The kind text stays the one the operator saw.
        EXPECT_EQ(rows[0].texts[2], c.searchedInOtherLanguage ? "Alarmes" : "AlarmLog");
    }
}

// A table big enough that a small file size limit stops its backup midway.
std::unique_ptr<CLogTable> BigTable(int columns, bool client)
{
    auto table = std::make_unique<CLogTable>(columns);
    for (int i = 0; i < 2000; ++i) {
        const QStringList texts = {QString("2024-03-01 08:%1").arg(i), "admin", "", "Some description text"};
        table->Add(client ? ClientItem(LogType::OperationLog, texts) : DeviceItem(texts));
    }
    return table;
}

TEST_F(LogXmlWriterTest, AFailedWriteReportsFailureAndKeepsTheOldFile)
{
    const struct
    {
        const char* what;
        bool client;
    } writers[] = {{"client log", true}, {"device log", false}};
    for (const auto& w : writers) {
        SCOPED_TRACE(w.what);
        const auto table = BigTable(w.client ? kClientColumns : kDeviceColumns, w.client);
        auto run = [&](const QString& path) {
            std::unique_ptr<CLogXmlWriteThread> writer;
            if (w.client)
                writer = std::make_unique<CLogWriteThread>();
            else
                writer = std::make_unique<CRemoteLogWriteThread>();
            return RunWriter(*writer, path, &table->Backup());
        };

        // The disk fills up midway: the old backup stays whole, no stray file is left.
        QDir folder(DataDir());
        ASSERT_TRUE(folder.mkpath("full"));
        const QString old = Path("full/backup.xml");
        {
            QFile file(old);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("<LogTypes/>\n");
        }
        {
            LogCapture log;
            const FileSizeLimit diskFull(64 * 1024);
            EXPECT_EQ(run(old), 0);
            EXPECT_TRUE(log.Contains("Error: cannot write file")) << log.Text();
        }
        EXPECT_EQ(FileBytes(old), "<LogTypes/>\n");
        EXPECT_EQ(QDir(Path("full")).entryList(QDir::Files | QDir::Hidden), QStringList{"backup.xml"});
        EXPECT_EQ(run(old), 1) << "with room the same backup is written";

        // A name that is a folder, a folder that does not exist.
        ASSERT_TRUE(folder.mkpath("folder.xml/inside"));
        EXPECT_EQ(run(Path("folder.xml")), 0);
        EXPECT_TRUE(QDir(Path("folder.xml/inside")).exists());
        EXPECT_EQ(run(Path("missing/backup.xml")), 0);
        EXPECT_EQ(run(QString()), 0);
    }
}

}  // namespace log_xml_writer_test
}  // namespace corvane::test
