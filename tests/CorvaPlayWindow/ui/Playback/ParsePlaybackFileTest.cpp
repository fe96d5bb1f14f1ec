#include "CorvaPlayWindow/ui/Playback/ParsePlaybackFile.h"

#include <gtest/gtest.h>

#include <memory>

#include "Rewindcore/PlaybackFile.h"

namespace parse_playback_file_test {

using CorvaPlayWindow::CParsePlaybackFile;
using Segment = CorvaGUIToolkit::struTimeSliderData::TimeSegmentParam;

constexpr QRgb kNone = 0;

struct FileCase
{
    const char* what;
    int kind;
    int recordType;
    bool card;
    QRgb colour;  // kNone: the caller's empty brush stays
    int type;
    const char* name;
    int code;
};

class ParsePlaybackFileTest : public ::testing::TestWithParam<FileCase>
{
};

TEST_P(ParsePlaybackFileTest, AFileGetsItsColourTypeNameAndCode)
{
    const FileCase& c = GetParam();
    const std::unique_ptr<Rewindcore::CPlaybackFile> file =
        Rewindcore::MakeRecordFile(c.kind, "f", 100, 200, 1, c.recordType, c.card);
    Segment segment;
    CParsePlaybackFile::ParseFiles(file.get(), segment);
    if (c.colour == kNone)
        EXPECT_EQ(segment.brush.style(), Qt::NoBrush);
    else
        EXPECT_EQ(segment.brush.color(), QColor(c.colour));
    EXPECT_EQ(segment.type, c.type);
    EXPECT_EQ(CParsePlaybackFile::ParseFiles(file.get()), QString::fromUtf8(c.name));
    EXPECT_EQ(CParsePlaybackFile::ParseRecordFileType(file.get()), c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ParsePlaybackFileTest,
    ::testing::Values(
        FileCase{"a scheduled recording", 1, 0, false, qRgb(99, 125, 236), 0, "Schedule", 1},
        FileCase{"a command recording", 5, 5, false, qRgb(21, 184, 155), 5, "Command", 6},
        FileCase{"a manual recording", 1, 6, false, qRgb(247, 199, 5), 6, "Manual Record", 8},
        FileCase{"alarm or motion, the bar is part of the name", 1, 3, false, qRgb(248, 71, 126), 3, "Alarm | Motion",
                 3},
        FileCase{"a further intelligent detection", 5, 42, false, qRgb(248, 71, 126), 42, "Intelligent Detection",
                 19},
        FileCase{"record type 255: a name, no colour, no code", 1, 255, false, kNone, 255, "All", -1},
        FileCase{"a type without a name", 1, 7, false, kNone, 7, "", -1},
        FileCase{"a card recorder's motion", 1, 1, true, qRgb(243, 186, 112), 1, "Motion Detection", 2},
        FileCase{"a card cash-out alarm", 5, 3, true, qRgb(197, 113, 45), 3, "CashOut Alarm", 15},
        FileCase{"card type 14 keeps the empty brush", 1, 14, true, kNone, 14, "", -1},
        FileCase{"a network storage's card file is named by the plain table", 4, 3, true, qRgb(197, 113, 45), 3,
                 "Alarm | Motion", 15},
        FileCase{"a cloud file", 8, 6, false, qRgb(247, 199, 5), 6, "Manual Record", 8},
        FileCase{"an event file", 2, -1, false, qRgb(197, 113, 45), 2, "", 20},
        FileCase{"a picture file", 3, -1, false, qRgb(255, 239, 11), 3, "", 22},
        FileCase{"a VCA file", 7, -1, false, qRgb(255, 0, 0), 7, "", 21}));

TEST(ParsePlaybackFileCodesTest, BothTablesShareOneScaleOfCodes)
{
    struct Case
    {
        int type;
        int code;
        int cardCode;
    };
    const Case cases[] = {{0, 1, 1}, {2, 4, 14}, {4, 5, 16}, {8, -1, 18}, {13, 7, 7},
                          {14, -1, -1}, {16, 19, 19}, {22, 26, -1}, {25, 25, -1}, {255, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(CParsePlaybackFile::GetType(Rewindcore::RecordFileType::Type(c.type)), c.code);
        EXPECT_EQ(CParsePlaybackFile::GetType(Rewindcore::ATMRecordFileType::Type(c.type)), c.cardCode);
    }
    EXPECT_EQ(CParsePlaybackFile::GetRecordFlieNameWithCard(7), "Vibration Alarm");
    EXPECT_EQ(CParsePlaybackFile::GetRecordFileName(23), "Move Back Record");
}

}  // namespace parse_playback_file_test
