// Pages of alarms come in (time, ID) order and each record becomes its row
// before the next is read, so a page is all the search holds besides its
// rows; a stop takes effect before the next record.
#include "ui/LocalLog/ClientLog/FcLogSearchThread.h"

#include <new>
#include <unordered_map>

#include <QDateTime>
#include <QHash>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "libFoundry/Log.h"
#include "libFoundry/OutsidePicture.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/Loggers.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalLog.h"
#include "ui/LocalLog/AlarmTypeText.h"
#include "ui/LocalLog/ClientLog/StoragePicture.h"
#include "ui/LocalLog/FcLogRoles.h"

namespace Corvane {

namespace {

using CorvaGUIToolkit::CTreeViewItem;
using corvane::loggers::kLogPicture;
using corvane::loggers::kLogSearch;

const QString kAlarmTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// Builds the rows of one search; the storage servers' logins and the type
// texts are looked up once per search.
class CFcRowBuilder
{
public:
    CTreeViewItem* Build(const corvane::AlarmLogStruct& record)
    {
        const QString deviceName = CorvaGUIToolkit::ConvertToUnicode(record.DeviceName);
        const QString detail = CorvaGUIToolkit::ConvertToUnicode(record.DetailInfo);
        const QString urlText = CorvaGUIToolkit::ConvertToUnicode(record.PictureUrl);
        const QStringList urls = urlText.split(QStringLiteral("##"), Qt::KeepEmptyParts);
        const QString time = QDateTime::fromSecsSinceEpoch(record.OccurTime).toString(kAlarmTimeFormat);
        const QString type = TypeText(record.LogType);
        const uint cameraID = static_cast<uint>(record.ElementID);

        auto* item = new CTreeViewItem;
        // The last column first: the item then sizes its columns once.
        item->SetData(detail, Qt::DisplayRole, FcLog::DetailColumn);
        item->SetData(0, Qt::CheckStateRole, FcLog::CheckColumn);
        item->SetData(cameraID, CorvaGUIToolkit::CameraIDRole, FcLog::PictureColumn);
        item->SetData(deviceName, FcLog::DeviceNameRole, FcLog::PictureColumn);
        item->SetData(time, FcLog::AlarmTimeRole, FcLog::PictureColumn);
        item->SetData(detail, FcLog::DetailRole, FcLog::PictureColumn);
        item->SetData(type, FcLog::AlarmTypeRole, FcLog::PictureColumn);
        item->SetData(urlText, CorvaGUIToolkit::PictureUrlRole, FcLog::PictureColumn);
        const QString guid = QString::fromUtf8(record.StorageServerGUID.c_str());
        item->SetData(guid, CorvaGUIToolkit::StorageServerGUIDRole, FcLog::PictureColumn);
        item->SetData(urls.value(0), FcLog::SnapPictureRole, FcLog::PictureColumn);
        item->SetData(urls.value(1), FcLog::ContrastPictureRole, FcLog::PictureColumn);
        item->SetData(urls.value(2), FcLog::ThirdPictureRole, FcLog::PictureColumn);
        item->SetData(cameraID, CorvaGUIToolkit::CameraIDRole, FcLog::DeviceIPColumn);
        item->SetData(deviceName, Qt::DisplayRole, FcLog::DeviceNameColumn);
        item->SetData(time, Qt::DisplayRole, FcLog::AlarmTimeColumn);
        item->SetData(type, Qt::DisplayRole, FcLog::AlarmTypeColumn);
        SetThumbnail(*item, record, urls.value(0));
        return item;
    }

private:
    void SetThumbnail(CTreeViewItem& item, const corvane::AlarmLogStruct& record, const QString& snapUrl)
    {
        QImage thumbnail = Thumbnail(record.StorageServerGUID, snapUrl);
        if (thumbnail.isNull()) {
            if (!snapUrl.isEmpty())
                FOUNDRY_LOG_ERROR(kLogPicture, "CFcLogSearchThread enumType :%d, strUrl :%s", int(record.LogType),
                                  record.PictureUrl.c_str());
            thumbnail = StoragePicture::FallbackThumbnail();
        } else {
            item.SetData(QString(), Qt::DisplayRole, FcLog::PictureColumn);
        }
        item.SetData(thumbnail, Qt::DecorationRole, FcLog::PictureColumn);
    }

