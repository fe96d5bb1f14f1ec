#pragma once

// The road-traffic page's "Export Vehicle Information": shown for vehicle
// detection on a camera whose device keeps vehicle-information records; asks
// the device for the records of the page's time range and plate and writes
// them as comma-separated text into a file the operator chooses. The page
// owns one and hands it its widgets; the export wires itself to them.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QTimer;
class QWidget;

struct NVX_VEHICLE_INFO_COND;
struct NVX_VEHICLE_INFO_CFG;

namespace Featrix {
class VehicleInfoResultCap;
}

namespace corvane {
class ICamera;
}

namespace Corvane {

// The page's widgets the export reads; page is the parent of its notices and
// dialogs and of the export itself.
struct VehicleInfoExportWidgets
{
    QWidget* pPage = nullptr;
    QAbstractItemView* pCameraTree = nullptr;
    QComboBox* pSnapshotType = nullptr;
    QDateTimeEdit* pStartTime = nullptr;
    QDateTimeEdit* pEndTime = nullptr;
    QLineEdit* pPlate = nullptr;
    QAbstractButton* pBtnExportInformation = nullptr;
};

// The device SDK's callback of the query; userData is the CVehicleInfoExport.
void VehicleInformationCallBack(std::uint32_t type, void* buffer, std::uint32_t length, void* userData);

class CVehicleInfoExport : public QObject
{
    Q_OBJECT

public:
    // The records a query keeps at most: 100,000 records of 660 bytes (66 MB),
    // as many rows as the client's log search keeps. The device's further
    // records are dropped (logged) and the export ends as if it had finished.
    static constexpr std::size_t kMostRecords = 100000;

    explicit CVehicleInfoExport(const VehicleInfoExportWidgets& widgets);
    // Stops a running query: the SDK holds this object as the callback's user data.
    ~CVehicleInfoExport() override;

    // The code texts of a record's fields; empty for a code without one.
    static QString GetDirection(int code);
    static QString GetCountryName(int code);
    static QString GetMatchResult(int code);
    // The ten fields of a record's line, in the file's column order.
    static QStringList listdaStructConvertToStringList(const NVX_VEHICLE_INFO_CFG& record);

    // The start and end times of the page's edits, "yyyyMMddhhmmss-yyyyMMddhhmmss".
    QString SetExcelFileName() const;
    bool StartCallBack(const corvane::ICamera* camera);
    // True when a running query was stopped.
    bool StopCallBack();
    bool IsQueryRunning() const { return m_lRemoteConfigHandle != -1; }

    // A query that goes this long without any answer of the device is given
    // up as failed; 30 s unless a test sets another.
    void SetSilenceBound(int milliseconds);

    // The callback's three steps, on the SDK's thread.
    void SaveToMemory(const NVX_VEHICLE_INFO_CFG& record);
    void SetProcessedFlag(bool processed);
    void EmitCallBackResultSignal(int iState);

public slots:
    void OnSnapshotTypeChanged(int iIndex);
    void OnClickTreeItem(const QModelIndex& miIndex);
    void OnExportVehicleInformation();

signals:
    // query tells which query the status belongs to; a stopped query's late status is dropped.
    void SignalCallBackResult(int iState, quint64 query);

private slots:
    void OnCallBackResult(int iState, quint64 query);
    void OnSilenceTick();

private:
    bool GetConditionStruct(NVX_VEHICLE_INFO_COND& condition) const;
    void UpdateButton();
    void ExportExcel();
    void WriteVehicleToExcel();
    void ShowNotice(const QString& text) const;

    VehicleInfoExportWidgets m_widgets;
    std::int64_t m_lRemoteConfigHandle = -1;
    // Appended on the SDK's thread while a query runs; read once it has ended.
    std::mutex m_mutex;
    std::vector<NVX_VEHICLE_INFO_CFG> m_vecVehicleInfo;
    QString m_strExcelFileName;
    bool m_bSupportVehicleInfo = false;
    bool m_bVehicleDetectionType = false;
    std::unique_ptr<Featrix::VehicleInfoResultCap> m_struVehicleInfoResultCap;
    std::atomic<bool> m_bProcessedFlag{false};
    // The running query gave more than kMostRecords records.
    std::atomic<bool> m_bCut{false};
    int m_iCameraID = -1;
    // The running query's number, and the device's answers to it so far.
    std::atomic<quint64> m_nQuery{0};
    std::atomic<quint64> m_nAnswers{0};
    quint64 m_nAnswersAtTick = 0;
    QTimer* m_pSilenceTimer = nullptr;
};

}  // namespace Corvane
