#pragma once

#include <chrono>
#include <memory>

#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QVector>

#include "NuvexSDK/DeviceParameterRecords.h"

class CDiskFormatSequence;
class QTimer;

namespace Corvane {

class CDeviceCfgBusiness;

// The recorder calls of the disk management page, made on the thread this
// object lives on so that the page never waits for the recorder. Results
// come back as signals. A format sequence is polled by the worker's own
// timer; destroying the worker releases the handle of a running format.
class CDiskWorker : public QObject
{
    Q_OBJECT

public:
    CDiskWorker(int login, std::chrono::milliseconds pollInterval);
    ~CDiskWorker() override;

public slots:
    // afterFormat: a failed read hands over an all-zero record (the page then shows no disk).
    void ReadDisks(bool afterFormat);
    void Format(const QVector<int>& disks);
    void Reboot();

signals:
    void SignalDisks(const NVX_HDCFG& record, int result, bool afterFormat);
    // The disk (from 0) being formatted and its position in percent.
    void SignalFormatProgress(int disk, int position);
    // refused: the recorder refused the user and the rest was dropped.
    void SignalFormatEnded(bool refused, const QStringList& failed);
    void SignalRebooted(bool ok);

private:
    void OnPoll();
    void ReportFormat();

    const int m_iUserID;
    std::unique_ptr<CDeviceCfgBusiness> m_pDeviceCfgBusiness;
    std::unique_ptr<CDiskFormatSequence> m_pSequence;
    QTimer* m_pFormatTimer = nullptr;
};

}  // namespace Corvane

Q_DECLARE_METATYPE(NVX_HDCFG)
