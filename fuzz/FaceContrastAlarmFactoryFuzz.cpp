// A face comparison report (command 0x2902): the input's first 536 bytes are
// the record, the rest the bytes its pointers lead to. Each pointer that is
// not null is pointed at the next bytes of the rest, as many as its length
// field claims (zeros where the rest runs out) when that is within the
// factory's bound for the piece; past the bound it leads to one byte only, so
// that reading as far as the claim runs off the block. A shorter input is
// handed over as it is.

#include <algorithm>
#include <cstring>
#include <string>

#include "AlarmFuzzSupport.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/FaceContrastAlarmFactory.h"

namespace {

using Factory = corvane::CFaceContrastAlarmFactory;

// The bytes behind the record, handed out in turn.
class CReportBlocks
{
public:
    CReportBlocks(const uint8_t* data, size_t size) : m_rest(reinterpret_cast<const char*>(data), size) {}

    void Point(std::uint8_t*& pointer, std::uint32_t length, std::uint32_t bound)
    {
        if (pointer == nullptr)
            return;
        std::string& block = m_blocks[m_used++];
        if (length > bound) {
            block.assign(1, '\0');
        } else {
            block = m_rest.substr(std::min(m_offset, m_rest.size()), length);
            m_offset += block.size();
            block.resize(length);
        }
        pointer = block.empty() ? nullptr : reinterpret_cast<std::uint8_t*>(block.data());
    }

private:
    const std::string m_rest;
    std::size_t m_offset = 0;
    std::string m_blocks[5];
    std::size_t m_used = 0;
};

// A piece the factory does not read in this transfer form: any bound would do.
std::uint32_t PictureBound(const NVX_VCA_FACESNAP_MATCH_ALARM& report)
{
    return report.byPicTransType == NVX_FACE_MATCH_PIC_URL ? Factory::kMaxPictureUrlLength : Factory::kMaxPictureBytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Factory factory;
    static const bool uploading = [] {
        Foundry::CSingleton<corvane::CAlarmImageUploader>::Instance()->InitAlarmImageUploader();
        return true;
    }();
    static_cast<void>(uploading);
    if (size < sizeof(NVX_VCA_FACESNAP_MATCH_ALARM)) {
        corvane_fuzz::FeedAlarmFactory(factory, 0x2902, data, size);
        return 0;
    }
    NVX_VCA_FACESNAP_MATCH_ALARM report;
    std::memcpy(&report, data, sizeof report);
    CReportBlocks blocks(data + sizeof report, size - sizeof report);
    blocks.Point(report.pSnapPic, report.dwSnapPicLen, Factory::kMaxPictureBytes);
    blocks.Point(report.pLibraryPic, report.dwLibraryPicLen, PictureBound(report));
    blocks.Point(report.pScenePic, report.dwScenePicLen, PictureBound(report));
    blocks.Point(report.pExtendInfo, report.dwExtendInfoLen, Factory::kMaxDocumentBytes);
    blocks.Point(report.pLibraryXml, report.dwLibraryXmlLen, Factory::kMaxDocumentBytes);
    corvane_fuzz::FeedAlarmFactory(factory, 0x2902, reinterpret_cast<const uint8_t*>(&report), sizeof report);
    return 0;
}
