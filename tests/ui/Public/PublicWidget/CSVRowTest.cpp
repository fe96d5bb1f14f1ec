#include "ui/Public/PublicWidget/CSVRow.h"

#include <gtest/gtest.h>

namespace csv_row_test {

using Corvane::CCSVRow;

struct RowCase
{
    const char* what;
    QStringList fields;
    QString line;
};

// How rows are written, and that each comes back as it went.
TEST(CSVRowTest, JoinQuotesOnlyWhatNeedsItAndSplitUndoesIt)
{
    const RowCase cases[] = {
        {"plain fields", {"2024-01-01 08:00:00", "Camera 12", "Motion"}, "2024-01-01 08:00:00,Camera 12,Motion"},
        {"empty fields stay unquoted", {"a", "", "b", ""}, "a,,b,"},
        {"a comma", {"Lobby, east", "x"}, "\"Lobby, east\",x"},
        {"quotes are doubled", {"say \"hi\"", "5\" monitor"}, "\"say \"\"hi\"\"\",\"5\"\" monitor\""},
        {"a lone quote", {"\""}, "\"\"\"\""},
        {"CRLF inside", {"two\r\nlines", "after"}, "\"two\r\nlines\",after"},
        {"LF inside", {"a\nb"}, "\"a\nb\""},
        {"CR at the end", {"x\r", "y"}, "\"x\r\",y"},
        {"an empty line inside", {"top\r\n\r\nbottom"}, "\"top\r\n\r\nbottom\""},
        {"the only field is empty", {""}, "\"\""},
        {"a quoted-looking text", {"\"hi\""}, "\"\"\"hi\"\"\""},
        {"spaces are kept", {" padded ", "  "}, " padded ,  "},
        {"an apostrophe and formula signs stay", {"'=1+1", "=SUM(A1)"}, "'=1+1,=SUM(A1)"},
        {"non-Latin text", {"\u95E8\u7981", "\u00FC,\u00E9"}, "\u95E8\u7981,\"\u00FC,\u00E9\""},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CCSVRow::Join(c.fields), c.line);
        EXPECT_EQ(CCSVRow::Split(CCSVRow::Join(c.fields)), c.fields);
    }
}

TEST(CSVRowTest, ARowOfNoFieldReadsAsOneEmptyField)
{
    EXPECT_EQ(CCSVRow::Join({}), "\"\"");
    EXPECT_EQ(CCSVRow::Split(CCSVRow::Join({})), QStringList{""});
}

// Lines as files written before fields were quoted hold them, and lines of
// other writers that are not quite RFC 4180.
TEST(CSVRowTest, SplitReadsPlainAndMalformedFieldsAsText)
{
    const RowCase cases[] = {
        {"two commas in a row", {"a", "", "b"}, "a,,b"},
        {"a trailing comma", {"a", ""}, "a,"},
        {"no comma", {"a"}, "a"},
        {"a leading comma", {"", "a"}, ",a"},
        {"only commas", {"", "", ""}, ",,"},
        {"a quote inside a plain field", {"size 5\" monitor", "ok"}, "size 5\" monitor,ok"},
        {"a quoted field with text after its quote", {"\"ab\"c", "d"}, "\"ab\"c,d"},
        {"a quote that never closes", {"\"never closed", "x"}, "\"never closed,x"},
        {"quoted and plain mixed", {"a,b", "c", "", "d\"e"}, "\"a,b\",c,,d\"e"},
        {"an empty quoted field among others", {"", "x", ""}, "\"\",x,\"\""},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CCSVRow::Split(c.line), c.fields);
    }
}

}  // namespace csv_row_test
