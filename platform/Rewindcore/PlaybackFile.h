#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "Rewindcore/RecordTypes.h"

// Record files and tags as the playback library reports them. A search owns
// the files it found; whoever keeps one longer takes a Clone.
namespace Rewindcore {

class CPlaybackFile
{
public:
    // Times are device time in seconds; the file holds [begin, end).
    CPlaybackFile(PlaybackFileKind::Type kind, std::string name, std::time_t begin, std::time_t end,
                  std::uint64_t sizeBytes);
    virtual ~CPlaybackFile() = default;

    PlaybackFileKind::Type GetFileKind() const { return m_eKind; }
    const std::string& GetFileName() const { return m_strName; }
    std::time_t GetFileBegTime() const { return m_tmBegin; }
    std::time_t GetFileEndTime() const { return m_tmEnd; }
    std::uint64_t GetFileSize() const { return m_uSize; }

    virtual std::unique_ptr<CPlaybackFile> Clone() const;

protected:
    CPlaybackFile(const CPlaybackFile&) = default;
    CPlaybackFile& operator=(const CPlaybackFile&) = delete;

private:
    PlaybackFileKind::Type m_eKind;
    std::string m_strName;
    std::time_t m_tmBegin;
    std::time_t m_tmEnd;
    std::uint64_t m_uSize;
};

// A continuous recording of a recorder, network storage or network recorder.
// With the card flag its record type is an ATMRecordFileType, otherwise a
// RecordFileType.
class CContinuousFile : public CPlaybackFile
{
public:
    CContinuousFile(PlaybackFileKind::Type kind, std::string name, std::time_t begin, std::time_t end,
                    std::uint64_t sizeBytes, int recordType, bool card);

    int GetRecordType() const { return m_iRecordType; }
    bool IsCardFile() const { return m_bCard; }

private:
    int m_iRecordType;
    bool m_bCard;
};

class CDVRContinuousFile : public CContinuousFile
{
public:
    CDVRContinuousFile(std::string name, std::time_t begin, std::time_t end, std::uint64_t sizeBytes, int recordType,
                       bool card);
    std::unique_ptr<CPlaybackFile> Clone() const override;
};

class CNASContinuousFile : public CContinuousFile
{
public:
    CNASContinuousFile(std::string name, std::time_t begin, std::time_t end, std::uint64_t sizeBytes, int recordType,
                       bool card);
    std::unique_ptr<CPlaybackFile> Clone() const override;
};

class CNVRContinuousFile : public CContinuousFile
{
public:
    CNVRContinuousFile(std::string name, std::time_t begin, std::time_t end, std::uint64_t sizeBytes, int recordType,
                       bool card);
    std::unique_ptr<CPlaybackFile> Clone() const override;
};

// A recording kept by the cloud service; its record type is a RecordFileType.
class CSkyletFile : public CPlaybackFile
{
public:
    CSkyletFile(std::string name, std::time_t begin, std::time_t end, std::uint64_t sizeBytes, int recordType);

    int GetRecordType() const { return m_iRecordType; }
    std::unique_ptr<CPlaybackFile> Clone() const override;

private:
    int m_iRecordType;
};

// A tag: its name is the file name, its moment both begin and end.
class CLabelFile : public CPlaybackFile
{
public:
    CLabelFile(int labelID, std::string name, std::time_t time);

    int GetLabelID() const { return m_iLabelID; }
    std::unique_ptr<CPlaybackFile> Clone() const override;

private:
    int m_iLabelID;
};

// The record file of a kind that the site describes; kinds 2, 3 and 7 carry no
// record type, and a kind this library does not know (a tag's among them)
// gives a recorder's continuous file.
std::unique_ptr<CPlaybackFile> MakeRecordFile(int kind, std::string name, std::time_t begin, std::time_t end,
                                              std::uint64_t sizeBytes, int recordType, bool card);

// The record type a file carries, -1 for a kind without one.
int RecordTypeOf(const CPlaybackFile& file);

}  // namespace Rewindcore
