#include "ui/LocalLog/LogXmlReader.h"

#include <gtest/gtest.h>

#include <QFile>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "support/DataDirTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace log_xml_reader_test {

using Corvane::CLogXmlReader;
using Corvane::LogXmlRow;
using Rows = std::vector<LogXmlRow>;

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

class LogXmlReaderTest : public DataDirTest
{
protected:
    QString Write(const QByteArray& content)
    {
        const QString path = DataDir() + "log.xml";
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }

    Rows ReadClient(const QByteArray& content, bool expectRead = true)
    {
        Rows rows;
        EXPECT_EQ(CLogXmlReader::ReadClientLog(Write(content), rows, m_bOutofMax), expectRead);
        return rows;
    }

    Rows ReadDevice(const QByteArray& content, bool expectRead = true)
    {
        Rows rows;
        EXPECT_EQ(CLogXmlReader::ReadDeviceLog(Write(content), rows, m_bOutofMax), expectRead);
        return rows;
    }

    // Whether the last read was cut at the row cap.
    bool m_bOutofMax = false;
};

TEST_F(LogXmlReaderTest, AClientRowWithoutKindTextTakesTheOneBeforeIt)
{
    const Rows rows = ReadClient(QByteArray(kDeclaration) +
                                 "<LogTypes><AlarmLog><Logs>"
                                 "<Log><LogDescription>Motion</LogDescription><LogType>Alarme</LogType>"
                                 "<UserName>u1</UserName></Log>"
                                 "</Logs></AlarmLog><SystemLog><Logs>"
                                 "<Log><LogDescription>Start</LogDescription><UserName>u2</UserName></Log>"
                                 "</Logs></SystemLog></LogTypes>");
    ASSERT_EQ(rows.size(), 2u);
    // The kind text counts from where it stands: the first row's description came before it.
    EXPECT_EQ(rows[0].mainTypeText, "");
    EXPECT_EQ(rows[0].texts[2], "Alarme");
    EXPECT_EQ(rows[0].kind, LogType::AlarmLog);
    EXPECT_EQ(rows[1].texts[1], "u2");
    EXPECT_EQ(rows[1].texts[2], "");
    EXPECT_EQ(rows[1].mainTypeText, "Alarme");
    EXPECT_EQ(rows[1].kind, LogType::SystemLog) << "the kind element tells the kind";
    EXPECT_EQ(rows[1].texts.size(), 12);
}

TEST_F(LogXmlReaderTest, APictureIsKeptOnlyWithItsPath)
{
    const Rows rows = ReadClient(QByteArray(kDeclaration) +
                                 "<LogTypes><OperationLog><Logs>"
                                 "<Log><Operation ClipFileID=\"5\" CaptureID=\"6\" Pixmap=\"\"/></Log>"
                                 "<Log><Operation ClipFileID=\"4294967295\" CaptureID=\"x\" Pixmap=\"/p/1.jpg\"/></Log>"
                                 "<Log><Operation Pixmap=\"/p/2.jpg\">ignored</Operation></Log>"
                                 "</Logs></OperationLog></LogTypes>");
    ASSERT_EQ(rows.size(), 3u);
    const auto none = CLogXmlReader::CreateClientItem(rows[0]);
    for (const int role : {int(CorvaGUIToolkit::PicturePathRole), int(CorvaGUIToolkit::VideoFileIDRole),
                           int(CorvaGUIToolkit::PictureFileIDRole)})
        EXPECT_FALSE(none->Data(role, 10).isValid()) << role;

    const auto picture = CLogXmlReader::CreateClientItem(rows[1]);
    EXPECT_EQ(picture->Data(CorvaGUIToolkit::PicturePathRole, 10), "/p/1.jpg");
    EXPECT_EQ(picture->Data(CorvaGUIToolkit::VideoFileIDRole, 10).toUInt(), 4294967295u);
    EXPECT_EQ(picture->Data(CorvaGUIToolkit::PictureFileIDRole, 10).toUInt(), 0u) << "malformed gives 0";
    EXPECT_EQ(picture->Data(CorvaGUIToolkit::ClientLogKindRole, 3), "OperationLog");
    EXPECT_EQ(rows[2].clipFileID, 0u) << "missing gives 0";
    EXPECT_EQ(rows[2].picturePath, "/p/2.jpg");
}

TEST_F(LogXmlReaderTest, ADeviceRowWithoutMajorTypeTakesTheOneBeforeIt)
{
    const Rows rows = ReadDevice(QByteArray(kDeclaration) +
                                 "<LogTypes><RemoteLog><Logs>"
                                 "<Log><MajorType>Alarm</MajorType><MinorType>Motion</MinorType></Log>"
                                 "<Log><Description>d</Description><MinorType>Tamper</MinorType></Log>"
                                 "</Logs></RemoteLog></LogTypes>");
    ASSERT_EQ(rows.size(), 2u);
    const auto second = CLogXmlReader::CreateDeviceItem(rows[1]);
    EXPECT_EQ(second->Data(Qt::DisplayRole, 1), "");
    EXPECT_EQ(second->Data(Qt::DisplayRole, 2), "Tamper");
    EXPECT_EQ(second->Data(Qt::DisplayRole, 7), "d");
    EXPECT_EQ(second->Data(CorvaGUIToolkit::DeviceLogMainTypeRole, 2), "Alarm");
}

