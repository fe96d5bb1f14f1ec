#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <QImage>

#include "logical/PublicInterface/AlarmType.h"
#include "ui/LocalLog/LogSearchWorker.h"

namespace Corvane {

// Searches the local alarm log for the face alarms of one type in a time
// range, of a set of users and narrowed by three optional texts, on its own
// thread. Each alarm becomes a row of the alarm-log tool with a 90 x 90
// thumbnail of its first picture, fetched from the storage server that holds
// it. Records come in pages in (time, ID) order, so no alarm sharing a second
// with a page's last is lost; at most kMaxRows rows are kept, and the end
// says whether more matched.
class CFcLogSearchThread : public CLogSearchWorker
{
    Q_OBJECT

public:
    static constexpr unsigned kPageSize = 2000;
    static constexpr unsigned kMaxRows = 100000;

    CFcLogSearchThread();
    ~CFcLogSearchThread() override;

    // Both times included; an empty text narrows nothing. Read once when a
    // search starts.
    void SetLogInfo(long begin, long end, std::vector<unsigned int>& users, corvane::Alarm::AlarmType type,
                    const std::string& deviceGUID, std::string deviceName, std::string detail);
    // Smaller pages and limit, for tests that need not store a hundred
    // thousand alarms to reach it.
    void SetLimits(unsigned pageSize, unsigned maxRows);

    // The picture at url on the storage server with that GUID, decoded; a
    // null image when the server is unknown or not logged in, the download
    // fails or the bytes are no picture. Worker thread: an image, never a pixmap.
    static QImage DownLoadPic(const std::string& storageServerGUID, const std::string& url);

protected:
    void run() override;

private:
    struct Query
    {
        std::int64_t begin = 0;
        std::int64_t end = 0;
        std::vector<unsigned int> users;
        corvane::Alarm::AlarmType type = corvane::Alarm::AlarmType(100103);
        std::string deviceGUID;
        std::string deviceName;
        std::string detail;
        unsigned pageSize = kPageSize;
        unsigned maxRows = kMaxRows;
    };

    std::mutex m_queryMutex;
    Query m_query;
};

}  // namespace Corvane
