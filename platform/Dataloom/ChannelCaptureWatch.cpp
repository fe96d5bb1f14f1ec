#include "Dataloom/ChannelCaptureWatch.h"

#include <QMetaObject>
#include <QObject>

#include "logical/PublicInterface/IAbstractChannel.h"

namespace Dataloom {

class CChannelCaptureWatch::CWatched : public corvane::IAbstractChannelObserver
{
public:
    CWatched(QObject* model, corvane::IAbstractChannel* channel, GiveBack giveBack, Arrived arrived, Gone gone)
        : m_pModel(model), m_pChannel(channel), m_giveBack(std::move(giveBack)), m_arrived(std::move(arrived)),
          m_gone(std::move(gone))
    {
        m_pChannel->RegisterObserver(this);
    }
    ~CWatched() override
    {
        m_pChannel->UnregisterObserver(this);
        m_giveBack(m_pChannel);
    }

    // Any thread: the path is taken now, the row is changed on the model's thread.
    void UpdateChannelState(const Param& param) override
    {
        if (!m_pModel)
            return;
        if (param.kind == kOffline || param.kind == kDisabled) {
            QMetaObject::invokeMethod(m_pModel, m_gone, Qt::QueuedConnection);
            return;
        }
        if (param.kind != kCaptureFinished)
            return;
        const QString path = QString::fromLocal8Bit(m_pChannel->GetCapturePath().c_str());
        QMetaObject::invokeMethod(
            m_pModel, [arrived = m_arrived, path] { arrived(path); }, Qt::QueuedConnection);
    }

    corvane::IAbstractChannel* Channel() const { return m_pChannel; }

private:
    QPointer<QObject> m_pModel;
    corvane::IAbstractChannel* const m_pChannel;
    GiveBack m_giveBack;
    Arrived m_arrived;
    Gone m_gone;
};

CChannelCaptureWatch::CChannelCaptureWatch(QObject* model) : m_pModel(model) {}

CChannelCaptureWatch::~CChannelCaptureWatch() = default;

corvane::IAbstractChannel* CChannelCaptureWatch::Hold(const QString& key, const Make& make, GiveBack giveBack,
                                                      Arrived arrived, Gone gone)
{
    const auto present = m_mapChannels.find(key);
    if (present != m_mapChannels.end())
        return present->second->Channel();
    corvane::IAbstractChannel* channel = make();
    if (!channel)
        return nullptr;
    m_mapChannels[key] = std::make_unique<CWatched>(m_pModel, channel, std::move(giveBack), std::move(arrived),
                                                     std::move(gone));
    return channel;
}

}  // namespace Dataloom
