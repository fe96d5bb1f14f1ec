#pragma once

#include <QString>

#include "CorvaGUIToolkit/MultiTimeSlider.h"
#include "Rewindcore/RecordTypes.h"

namespace Rewindcore {
class CPlaybackFile;
}

namespace CorvaPlayWindow {

// What the client makes of a record file's record type: the colour of its
// segment on a time slider, its display name and the client's code for it
// (one scale for the plain and the card record types).
class CParsePlaybackFile
{
public:
    CParsePlaybackFile() = delete;

    // Fills the segment's brush and type; the caller sets its times.
    static void ParseFiles(Rewindcore::CPlaybackFile* file, CorvaGUIToolkit::struTimeSliderData::TimeSegmentParam& segment);
    // The file's record-type name; empty for a kind without one.
    static QString ParseFiles(Rewindcore::CPlaybackFile* file);
    // The client's code of the file's record type; -1 when it has none.
    static int ParseRecordFileType(Rewindcore::CPlaybackFile* file);
    static int GetType(Rewindcore::RecordFileType::Type type);
    static int GetType(Rewindcore::ATMRecordFileType::Type type);
    static QString GetRecordFileName(int type);
    static QString GetRecordFlieNameWithCard(int type);
    // Set the brush for a record type or a card record type; a type without
    // a colour leaves it as it was.
    static void ParseFile(int type, CorvaGUIToolkit::struTimeSliderData::TimeSegmentParam& segment);
    static void ParseATMFile(int type, CorvaGUIToolkit::struTimeSliderData::TimeSegmentParam& segment);
};

}  // namespace CorvaPlayWindow
