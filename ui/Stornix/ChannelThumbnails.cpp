#include "ui/Stornix/ChannelThumbnails.h"

#include <algorithm>
#include <vector>

#include <QFileInfo>
#include <QGridLayout>
#include <QTimer>

#include "CorvaGUIToolkit/MultiPairData.h"
#include "CorvaGUIToolkit/PicBaseLabel.h"
#include "CorvaGUIToolkit/PicFrameList.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractChannelStruct.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "ui/ResourceManage/CaptureFolder.h"

namespace channel_thumbnails {

constexpr int kChannelNoKey = Qt::UserRole + 1;
constexpr unsigned kFrameWidth = 253;
constexpr unsigned kTextHeight = 98;

corvane::IAbstractMarbDeviceManager* Manager()
{
    return corvane::CInterfaceSet::Instance()->GetIAbstractMarbDeviceManager();
}

QString CapturePath(const corvane::IAbstractChannel& channel)
{
    return CorvaGUIToolkit::ConvertToUnicode(channel.GetCapturePath());
}

bool HasFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

}  // namespace channel_thumbnails

namespace Corvane {

using namespace channel_thumbnails;

CChannelThumbnails::CChannelThumbnails(QWidget* frame, QObject* parent)
    : QObject(parent), m_pPicFrameList(new CorvaGUIToolkit::CPicFrameList(kFrameWidth, kTextHeight, frame)),
      m_pPicDataModel(new CorvaGUIToolkit::CPicDataModel), m_pLoadPicTimer(new QTimer(this))
{
    auto* layout = new QGridLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pPicFrameList);
    m_pPicFrameList->SetModel(m_pPicDataModel);
    m_pPicFrameList->setStyleSheet(QStringLiteral("QFrame{background-color: rgb(230, 230, 230);}"));
    m_pLoadPicTimer->setInterval(kLoadPicIntervalMs);
    connect(m_pLoadPicTimer, &QTimer::timeout, this, &CChannelThumbnails::OnLoadPicTimerOut);
}

CChannelThumbnails::~CChannelThumbnails()
{
    for (corvane::IAbstractChannel* channel : m_listCaptureChannel)
        GiveBack(channel);
}

QString CChannelThumbnails::PlaceholderPath()
{
    return CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("ChannelPicture/example_pic.png"));
}

corvane::IAbstractChannel* CChannelThumbnails::CreateChannel(unsigned channelNo) const
{
    corvane::IAbstractMarbDeviceManager* manager = Manager();
    std::vector<corvane::AbstractMarbDeviceStruct> devices;
    if (!manager || !manager->GetAllAbstractDeviceStructs(devices) || devices.empty())
        return nullptr;
    std::vector<corvane::AbstractChannelStruct> channels;
    if (!manager->GetAbstractChannelStructs(channels, devices.front().DeviceGUID) || channels.empty())
        return nullptr;
    const auto found = std::find_if(channels.begin(), channels.end(), [channelNo](const corvane::AbstractChannelStruct& c) {
        return c.ChannelNo == channelNo;
    });
    return found == channels.end() ? nullptr : manager->CreateAbstractChannelCopy(found->ChannelGUID);
}

void CChannelThumbnails::GiveBack(corvane::IAbstractChannel* channel) const
{
    if (corvane::IAbstractMarbDeviceManager* manager = Manager())
        manager->DestroyAbstractChannelCopy(channel);
}

bool CChannelThumbnails::Await(corvane::IAbstractChannel* channel)
{
    const std::string guid = channel->GetChannelGUID();
    const bool queued = std::any_of(m_listCaptureChannel.begin(), m_listCaptureChannel.end(),
                                    [&guid](const corvane::IAbstractChannel* c) { return c->GetChannelGUID() == guid; });
    if (queued) {
        GiveBack(channel);
        return false;
    }
    m_listCaptureChannel.append(channel);
    return true;
}

QList<corvane::IAbstractChannel*>::iterator CChannelThumbnails::FindAwaited(unsigned channelNo)
{
    return std::find_if(m_listCaptureChannel.begin(), m_listCaptureChannel.end(),
                        [channelNo](const corvane::IAbstractChannel* c) { return unsigned(c->GetChannelNo()) == channelNo; });
}

void CChannelThumbnails::SetPrivateData(unsigned int picId, unsigned int channelNo)
{
    if (!m_pPicDataModel->HasItem(picId))
        m_pPicDataModel->AddItem(picId, {});
    CorvaGUIToolkit::CMultiPairData item = m_pPicDataModel->GetItem(picId);
    item.InsertPairData(QVariant(kChannelNoKey), QString::number(channelNo));
    m_pPicDataModel->AddItem(picId, item);
}