TEST_F(LogXmlReaderTest, ABrokenFileGivesTheRowsClosedBeforeTheBreak)
{
    const QByteArray twoRows =
        "<LogTypes><RemoteLog><Logs><Log><MajorType>A</MajorType></Log>"
        "<Log><MajorType>B</MajorType></Log>";
    const struct
    {
        const char* what;
        QByteArray content;
        const char* logged;
        std::size_t rows;
    } cases[] = {
        {"cut off after two rows", QByteArray(kDeclaration) + twoRows, "not read whole", 2},
        {"a wrong closing tag", twoRows + "</Log></Logs></RemoteLog></LogTypes>", "not read whole", 2},
        {"an element inside a column, the row left out",
         twoRows + "<Log><MajorType><b>x</b></MajorType></Log></Logs></RemoteLog>"
                   "</LogTypes>",
         "not read whole", 2},
        {"a column before the first row",
         "<LogTypes><MajorType>A</MajorType>" + twoRows + "</Logs></RemoteLog></LogTypes>", "outside a row", 0},
        {"a character reference XML does not allow",
         twoRows + "<Log><MajorType>&#1;</MajorType></Log>"
                   "</Logs></RemoteLog></LogTypes>",
         "not read whole", 2},
        {"no XML", "Device Log,,\r\nTime,Type\r\n", "not read whole", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        const Rows rows = ReadDevice(c.content, false);
        ASSERT_EQ(rows.size(), c.rows);
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].texts.value(1), i == 0 ? "A" : "B");
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
    }

    LogCapture log;
    Rows rows(3);
    m_bOutofMax = true;
    EXPECT_FALSE(CLogXmlReader::ReadClientLog(DataDir() + "missing.xml", rows, m_bOutofMax));
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(m_bOutofMax);
    EXPECT_TRUE(log.Contains("No file to read...")) << log.Text();
}

// A device backup of the given number of rows, each numbered in its description.
QByteArray DeviceBackup(std::size_t count)
{
    QByteArray content = QByteArray(kDeclaration) + "<LogTypes><RemoteLog><Logs>";
    for (std::size_t i = 0; i < count; ++i)
        content += "<Log><Description>" + QByteArray::number(qulonglong(i)) + "</Description></Log>";
    return content + "</Logs></RemoteLog></LogTypes>";
}

TEST_F(LogXmlReaderTest, RowsPastTheCapAreLeftOutAndTheCallerIsTold)
{
    constexpr std::size_t kCap = CLogXmlReader::kMaxRows;
    const struct
    {
        const char* what;
        QByteArray content;
        std::size_t rows;
        bool cut;
    } cases[] = {
        {"at the cap", DeviceBackup(kCap), kCap, false},
        {"one row past it", DeviceBackup(kCap + 1), kCap, true},
        {"past it, then broken", DeviceBackup(kCap + 1).chopped(20) + "</Broken>", kCap, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        const Rows rows = ReadDevice(c.content);
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows.back().texts[7], QString::number(c.rows - 1)) << "the first rows, in order";
        EXPECT_EQ(m_bOutofMax, c.cut);
        EXPECT_EQ(log.Contains("only the first 100000"), c.cut) << log.Text();
    }
}

TEST_F(LogXmlReaderTest, AFileLargerThanAnyBackupIsNotRead)
{
    const QString path = Write(DeviceBackup(1));
    QFile file(path);
    // Sparse: the size is all the reader looks at.
    ASSERT_TRUE(file.resize(CLogXmlReader::kMaxFileBytes + 1));
    LogCapture log;
    Rows rows;
    EXPECT_FALSE(CLogXmlReader::ReadDeviceLog(path, rows, m_bOutofMax));
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(log.Contains("past the bound")) << log.Text();
}

TEST_F(LogXmlReaderTest, ARowOfAKindOutOfRangeHasNoKindRole)
{
    LogXmlRow row;
    for (int column = 0; column < 12; ++column)
        row.texts.append(QString());
    for (const LogType::Type kind : {LogType::UnknownLog, LogType::Type(3), LogType::Type(1000)}) {
        row.kind = kind;
        const auto item = CLogXmlReader::CreateClientItem(row);
        EXPECT_FALSE(item->Data(CorvaGUIToolkit::ClientLogKindRole, 3).isValid()) << kind;
    }
}

}  // namespace log_xml_reader_test
}  // namespace corvane::test
