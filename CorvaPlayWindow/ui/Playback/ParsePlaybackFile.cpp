// The record types' colours, names and codes, as tables.
#include "CorvaPlayWindow/ui/Playback/ParsePlaybackFile.h"

#include <algorithm>
#include <iterator>

#include <QCoreApplication>

#include "Rewindcore/PlaybackFile.h"

namespace CorvaPlayWindow {

namespace {

using Segment = CorvaGUIToolkit::struTimeSliderData::TimeSegmentParam;
using Kind = Rewindcore::PlaybackFileKind::Type;

constexpr QRgb kBlue = qRgb(99, 125, 236);
constexpr QRgb kGreen = qRgb(21, 184, 155);
constexpr QRgb kYellow = qRgb(247, 199, 5);
constexpr QRgb kRed = qRgb(248, 71, 126);
constexpr QRgb kOrange = qRgb(243, 186, 112);
constexpr QRgb kBrown = qRgb(197, 113, 45);

// One record type: its colour (0: none), name and client code.
struct TypeEntry
{
    int first;
    int last;
    QRgb colour;
    const char* name;
    int code;
};

const char* const kIntelligentDetection = QT_TRANSLATE_NOOP("CParsePlaybackFile", "Intelligent Detection");

// The types both record kinds name, colour and code alike.
const TypeEntry kSharedRecordTypes[] = {
    {0, 0, kBlue, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Schedule"), 1},
    {5, 5, kGreen, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Command"), 6},
    {6, 6, kYellow, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Manual Record"), 8},
    {9, 9, kRed, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Intelligent Record"), 9},
    {10, 10, kRed, QT_TRANSLATE_NOOP("CParsePlaybackFile", "PIR Alarm"), 10},
    {11, 11, kRed, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Wireless Alarm"), 11},
    {12, 12, kRed, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Help Alarm"), 12},
    {13, 13, kRed, QT_TRANSLATE_NOOP("CParsePlaybackFile", "All Event"), 7},
    {15, 20, kRed, kIntelligentDetection, 19},
    {255, 255, 0, QT_TRANSLATE_NOOP("CParsePlaybackFile", "All"), -1},
};

// The plain recordings' own types, beside the shared ones.
const TypeEntry kRecordTypes[] = {
    {1, 1, kRed, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Motion Detection"), 2},
    {2, 2, kRed, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Alarm"), 4},
    {3, 3, kRed, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Alarm | Motion"), 3},
    {4, 4, kRed, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Alarm & Motion"), 5},
    {22, 22, kRed, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Synchronize Record"), 26},
    {23, 23, kRed, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Move Back Record"), 27},
    {25, 25, kRed, QT_TRANSLATE_NOOP("CParsePlaybackFile", "POS"), 25},
    {34, 34, kRed, kIntelligentDetection, 19},
    {36, 38, kRed, kIntelligentDetection, 19},
    {42, 42, kRed, kIntelligentDetection, 19},
    {52, 52, kRed, kIntelligentDetection, 19},
};

// The card recordings' own types, beside the shared ones.
const TypeEntry kCardRecordTypes[] = {
    {1, 1, kOrange, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Motion Detection"), 2},
    {2, 2, kBrown, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Approach Alarm"), 14},
    {3, 3, kBrown, QT_TRANSLATE_NOOP("CParsePlaybackFile", "CashOut Alarm"), 15},
    {4, 4, kBrown, QT_TRANSLATE_NOOP("CParsePlaybackFile", "CashIn Alarm"), 16},
    {7, 7, kBrown, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Vibration Alarm"), 17},
    {8, 8, kBrown, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Environment Alarm"), 18},
};

template <std::size_t N>
const TypeEntry* FindInRecordTypes(const TypeEntry (&table)[N], int type)
{
    const auto found = std::find_if(std::begin(table), std::end(table), [type](const TypeEntry& entry) {
        return entry.first <= type && type <= entry.last;
    });
    return found == std::end(table) ? nullptr : found;
}

// A record kind's own types first, then the shared ones.
template <std::size_t N>
const TypeEntry* Find(const TypeEntry (&table)[N], int type)
{
    const TypeEntry* own = FindInRecordTypes(table, type);
    return own ? own : FindInRecordTypes(kSharedRecordTypes, type);
}

template <std::size_t N>
void Colour(const TypeEntry (&table)[N], int type, Segment& segment)
{
    const TypeEntry* entry = Find(table, type);
    if (entry && entry->colour != 0)
        segment.brush = QBrush(QColor(entry->colour));
}

template <std::size_t N>
QString Name(const TypeEntry (&table)[N], int type)
{
    const TypeEntry* entry = Find(table, type);
    return entry ? QCoreApplication::translate("CParsePlaybackFile", entry->name) : QString();
}

template <std::size_t N>
int Code(const TypeEntry (&table)[N], int type)
{
    const TypeEntry* entry = Find(table, type);
    return entry ? entry->code : -1;
}

// A continuous file of kinds 1, 4 or 5 whose class matches its kind.
const Rewindcore::CContinuousFile* ContinuousOf(Rewindcore::CPlaybackFile* file)
{
    const Kind kind = file->GetFileKind();
    const bool continuous = kind == Kind::DVRContinuous || kind == Kind::NASContinuous || kind == Kind::NVRContinuous;
    return continuous ? dynamic_cast<const Rewindcore::CContinuousFile*>(file) : nullptr;
}

const Rewindcore::CSkyletFile* CloudOf(Rewindcore::CPlaybackFile* file)
{
    return file->GetFileKind() == Kind::Skylet ? dynamic_cast<const Rewindcore::CSkyletFile*>(file) : nullptr;
}

}  // namespace

void CParsePlaybackFile::ParseFiles(Rewindcore::CPlaybackFile* file, Segment& segment)
{
    if (!file)
        return;
    segment.type = file->GetFileKind();
    if (const Rewindcore::CContinuousFile* continuous = ContinuousOf(file)) {
        if (continuous->IsCardFile())
            ParseATMFile(continuous->GetRecordType(), segment);
        else
            ParseFile(continuous->GetRecordType(), segment);
        segment.type = continuous->GetRecordType();
    } else if (const Rewindcore::CSkyletFile* cloud = CloudOf(file)) {
        ParseFile(cloud->GetRecordType(), segment);
        segment.type = cloud->GetRecordType();
    } else if (file->GetFileKind() == Kind::Event) {
        segment.brush = QBrush(QColor(kBrown));
    } else if (file->GetFileKind() == Kind::Picture) {
        segment.brush = QBrush(QColor(255, 239, 11));
    } else if (file->GetFileKind() == Kind::Label || file->GetFileKind() == Kind::VCA) {
        segment.brush = QBrush(Qt::red);
    }
}

QString CParsePlaybackFile::ParseFiles(Rewindcore::CPlaybackFile* file)
{
    if (!file)
        return QString();
    if (const Rewindcore::CContinuousFile* continuous = ContinuousOf(file)) {
        // A network storage's card flag is not consulted for the name.
        const bool card = continuous->IsCardFile() && file->GetFileKind() != Kind::NASContinuous;
        return card ? GetRecordFlieNameWithCard(continuous->GetRecordType())
                    : GetRecordFileName(continuous->GetRecordType());
    }
    const Rewindcore::CSkyletFile* cloud = CloudOf(file);
    return cloud ? GetRecordFileName(cloud->GetRecordType()) : QString();
}

int CParsePlaybackFile::ParseRecordFileType(Rewindcore::CPlaybackFile* file)
{
    if (!file)
        return -1;
    if (const Rewindcore::CContinuousFile* continuous = ContinuousOf(file)) {
        return continuous->IsCardFile() ? Code(kCardRecordTypes, continuous->GetRecordType())
                                        : Code(kRecordTypes, continuous->GetRecordType());
    }
    if (const Rewindcore::CSkyletFile* cloud = CloudOf(file))
        return Code(kRecordTypes, cloud->GetRecordType());
    switch (file->GetFileKind()) {
        case Kind::Event:
            return 20;
        case Kind::Picture:
            return 22;
        case Kind::Label:
        case Kind::VCA:
            return 21;
        default:
            return -1;
    }
}

int CParsePlaybackFile::GetType(Rewindcore::RecordFileType::Type type)
{
    return Code(kRecordTypes, type);
}

int CParsePlaybackFile::GetType(Rewindcore::ATMRecordFileType::Type type)
{
    return Code(kCardRecordTypes, type);
}

QString CParsePlaybackFile::GetRecordFileName(int type)
{
    return Name(kRecordTypes, type);
}

QString CParsePlaybackFile::GetRecordFlieNameWithCard(int type)
{
    return Name(kCardRecordTypes, type);
}

void CParsePlaybackFile::ParseFile(int type, Segment& segment)
{
    Colour(kRecordTypes, type, segment);
}

void CParsePlaybackFile::ParseATMFile(int type, Segment& segment)
{
    Colour(kCardRecordTypes, type, segment);
}

}  // namespace CorvaPlayWindow
