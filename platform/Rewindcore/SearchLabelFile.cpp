#include "Rewindcore/SearchLabelFile.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "Rewindcore/LibraryCall.h"
#include "Rewindcore/Rewindcore.h"
#include "Rewindcore/SearchCore.h"
#include "Rewindcore/StreamHandles.h"
#include "SimulatedSite/Site.h"

namespace Rewindcore {

namespace {

struct Span
{
    std::time_t begin;
    std::time_t end;
};

bool ComesBefore(const CLabelFile& left, const CLabelFile& right)
{
    return std::make_pair(left.GetFileBegTime(), left.GetLabelID()) <
           std::make_pair(right.GetFileBegTime(), right.GetLabelID());
}

CSearchCore::Files FindLabels(const CameraSource& source, const std::vector<Span>& spans, const std::string& text)
{
    std::map<std::pair<std::time_t, int>, simsite::TagInfo> found;  // ordered by time, then ID
    for (const Span& span : spans) {
        for (simsite::TagInfo& tag :
             simsite::CSite::Instance()->Media().FindTags(source.strChannelGUID, span.begin, span.end)) {
            if (tag.name.find(text) != std::string::npos)
                found.emplace(std::make_pair(tag.time, tag.id), std::move(tag));
        }
    }
    CSearchCore::Files files;
    for (const auto& entry : found)
        files.push_back(std::make_unique<CLabelFile>(entry.second.id, entry.second.name, entry.second.time));
    return files;
}

// The tag at index of the results, or null.
const CLabelFile* LabelAt(const CSearchCore::Files& files, unsigned int index)
{
    return index < files.size() ? dynamic_cast<const CLabelFile*>(files[index].get()) : nullptr;
}

}  // namespace

bool CSearchLabelFile::SearchLabelFiles(const corvane::ICamera* camera, std::vector<CPlaybackFile*> files,
                                        const std::string& text)
{
    std::vector<Span> spans;
    for (const CPlaybackFile* file : files) {
        if (file != nullptr)
            spans.push_back({file->GetFileBegTime(), file->GetFileEndTime()});
    }
    if (camera == nullptr || spans.empty())
        return FailCommand(kErrorBadArgument);
    const CameraSource source = SourceOf(*camera, false);
    if (!BeginCommand("SearchLabelFiles", {source.strChannelGUID, std::to_string(spans.size()), text}))
        return false;
    return m_pCore->Start(source,
                          [spans, text](const CameraSource& searched) { return FindLabels(searched, spans, text); });
}

unsigned int CSearchLabelFile::InsertLabelFile(std::time_t time, int streamHandle, std::string name)
{
    if (!BeginCommand("InsertLabelFile", {std::to_string(time), std::to_string(streamHandle), name}))
        return kNoLabel;
    const std::optional<CameraSource> source = m_pCore->LastSource();
    const std::optional<std::string> channel = ChannelOfStream(streamHandle);
    if (!source) {
        FailCommand(kErrorNotEnabled);
        return kNoLabel;
    }
    if (!channel || *channel != source->strChannelGUID) {
        FailCommand(kErrorUnknownStream);
        return kNoLabel;
    }
    unsigned int index = kNoLabel;
    m_pCore->EditFiles([&](CSearchCore::Files& files) {
        const int id = simsite::CSite::Instance()->Media().AddTag(*channel, time, name);
        if (id < 0)
            return FailCommand(kErrorBadArgument);
        auto label = std::make_unique<CLabelFile>(id, std::move(name), time);
        const auto at = std::upper_bound(files.begin(), files.end(), label, [](const auto& added, const auto& file) {
            const auto* existing = dynamic_cast<const CLabelFile*>(file.get());
            return existing == nullptr || ComesBefore(static_cast<const CLabelFile&>(*added), *existing);
        });
        index = static_cast<unsigned int>(files.insert(at, std::move(label)) - files.begin());
        return true;
    });
    return index;
}

bool CSearchLabelFile::ModifyLabelFile(unsigned int index, const std::string& name)
{
    if (!BeginCommand("ModifyLabelFile", {std::to_string(index), name}))
        return false;
    const std::optional<CameraSource> source = m_pCore->LastSource();
    return m_pCore->EditFiles([&](CSearchCore::Files& files) {
        const CLabelFile* label = LabelAt(files, index);
        if (!source || label == nullptr ||
            !simsite::CSite::Instance()->Media().RenameTag(source->strChannelGUID, label->GetLabelID(), name))
            return FailCommand(kErrorUnknownTag);
        files[index] = std::make_unique<CLabelFile>(label->GetLabelID(), name, label->GetFileBegTime());
        return true;
    });
}

bool CSearchLabelFile::DeleteLabelFiles(unsigned int index)
{
    if (!BeginCommand("DeleteLabelFiles", {std::to_string(index)}))
        return false;
    const std::optional<CameraSource> source = m_pCore->LastSource();
    return m_pCore->EditFiles([&](CSearchCore::Files& files) {
        const CLabelFile* label = LabelAt(files, index);
        if (!source || label == nullptr ||
            !simsite::CSite::Instance()->Media().RemoveTag(source->strChannelGUID, label->GetLabelID()))
            return FailCommand(kErrorUnknownTag);
        files.erase(files.begin() + index);
        return true;
    });
}

}  // namespace Rewindcore
