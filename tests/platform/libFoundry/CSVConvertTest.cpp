#include "libFoundry/CSVConvert.h"

#include "support/DataDirTest.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace csv_convert_test {

using Foundry::CSVConvert::CSVExport;
using Foundry::CSVConvert::CSVImport;
using Foundry::CSVConvert::CSVInStream;
using Foundry::CSVConvert::CSVOutStream;
using Lines = std::vector<std::string>;

class CSVConvertTest : public corvane::test::DataDirTest
{
protected:
    std::string FilePath() const { return DataPath("table.csv"); }

    void WriteBytes(const std::string& bytes) const { std::ofstream(FilePath(), std::ios::binary) << bytes; }

    std::string ReadBytes() const
    {
        std::ifstream file(FilePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    Lines Import() const
    {
        CSVInStream stream;
        EXPECT_TRUE(stream.Open(FilePath()));
        Lines lines;
        EXPECT_TRUE(CSVImport(stream, lines));
        return lines;
    }
};

TEST_F(CSVConvertTest, ExportEndsEveryLineWithCrLf)
{
    CSVOutStream stream;
    ASSERT_TRUE(stream.Open(FilePath()));
    ASSERT_TRUE(CSVExport(stream, {"Client Log,,", "a,b,c"}));
    stream.Close();
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_EQ("Client Log,,\r\na,b,c\r\n", ReadBytes());
}

TEST_F(CSVConvertTest, OpenTruncatesAndDestructionFlushes)
{
    WriteBytes("old content that is longer\r\n");
    {
        CSVOutStream stream;
        ASSERT_TRUE(stream.Open(FilePath()));
        ASSERT_TRUE(CSVExport(stream, {"new"}));
    }
    EXPECT_EQ("new\r\n", ReadBytes());
}

TEST_F(CSVConvertTest, ExportedLinesReadBackIdentical)
{
    const Lines lines = {
        "Device Log,,,,",
        "Time,Device,Type,Description,User",
        "2024-01-01 08:00:00,,Login,,admin",
        "\"quoted, with comma\",\"say \"\"hi\"\"\",x",
        "\"two\r\nlines\",after",
        "\"bare\nLF\",\"and\r\n\r\nan empty line inside\"",
        "\"\"",
        "size 5\" monitor,\"ok\"",
        "ends with a carriage return\r",
        "UTF-8 \xE9\x97\xA8\xE7\xA6\x81,\xC3\xBC",
        "\"never closed,so plain text",
        "after the stray quote",
    };
    CSVOutStream out;
    ASSERT_TRUE(out.Open(FilePath()));
    ASSERT_TRUE(CSVExport(out, lines));
    out.Close();

    EXPECT_EQ(lines, Import());
}

TEST_F(CSVConvertTest, ByteOrderMarkIsSkippedOnlyWhenComplete)
{
    const struct
    {
        const char* name;
        std::string bytes;
        Lines expected;
    } cases[] = {
        {"UTF-8 mark",
         "\xEF\xBB\xBF"
         "a,b\r\nc\r\n",
         {"a,b", "c"}},
        {"mark alone", "\xEF\xBB\xBF", {}},
        {"EF then other bytes",
         "\xEF"
         "A,b\r\n",
         {"\xEF"
          "A,b"}},
        {"first two bytes of a mark", "\xEF\xBB", {"\xEF\xBB"}},
        {"no mark", "x\r\n", {"x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(c.bytes);
        EXPECT_EQ(c.expected, Import());
    }
}

TEST_F(CSVConvertTest, ImportStopsAtTheFirstEmptyLine)
{
    const struct
    {
        const char* name;
        std::string bytes;
        Lines expected;
    } cases[] = {
        {"CRLF", "a\r\nb\r\n\r\nc\r\n", {"a", "b"}},
        {"LF", "a\nb\n\nc\n", {"a", "b"}},
        {"empty first line", "\r\na\r\n", {}},
        {"empty line inside quotes", "\"x\r\n\r\ny\",z\r\n\r\nlost\r\n", {"\"x\r\n\r\ny\",z"}},
        {"last line without line end", "a\r\nb", {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(c.bytes);
        EXPECT_EQ(c.expected, Import());
    }
}

// Files written before fields were quoted hold quotes as plain text: a quote
// that opens a field spans lines only when its closing quote ends a field.
TEST_F(CSVConvertTest, QuotesOfUnquotedFilesDoNotJoinLines)
{
    const struct
    {
        const char* name;
        std::string bytes;
        Lines expected;
    } cases[] = {
        {"closing candidate followed by text",
         "\"Door open,1\r\n2,he said \"hi\"\r\n",
         {"\"Door open,1", "2,he said \"hi\""}},
        {"closing candidate in the middle of a field", "\"a,b\r\nc\"d,e\r\n", {"\"a,b", "c\"d,e"}},
        {"quoted field across lines", "\"a\r\nb\",c\r\nd\r\n", {"\"a\r\nb\",c", "d"}},
        {"quoted field at the end of the file", "x,\"a\nb\"", {"x,\"a\nb\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(c.bytes);
        EXPECT_EQ(c.expected, Import());
    }
}

TEST_F(CSVConvertTest, ImportAppendsAndAnEmptyFileAddsNothing)
{
    WriteBytes("");
    CSVInStream stream;
    ASSERT_TRUE(stream.Open(FilePath()));
    Lines lines = {"kept"};
    EXPECT_TRUE(CSVImport(stream, lines));
    EXPECT_EQ(Lines{"kept"}, lines);

    WriteBytes("new\r\n");
    ASSERT_TRUE(stream.Open(FilePath()));
    EXPECT_TRUE(CSVImport(stream, lines));
    EXPECT_EQ((Lines{"kept", "new"}), lines);
}

TEST_F(CSVConvertTest, StreamsThatAreNotOpenFail)
{
    const std::string unwritable = DataPath("missing-folder/table.csv");
    CSVOutStream out;
    EXPECT_FALSE(out.Open(unwritable));
    EXPECT_FALSE(out.IsOpen());
    EXPECT_FALSE(CSVExport(out, {"line"}));
    EXPECT_FALSE(out.Open(DataPath("")));  // the data directory itself

    CSVInStream in;
    EXPECT_FALSE(in.Open(DataPath("missing.csv")));
    EXPECT_FALSE(in.IsOpen());
    Lines lines;
    EXPECT_FALSE(CSVImport(in, lines));
    EXPECT_TRUE(lines.empty());
}

TEST_F(CSVConvertTest, ExportReportsAFullDevice)
{
    CSVOutStream stream;
    if (!stream.Open("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    EXPECT_FALSE(CSVExport(stream, {std::string(100000, 'x')}));
}

}  // namespace csv_convert_test
