#pragma once

#include <functional>
#include <map>
#include <memory>

#include <QPointer>
#include <QString>

#include "logical/PublicInterface/IAbstractChannelObserver.h"

class QObject;

namespace corvane {
class IAbstractChannel;
}

namespace Dataloom {

// The channels a device model hands out for captures, held as long as the
// model and watched: when one reports its capture written, arrived(path)
// runs on the model's thread with the channel's capture path; when one goes
// offline, gone() runs there, since no capture will come.
class CChannelCaptureWatch
{
public:
    using Make = std::function<corvane::IAbstractChannel*()>;
    using GiveBack = std::function<void(corvane::IAbstractChannel*)>;
    using Arrived = std::function<void(const QString& path)>;
    using Gone = std::function<void()>;

    explicit CChannelCaptureWatch(QObject* model);
    ~CChannelCaptureWatch();

    // The channel held under key, made (and watched) on the first call; null
    // when make makes none.
    corvane::IAbstractChannel* Hold(const QString& key, const Make& make, GiveBack giveBack, Arrived arrived,
                                    Gone gone);

private:
    class CWatched;

    QPointer<QObject> m_pModel;
    std::map<QString, std::unique_ptr<CWatched>> m_mapChannels;
};

}  // namespace Dataloom