    // A URL names one picture on its server: rows of the same picture share
    // one thumbnail, decoded once.
    QImage Thumbnail(const std::string& guid, const QString& url)
    {
        if (guid.empty() || url.isEmpty())
            return QImage();
        const auto known = m_hashThumbnails.constFind(url);
        if (known != m_hashThumbnails.constEnd())
            return *known;
        auto login = m_mapLogins.find(guid);
        if (login == m_mapLogins.end())
            login = m_mapLogins.emplace(guid, StoragePicture::ServerLogin(guid)).first;
        if (login->second < 0)
            return QImage();
        const std::string localUrl = CorvaGUIToolkit::ConvertFromUnicode(url);
        int code = 0;
        const QByteArray bytes = StoragePicture::Download(login->second, localUrl, code);
        const QImage thumbnail = StoragePicture::Thumbnail(bytes);
        if (thumbnail.isNull()) {
            FOUNDRY_LOG_ERROR(kLogPicture,
                              "CFcLogSearchThread iErrorCode: %d, guidStorageServer :%s, ImageSize :%d, strUrl :%s",
                              code, guid.c_str(), int(bytes.size()), localUrl.c_str());
        } else {
            m_hashThumbnails.insert(url, thumbnail);
        }
        return thumbnail;
    }

    QString TypeText(std::int32_t type)
    {
        auto found = m_hashTypes.constFind(type);
        if (found == m_hashTypes.constEnd())
            found = m_hashTypes.insert(type, com::AlarmTypeToString(corvane::Alarm::AlarmType(type)));
        return *found;
    }

    std::unordered_map<std::string, int> m_mapLogins;
    QHash<QString, QImage> m_hashThumbnails;
    QHash<std::int32_t, QString> m_hashTypes;
};

}  // namespace

CFcLogSearchThread::CFcLogSearchThread()
{
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    m_query.begin = now;
    m_query.end = now;
}

CFcLogSearchThread::~CFcLogSearchThread()
{
    StopAndWait();
}

void CFcLogSearchThread::SetLogInfo(long begin, long end, std::vector<unsigned int>& users,
                                    corvane::Alarm::AlarmType type, const std::string& deviceGUID,
                                    std::string deviceName, std::string detail)
{
    const std::lock_guard<std::mutex> lock(m_queryMutex);
    m_query.begin = begin;
    m_query.end = end;
    m_query.users = users;
    m_query.type = type;
    m_query.deviceGUID = deviceGUID;
    m_query.deviceName = std::move(deviceName);
    m_query.detail = std::move(detail);
}

void CFcLogSearchThread::SetLimits(unsigned pageSize, unsigned maxRows)
{
    const std::lock_guard<std::mutex> lock(m_queryMutex);
    m_query.pageSize = pageSize;
    m_query.maxRows = maxRows;
}

QImage CFcLogSearchThread::DownLoadPic(const std::string& storageServerGUID, const std::string& url)
{
    int code = 0;
    return Foundry::OutsidePicture::Decode(
        StoragePicture::Download(StoragePicture::ServerLogin(storageServerGUID), url, code), kLogPicture);
}

void CFcLogSearchThread::run()
{
    std::unique_lock<std::mutex> lock(m_queryMutex);
    const Query query = m_query;
    lock.unlock();

    const corvane::CLocalLog* log = Foundry::CSingleton<corvane::CLocalDataManager>::Instance()->GetLocalLog();
    CFcRowBuilder builder;
    std::vector<corvane::AlarmLogStruct> page;
    unsigned taken = 0;
    bool outOfMax = false;
    for (int round = 0; log && !IsStopped(); ++round) {
        const std::int64_t afterTime = page.empty() ? -1 : page.back().OccurTime;
        const std::int32_t afterID = page.empty() ? -1 : page.back().ID;
        page.clear();
        // One more than the limit leaves room tells whether more matched.
        const unsigned long limit = std::min<unsigned long>(query.pageSize, query.maxRows - taken + 1);
        FOUNDRY_LOG_INFO(kLogSearch, "%d time search alarm log begin.", round);
        try {
            if (round == 0)
                log->FindAlarmLogsEx(page, query.begin, query.end, query.users, limit, query.type, query.deviceGUID,
                                     query.deviceName, query.detail);
            else
                log->FindAlarmLogsExAfter(page, afterTime, afterID, query.end, query.users, limit, query.type,
                                          query.deviceGUID, query.deviceName, query.detail);
        } catch (const std::bad_alloc&) {
            FOUNDRY_LOG_ERROR(kLogSearch, "No memory for a page of the alarm log; the search ends here.");
            page.clear();
        }
        FOUNDRY_LOG_INFO(kLogSearch, "%d time search alarm log end, size: %d.", round, int(page.size()));
        for (const corvane::AlarmLogStruct& record : page) {
            if (IsStopped())
                break;
            if (taken == query.maxRows) {
                outOfMax = true;
                break;
            }
            AppendRow(builder.Build(record));
            ++taken;
        }
        if (outOfMax || page.size() < limit)
            break;
    }
    if (taken > 0)
        FOUNDRY_LOG_INFO(kLogSearch, "search log finished.");
    EndSearch(taken > 0, outOfMax);
}

}  // namespace Corvane