unsigned CChannelThumbnails::ChannelOf(unsigned picId) const
{
    return m_pPicDataModel->GetItem(picId).GetPairData(QVariant(kChannelNoKey)).toString().toUInt();
}

void CChannelThumbnails::MatchChannel(const ChannelThumbnailRow& row)
{
    if (m_bRefreshing)
        return;
    corvane::IAbstractChannel* channel = CreateChannel(row.channelNo);
    if (!channel)
        return;
    QString path = CapturePath(*channel);
    if (HasFile(path)) {
        GiveBack(channel);
    } else {
        Await(channel);
        path = PlaceholderPath();
    }
    const unsigned id = m_pPicFrameList->InsertPic(int(row.channelNo) - 1, path);
    if (id == 0)
        return;
    m_pPicFrameList->SetPicTitle(id, row.name);
    m_pPicFrameList->AddRowTexts(id, {QStringLiteral("IP:"), tr("Channel No:")}, {row.ip, row.deviceChannel});
    SetPrivateData(id, row.channelNo);
    m_mapChanPic.insert(row.channelNo, id);
}

void CChannelThumbnails::RequestCaptures()
{
    for (corvane::IAbstractChannel* channel : m_listCaptureChannel)
        channel->AsynCapture();
    if (!m_listCaptureChannel.isEmpty() && !m_pLoadPicTimer->isActive())
        m_pLoadPicTimer->start(kLoadPicIntervalMs);
}

void CChannelThumbnails::OnLoadPicTimerOut()
{
    QList<CorvaGUIToolkit::CPicBaseLabel*> labels;
    m_pPicFrameList->GetPicLabels(labels);
    for (CorvaGUIToolkit::CPicBaseLabel* label : labels) {
        const unsigned id = label->GetLsh();
        const auto awaited = FindAwaited(ChannelOf(id));
        if (awaited == m_listCaptureChannel.end())
            continue;
        corvane::IAbstractChannel* channel = *awaited;
        QString path = CapturePath(*channel);
        if (!HasFile(path)) {
            if (channel->IsOnline() && channel->AsynCapture())
                continue;
            path = PlaceholderPath();
        }
        m_listCaptureChannel.erase(awaited);
        GiveBack(channel);
        label->SetWaiting(0);
        label->SetPicture(id, path);
        m_pPicFrameList->UpdatePic(id, path);
    }
    if (m_listCaptureChannel.isEmpty())
        m_pLoadPicTimer->stop();
}

void CChannelThumbnails::ShowThumbnails()
{
    m_bSnapshot = true;
    RequestCaptures();
    m_pPicFrameList->ShowPage(1);
}

void CChannelThumbnails::HideThumbnails()
{
    m_bSnapshot = false;
}

void CChannelThumbnails::Refresh(const QList<ChannelThumbnailRow>& rows)
{
    for (const ChannelThumbnailRow& row : rows) {
        corvane::IAbstractChannel* channel = CreateChannel(row.channelNo);
        if (!channel)
            return;
        Await(channel);
    }
    m_bSnapshot = true;
    BeginSnapshot();
    m_bSnapshot = false;
}

void CChannelThumbnails::BeginSnapshot()
{
    if (m_bSnapshot)
        RequestCaptures();
}

void CChannelThumbnails::RecaptureChannel(unsigned channelNo)
{
    const auto awaited = FindAwaited(channelNo);
    if (awaited == m_listCaptureChannel.end())
        return;
    (*awaited)->AsynCapture();
    if (!m_pLoadPicTimer->isActive())
        m_pLoadPicTimer->start(kLoadPicIntervalMs);
}

void CChannelThumbnails::DeleteThumbnail(unsigned channelNo)
{
    QList<CorvaGUIToolkit::CPicBaseLabel*> labels;
    m_pPicFrameList->GetPicLabels(labels);
    const auto shown = std::find_if(labels.begin(), labels.end(), [&](const CorvaGUIToolkit::CPicBaseLabel* label) {
        return ChannelOf(label->GetLsh()) == channelNo;
    });
    // The path comes from the device plug-in: a file is deleted only inside the capture folder.
    if (shown != labels.end() && (*shown)->GetPicPath() != PlaceholderPath())
        capture_folder::RemoveChannelCapture((*shown)->GetPicPath());
    if (m_mapChanPic.contains(channelNo))
        m_pPicFrameList->DelPics(m_mapChanPic.take(channelNo));
}

}  // namespace Corvane
