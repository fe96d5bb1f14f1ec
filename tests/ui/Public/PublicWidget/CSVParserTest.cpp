#include "ui/Public/PublicWidget/CSVParser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTextCodec>
#include <QThread>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"
#include "support/DataDirTest.h"
#include "support/FileSizeLimit.h"
#include "ui/Public/PublicWidget/CSVLogController.h"
#include "ui/Public/PublicWidget/FilterProxyModelEx.h"

namespace csv_parser_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CCSVLogController;
using Corvane::CCSVParser;
using Rows = QVector<QStringList>;

class CSVParserTest : public corvane::test::DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        // As the client sets it at start-up.
        CorvaGUIToolkit::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
        CDialogScript::Clear();
    }

    void TearDown() override
    {
        CDialogScript::Clear();
        CorvaGUIToolkit::InitGuiTextCodec(nullptr);
        DataDirTest::TearDown();
    }

    QString FilePath() const { return DataDir() + "table.csv"; }

    std::string ReadBytes() const
    {
        std::ifstream file(FilePath().toStdString(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    Rows ReadBack() const
    {
        CCSVLogController reader;
        Rows rows;
        EXPECT_TRUE(reader.ParsarImportFile(rows, FilePath()));
        return rows;
    }

    // Writes the rows queued by queue into a fresh file, in the caller's thread.
    template <class Queue>
    void WriteFile(Queue queue)
    {
        CCSVParser writer;
        ASSERT_TRUE(writer.OpenFile(FilePath()));
        queue(writer);
        ASSERT_TRUE(writer.WriteCSVFile());
        writer.CloseFile();
    }
};

struct RoundTripCase
{
    const char* what;
    QStringList fields;
};

const RoundTripCase kRoundTripCases[] = {
    // First: the file's first bytes are then those of the character.
    {"a leading U+FEFF", {"\uFEFFName", "\uFEFF"}},
    {"plain texts", {"2024-03-01 08:00:00", "Gate NVR 04", "Motion Detection"}},
    {"empty fields", {"", "a", "", ""}},
    {"a comma", {"Lobby, east wing", "x"}},
    {"quotes", {"say \"hi\"", "\"", "5\" monitor"}},
    {"CRLF", {"first\r\nsecond", "after"}},
    {"LF", {"a\nb", "c"}},
    {"a lone CR", {"a\rb", "x\r"}},
    {"an empty line inside a field", {"top\r\n\r\nbottom", "next"}},
    {"a field that is only a line break", {"\r\n"}},
    {"the only field is empty", {""}},
    {"looks quoted", {"\"already quoted\"", "\"half"}},
    {"formula signs in the client's own texts", {"=1+1", "-5", "@home", "+x"}},
    {"an apostrophe", {"'=x", "it's"}},
    {"non-Latin text", {"\u95E8\u7981\u901A\u9053", "\u00FC,\u00E9", "\u0645\u0631\u062D\u0628\u0627"}},
    {"spaces", {" lead", "trail ", " "}},
    {"many columns", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
};

TEST_F(CSVParserTest, WhatIsWrittenReadsBackUnchanged)
{
    WriteFile([](CCSVParser& writer) {
        for (const RoundTripCase& c : kRoundTripCases)
            writer.AppendLine(c.fields);
    });

    const Rows rows = ReadBack();
    ASSERT_EQ(rows.size(), int(std::size(kRoundTripCases)));
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], kRoundTripCases[i].fields) << kRoundTripCases[i].what;
}

TEST_F(CSVParserTest, FieldsAreQuotedAsSpreadsheetsExpect)
{
    WriteFile([](CCSVParser& writer) {
        writer.AppendLine({"Time", "Camera, name", "Note"});
        writer.AppendLine({"08:00", "say \"hi\"", "two\nlines"});
        writer.AppendLine({"a", "", "b"});
        writer.AppendLine({""});
    });
    // No byte-order mark, CRLF after every row, RFC 4180 quoting.
    EXPECT_EQ(ReadBytes(),
              "Time,\"Camera, name\",Note\r\n"
              "08:00,\"say \"\"hi\"\"\",\"two\nlines\"\r\n"
              "a,,b\r\n"
              "\"\"\r\n");
}

TEST_F(CSVParserTest, AZeroCharacterNoLongerCutsTheRow)
{
    WriteFile([](CCSVParser& writer) {
        writer.AppendLine({QString("ab") + QChar(0) + "c", "after"});
        writer.AppendLine({QString(QChar(0)), "x"});
        writer.AppendLine({QString(QChar(0))});
        writer.AppendLine({"last"});
    });
    EXPECT_EQ(ReadBack(), (Rows{{"abc", "after"}, {"", "x"}, {""}, {"last"}}));
}

TEST_F(CSVParserTest, DeviceTextsThatLookLikeFormulasGetAnApostrophe)
{
    const struct
    {
        const char* text;
        const char* written;
    } cases[] = {
        {"=1+1", "'=1+1"},
        {"=HYPERLINK(\"http://x\",\"y\")", "'=HYPERLINK(\"http://x\",\"y\")"},
        {"+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"--", "'--"},
        {"-Motion", "'-Motion"},
        {"-5", "-5"},
        {"+3.25", "+3.25"},
        {"-.5", "-.5"},
        {"-", "-"},
        {"=", "="},
        {"", ""},
        {"Camera=1", "Camera=1"},
        {" =1+1", " =1+1"},
        {"'=1+1", "'=1+1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CCSVParser::NeutraliseDeviceText(c.text), c.written) << c.text;

    // The file holds the neutralised texts, and the reader gives them back as written.
    WriteFile([](CCSVParser& writer) {
        writer.AppendLine({"=own header", "-1"});
        writer.AppendDeviceLine({"=1+1", "-5", "a,=b", "@x\ny"});
    });
    EXPECT_EQ(ReadBytes(), "=own header,-1\r\n'=1+1,-5,\"a,=b\",\"'@x\ny\"\r\n");
    EXPECT_EQ(ReadBack(), (Rows{{"=own header", "-1"}, {"'=1+1", "-5", "a,=b", "'@x\ny"}}));
}

// A log list of the given number of columns and rows; cell (r, c) reads "r.c".
std::unique_ptr<QStandardItemModel> LogList(int columns, int rows)
{
    auto model = std::make_unique<QStandardItemModel>(rows, columns);
    for (int c = 0; c < columns; ++c)
        model->setHorizontalHeaderItem(c, new QStandardItem(QString("Header %1").arg(c)));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            model->setItem(r, c, new QStandardItem(QString("%1.%2").arg(r).arg(c)));
    }
    return model;
}

TEST_F(CSVParserTest, AWholeTableStartsWithItsTitleAndHeader)
{
    const struct
    {
        const char* what;
        CCSVParser::csvType type;
        int columns;
        int rows;
        std::string bytes;
    } cases[] = {
        {"client log", CCSVParser::ClientLog, 5, 1,
         "Client Log,,,,\r\nHeader 0,Header 1,Header 2,Header 3,Header 4\r\n0.0,0.1,0.2,0.3,0.4\r\n"},
        {"device log", CCSVParser::DeviceLog, 5, 0,
         "Device Log,,,,\r\nHeader 0,Header 1,Header 2,Header 3,Header 4\r\n"},
        {"any other table", CCSVParser::OtherTable, 2, 2, "Device Log,\r\nHeader 0,Header 1\r\n0.0,0.1\r\n1.0,1.1\r\n"},
        {"one column", CCSVParser::ClientLog, 1, 1, "Client Log\r\nHeader 0\r\n0.0\r\n"},
        // Rows of no field are written as one empty field, so that reading does not stop there.
        {"no column", CCSVParser::ClientLog, 0, 2, "Client Log\r\n\"\"\r\n\"\"\r\n\"\"\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto model = LogList(c.columns, c.rows);
        WriteFile([&](CCSVParser& writer) {
            writer.SetLogType(c.type);
            writer.PrepareSourceData(model.get());
        });
        EXPECT_EQ(ReadBytes(), c.bytes);
    }
}

TEST_F(CSVParserTest, AWholeTableTakesEveryColumnOfTopLevelRowsOnlyAsDeviceTexts)
{
    QStandardItemModel model;
    model.setHorizontalHeaderLabels({"Time", "Description"});
    QList<QStandardItem*> first{new QStandardItem("08:00"), new QStandardItem("=cmd, run")};
    first.front()->appendRow({new QStandardItem("child"), new QStandardItem("not exported")});
    model.appendRow(first);
    model.appendRow({new QStandardItem("09:00"), new QStandardItem("-12")});

    WriteFile([&](CCSVParser& writer) {
        writer.SetLogType(CCSVParser::DeviceLog);
        writer.PrepareSourceData(&model);
        writer.PrepareSourceData(nullptr);
        // A second page of the same list: rows only.
        writer.PrepareSourceData(&model);
    });

    EXPECT_EQ(ReadBack(), (Rows{{"Device Log", ""},
                                {"Time", "Description"},
                                {"08:00", "'=cmd, run"},
                                {"09:00", "-12"},
                                {"08:00", "'=cmd, run"},
                                {"09:00", "-12"}}));
}

TEST_F(CSVParserTest, OpeningStartsAFreshFile)
{
    CCSVParser writer;
    EXPECT_FALSE(writer.OpenFile(""));
    EXPECT_FALSE(writer.OpenFile(DataDir() + "missing-folder/table.csv"));

    ASSERT_TRUE(writer.OpenFile(FilePath()));
    writer.AppendLine({"forgotten"});
    const auto model = LogList(2, 1);
    writer.PrepareSourceData(model.get());
    ASSERT_TRUE(writer.OpenFile(FilePath()));
    writer.PrepareSourceData(model.get());
    ASSERT_TRUE(writer.WriteCSVFile());
    writer.CloseFile();
    writer.CloseFile();

    EXPECT_EQ(ReadBytes(), "Device Log,\r\nHeader 0,Header 1\r\n0.0,0.1\r\n") << "queue and title start again";
}

TEST_F(CSVParserTest, WritingWithoutAFileReportsFailure)
{
    CCSVParser writer;
    QSignalSpy over(&writer, &CCSVParser::SignalWriteOver);
    writer.AppendLine({"a"});
    EXPECT_FALSE(writer.WriteCSVFile());
    writer.WriteCSVFileWithChase();
    ASSERT_EQ(over.count(), 2);
    EXPECT_EQ(over[0][0].toInt(), 0);
    EXPECT_EQ(over[1][0].toInt(), 0);

    // A file that could not be created leaves a stream that fails as well.
    EXPECT_FALSE(writer.OpenFile(DataDir() + "missing-folder/table.csv"));
    EXPECT_FALSE(writer.WriteCSVFile());
    ASSERT_EQ(over.count(), 3);
    EXPECT_EQ(over[2][0].toInt(), 0);
}

TEST_F(CSVParserTest, TheQueueGoesAfterAPlainWriteAndStaysAfterAPooledOne)
{
    CCSVParser writer;
    QSignalSpy over(&writer, &CCSVParser::SignalWriteOver);
    ASSERT_TRUE(writer.OpenFile(FilePath()));
    writer.AppendLine({"once"});
    EXPECT_TRUE(writer.WriteCSVFile());
    EXPECT_TRUE(writer.WriteCSVFile());
    writer.AppendLine({"twice"});
    writer.WriteCSVFileWithChase();
    writer.WriteCSVFileWithChase();
    writer.CloseFile();

    EXPECT_EQ(ReadBytes(), "once\r\ntwice\r\ntwice\r\n");
    ASSERT_EQ(over.count(), 4);
    for (const QList<QVariant>& emitted : over)
        EXPECT_EQ(emitted[0].toInt(), 1);
}

// Receives the outcome on the GUI thread, as the log pages do.
class CWriteOverReceiver : public QObject
{
public:
    void OnWriteOver(int result)
    {
        m_results << result;
        m_bChaseUp = qobject_cast<CorvaGUIToolkit::CChaseDialog*>(QApplication::activeModalWidget()) != nullptr;
    }

    QList<int> m_results;
    bool m_bChaseUp = false;
};

TEST_F(CSVParserTest, ThePooledWriteRunsUnderTheWaitDialog)
{
    QWidget page;
    CCSVParser writer(&page);
    CWriteOverReceiver receiver;
    QThread* emittedOn = nullptr;
    QObject::connect(&writer, &CCSVParser::SignalWriteOver, &receiver, &CWriteOverReceiver::OnWriteOver);
    QObject::connect(
        &writer, &CCSVParser::SignalWriteOver, &writer, [&emittedOn] { emittedOn = QThread::currentThread(); },
        Qt::DirectConnection);
    ASSERT_TRUE(writer.OpenFile(FilePath()));
    for (int i = 0; i < 2000; ++i)
        writer.AppendDeviceLine({QString::number(i), "Camera, " + QString::number(i), "=x"});

    writer.WriteCSVFileWithChase();

    EXPECT_NE(emittedOn, nullptr);
    EXPECT_NE(emittedOn, QThread::currentThread()) << "written on the thread pool";
    EXPECT_EQ(receiver.m_results, QList<int>{1}) << "the outcome arrives before the call returns";
    EXPECT_TRUE(receiver.m_bChaseUp) << "while the wait dialog is still up";
    ASSERT_FALSE(CDialogScript::Journal().empty());
    const CDialogScript::Shown shown = CDialogScript::Journal().back();
    EXPECT_EQ(shown.ClassName, "CorvaGUIToolkit::CChaseDialog");
    EXPECT_FALSE(shown.Scripted);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    writer.CloseFile();
    const Rows rows = ReadBack();
    ASSERT_EQ(rows.size(), 2000);
    EXPECT_EQ(rows[1999], (QStringList{"1999", "Camera, 1999", "'=x"}));
}

TEST_F(CSVParserTest, TheWaitDialogShowsTheLoadingAnimation)
{
    QWidget page;
    CCSVParser writer(&page);
    ASSERT_TRUE(writer.OpenFile(FilePath()));
    bool animated = false;
    QString text;
    CDialogScript::Push({"CorvaGUIToolkit::CChaseDialog", QDialog::Accepted, [&](CorvaGUIToolkit::CBaseDialog& shown) {
                             auto& chase = static_cast<CorvaGUIToolkit::CChaseDialog&>(shown);
                             animated = chase.HasAnimation();
                             text = chase.GetText();
                         }});
    writer.WriteCSVFileWithChase();
    EXPECT_TRUE(animated);
    EXPECT_EQ(text, "Processing...");
}

// A log table as the log pages back it up: the keyword-filter proxy of the
// paged table over its rows, read back by the log-file viewer's reader.
TEST_F(CSVParserTest, ABackupModelReadsBackUnchanged)
{
    CorvaGUIToolkit::CTreeViewModel rows;
    rows.SetColumnCount(3);
    rows.setHeaderData(0, Qt::Horizontal, "Operation time");
    rows.setHeaderData(1, Qt::Horizontal, "Log Type");
    rows.setHeaderData(2, Qt::Horizontal, "Detail, more");
    const QStringList details = {"Lobby, east \"door\"", "two\r\nlines", "\u95E8\u7981 Z\u00FCrich", "=1+1", ""};
    for (int i = 0; i < details.size(); ++i) {
        auto item = std::make_unique<CorvaGUIToolkit::CTreeViewItem>();
        item->SetData(QString("2024-03-0%1 08:00:00").arg(i + 1), Qt::DisplayRole, 0);
        item->SetData(i == 4 ? "SystemLog" : "AlarmLog", Qt::DisplayRole, 1);
        item->SetData(details[i], Qt::DisplayRole, 2);
        rows.AppendItem(nullptr, std::move(item));
    }
    Corvane::CFilterProxyModelEx backup;
    backup.setSourceModel(&rows);
    backup.SetKeyWordFilter("AlarmLog");
    backup.sort(0, Qt::DescendingOrder);

    WriteFile([&](CCSVParser& writer) {
        writer.SetLogType(CCSVParser::ClientLog);
        writer.PrepareSourceData(&backup);
    });

    EXPECT_EQ(ReadBack(), (Rows{{"Client Log", "", ""},
                                {"Operation time", "Log Type", "Detail, more"},
                                {"2024-03-04 08:00:00", "AlarmLog", "'=1+1"},
                                {"2024-03-03 08:00:00", "AlarmLog", "\u95E8\u7981 Z\u00FCrich"},
                                {"2024-03-02 08:00:00", "AlarmLog", "two\r\nlines"},
                                {"2024-03-01 08:00:00", "AlarmLog", "Lobby, east \"door\""}}));
}

// A small file fails only when its buffered bytes go out at the end.
TEST_F(CSVParserTest, AWriteThatFailsOnItsLastBytesKeepsTheOldFile)
{
    std::ofstream(FilePath().toStdString(), std::ios::binary) << "old\r\n";
    CCSVParser writer;
    ASSERT_TRUE(writer.OpenFile(FilePath()));
    writer.AppendLine({"Time(hour)", "Door Number of People"});
    writer.AppendLine({"00:00-01:00", "12"});
    {
        const corvane::test::FileSizeLimit diskFull(16);
        EXPECT_FALSE(writer.WriteCSVFile());
    }
    writer.CloseFile();
    EXPECT_EQ(ReadBytes(), "old\r\n");
}

TEST_F(CSVParserTest, AFailedWriteReportsFailureAndKeepsTheOldFile)
{
    const std::string old = "Client Log,\r\nTime,Type\r\n";
    auto writeOld = [&] { std::ofstream(FilePath().toStdString(), std::ios::binary) << old; };
    auto queueMuch = [](CCSVParser& writer) {
        for (int i = 0; i < 4000; ++i)
            writer.AppendDeviceLine({QString::number(i), "Gate NVR 04", "Motion detected on channel 3"});
    };

    // The disk fills up midway, written in this thread or on the pool.
    for (const bool pooled : {false, true}) {
        SCOPED_TRACE(pooled ? "pooled" : "plain");
        writeOld();
        QWidget page;
        CCSVParser writer(&page);
        QSignalSpy over(&writer, &CCSVParser::SignalWriteOver);
        ASSERT_TRUE(writer.OpenFile(FilePath()));
        EXPECT_EQ(ReadBytes(), old) << "opening leaves the file alone";
        queueMuch(writer);
        {
            const corvane::test::FileSizeLimit diskFull(16 * 1024);
            if (pooled)
                writer.WriteCSVFileWithChase();
            else
                EXPECT_FALSE(writer.WriteCSVFile());
        }
        writer.CloseFile();
        ASSERT_EQ(over.count(), 1);
        EXPECT_EQ(over[0][0].toInt(), 0);
        EXPECT_EQ(ReadBytes(), old);
        EXPECT_EQ(QDir(DataDir()).entryList(QDir::Files), QStringList{"table.csv"}) << "no stray file";
    }

    // A later write that fails keeps what the earlier one wrote.
    CCSVParser writer;
    ASSERT_TRUE(writer.OpenFile(FilePath()));
    writer.AppendLine({"first"});
    ASSERT_TRUE(writer.WriteCSVFile());
    queueMuch(writer);
    {
        const corvane::test::FileSizeLimit diskFull(16 * 1024);
        EXPECT_FALSE(writer.WriteCSVFile());
    }
    writer.CloseFile();
    EXPECT_EQ(ReadBytes(), "first\r\n");

    // Opened and closed without a write: the old file stays.
    writeOld();
    ASSERT_TRUE(writer.OpenFile(FilePath()));
    writer.CloseFile();
    EXPECT_EQ(ReadBytes(), old);

    // A name that is a folder cannot be opened.
    ASSERT_TRUE(QDir(DataDir()).mkpath("folder.csv/inside"));
    EXPECT_FALSE(writer.OpenFile(DataDir() + "folder.csv"));
    EXPECT_FALSE(writer.WriteCSVFile());
    EXPECT_TRUE(QDir(DataDir() + "folder.csv/inside").exists());
}

}  // namespace csv_parser_test
