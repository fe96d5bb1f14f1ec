#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

struct tagNVX_IPPARACFG_V40;

// What the channel management page shows of the recorder's IP-channel record:
// one row per slot in use, read with the recorder's channel names and, for
// channels behind an IP server or Dynrel, where the device is now.
namespace StornixTable {

// Where a slot's device is reached: direct slots from their device entry,
// server-based ones as the server answers (empty and 0 when it does not).
struct SlotEndpoint
{
    std::string address;
    std::uint16_t port = 0;
    int deviceChannel = -1;
};

// The slot's endpoint; nullopt for a free slot, a disabled entry or a kind the client does not list.
std::optional<SlotEndpoint> EndpointOf(const tagNVX_IPPARACFG_V40& config, int slot);

struct ChannelRow
{
    QString name;
    QString ip;
    int port = 0;
    int deviceChannel = -1;
    int channelNo = 0;  // the record's first IP channel + the slot
};

// The rows of the record, slot order; names come from nameOf(channel number).
QVector<ChannelRow> RowsOf(const tagNVX_IPPARACFG_V40& config, const std::function<QString(int)>& nameOf);

// One load of the recorder's channels: the record and its rows; no record
// when the read failed or there is no recorder.
struct ChannelLoad
{
    std::shared_ptr<tagNVX_IPPARACFG_V40> record;
    QVector<ChannelRow> rows;
};
using ChannelLoadPtr = QSharedPointer<const ChannelLoad>;

// Reads the record and each listed channel's name (command 1002) from the recorder.
ChannelLoad LoadChannels(int login);

}  // namespace StornixTable

Q_DECLARE_METATYPE(StornixTable::ChannelLoadPtr)

namespace Corvane {

// Makes the page's loads on the thread it lives on: the up to 64 name reads
// and the server look-ups never hold the GUI thread. The answer is a signal.
class CChannelLoadWorker : public QObject
{
    Q_OBJECT

public:
    CChannelLoadWorker();

public slots:
    void Load(int login);

signals:
    void SignalLoaded(const StornixTable::ChannelLoadPtr& load);
};

}  // namespace Corvane
