#include "ui/Public/PublicWidget/CSVLogController.h"

#include <gtest/gtest.h>

#include <fstream>

#include <QFile>
#include <QTextCodec>

#include "CorvaGUIToolkit/TextConvert.h"
#include "support/DataDirTest.h"
#include "support/LogCapture.h"
#include "ui/Public/PublicWidget/OutsideFile.h"

namespace csv_log_controller_test {

using Corvane::CCSVLogController;
using Rows = QVector<QStringList>;

class CSVLogControllerTest : public corvane::test::DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        CorvaGUIToolkit::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
    }

    void TearDown() override
    {
        CorvaGUIToolkit::InitGuiTextCodec(nullptr);
        DataDirTest::TearDown();
    }

    QString FilePath() const { return DataDir() + "log.csv"; }

    void WriteBytes(const std::string& bytes) const
    {
        std::ofstream(FilePath().toStdString(), std::ios::binary) << bytes;
    }
};

// Files as the client wrote them before fields were quoted must still read.
TEST_F(CSVLogControllerTest, ReadsFilesOfUnquotedFields)
{
    const struct
    {
        const char* what;
        std::string bytes;
        Rows rows;
    } cases[] = {
        {"a log backup",
         "Client Log,,\r\nTime,User,Description\r\n2024-03-01 08:00:00,admin,Login\r\n",
         {{"Client Log", "", ""}, {"Time", "User", "Description"}, {"2024-03-01 08:00:00", "admin", "Login"}}},
        {"two commas in a row", "a,,b\r\n", {{"a", "", "b"}}},
        {"a trailing comma", "a,\r\n", {{"a", ""}}},
        {"no comma", "a\r\n", {{"a"}}},
        {"LF line ends", "a,b\nc\n", {{"a", "b"}, {"c"}}},
        {"no line end at the end", "a\r\nb", {{"a"}, {"b"}}},
        {"a quote inside a field", "size 5\" monitor,ok\r\n", {{"size 5\" monitor", "ok"}}},
        {"a quote that never closes", "\"open,x\r\nnext\r\n", {{"\"open", "x"}, {"next"}}},
        {"reading ends at the first empty line", "a\r\nb\r\n\r\nc\r\n", {{"a"}, {"b"}}},
        {"an empty file", "", {}},
        {"UTF-8 byte-order mark",
         "\xEF\xBB\xBF"
         "Device Log,\r\nx,y\r\n",
         {{"Device Log", ""}, {"x", "y"}}},
        {"EF and other bytes are text",
         "\xEF"
         "A\r\n",
         {{QString::fromUtf8("\xEF"
                             "A")}}},
        {"UTF-8 text", "\xE9\x97\xA8\xE7\xA6\x81,\xC3\xBC\r\n", {{"\u95E8\u7981", "\u00FC"}}},
        {"a zero byte", std::string("a\0b,c\r\n", 7), {{"ab", "c"}}},
        {"a name that starts with U+FEFF",
         "x\r\n\xEF\xBB\xBF"
         "Gate,y\r\n",
         {{"x"}, {QChar(0xFEFF) + QStringLiteral("Gate"), "y"}}},
        {"the file's byte-order mark before such a name",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "Gate\r\n",
         {{QChar(0xFEFF) + QStringLiteral("Gate")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(c.bytes);
        CCSVLogController reader;
        Rows rows;
        EXPECT_TRUE(reader.ParsarImportFile(rows, FilePath()));
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(CSVLogControllerTest, RowsAreAppendedToThoseGiven)
{
    WriteBytes("new,row\r\n");
    CCSVLogController reader;
    Rows rows{{"kept"}};
    EXPECT_TRUE(reader.ParsarImportFile(rows, FilePath()));
    EXPECT_EQ(rows, (Rows{{"kept"}, {"new", "row"}}));
}

TEST_F(CSVLogControllerTest, FailuresKeepTheRowsAndSayWhatTheUserMustDo)
{
    CCSVLogController reader;
    Rows rows{{"kept"}};
    EXPECT_FALSE(reader.ParsarImportFile(rows, DataDir() + "missing.csv"));
    EXPECT_EQ(reader.GetErrorText(), "") << "a file that does not open has no message";

    EXPECT_FALSE(reader.ParsarImportFile(rows, ""));
    EXPECT_EQ(reader.GetErrorText(), "Please select the import file.");

    EXPECT_FALSE(reader.ParsarImportFile(rows, DataDir() + "missing.csv"));
    EXPECT_EQ(reader.GetErrorText(), "Please select the import file.") << "the earlier message stays";
    EXPECT_EQ(rows, Rows{{"kept"}});
}

// The whole file is read into memory: one past the bound is refused unread,
// with a word for the operator.
TEST_F(CSVLogControllerTest, AFileUpToTheBoundIsReadAndALargerOneRefused)
{
    constexpr qint64 kBound = Corvane::OutsideFile::kMaxBytes;
    const struct
    {
        const char* what;
        qint64 size;  // the rows, an empty line, then zeros up to this
        bool read;
    } cases[] = {
        {"a file of its rows", 0, true},
        {"a file at the bound", kBound, true},
        {"a file a byte past the bound", kBound + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes("a,b\r\nc\r\n\r\n");
        if (c.size > 0) {
            ASSERT_TRUE(QFile::resize(FilePath(), c.size));
        }
        CCSVLogController reader;
        Rows rows;
        corvane::test::LogCapture log;
        EXPECT_EQ(reader.ParsarImportFile(rows, FilePath()), c.read);
        EXPECT_EQ(rows, c.read ? (Rows{{"a", "b"}, {"c"}}) : Rows());
        EXPECT_EQ(reader.GetErrorText(), c.read ? "" : "The file is larger than 64 MB and cannot be read.");
        EXPECT_EQ(log.Contains("is larger than 67108864 bytes; not read."), !c.read) << log.Text();
    }
}

}  // namespace csv_log_controller_test
