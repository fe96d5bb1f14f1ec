#pragma once

#include <chrono>
#include <vector>

#include <QFrame>
#include <QItemSelection>
#include <QThread>

#include "NuvexSDK/DeviceParameterRecords.h"
#include "ui/CorvaApplication/CORVAString.h"

class QGridLayout;
class QLabel;
class QProgressBar;

namespace CorvaGUIToolkit {
class CPieChartView;
class CPushButton;
class CTableWidget;
}  // namespace CorvaGUIToolkit

namespace Corvane {

class CDiskWorker;

// The recorder edition's disk page: the local recorder's disks, a pie chart
// of the selected cells' used and free space, and the format of the ticked
// disks one after the other. Every recorder call runs on the page's worker
// thread; the page waits for none of them.
class CDiskConfigWidget : public QFrame, public CCORVAString
{
    Q_OBJECT

public:
    explicit CDiskConfigWidget(QWidget* parent = nullptr,
                               std::chrono::milliseconds pollInterval = std::chrono::milliseconds(1000));
    ~CDiskConfigWidget() override;

    // The entry (0-32) of the disk numbered no (from 0); -1 when none has it.
    int GetHDDIndexByNo(int no) const;

private slots:
    void FormatHDD();
    void EnableHDDButton();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDisks(const NVX_HDCFG& record, int result, bool afterFormat);
    void OnFormatProgress(int disk, int position);
    void OnFormatEnded(bool refused, const QStringList& failed);
    void OnRebooted(bool ok);

private:
    void SetUpForm();
    void StartWorker(std::chrono::milliseconds pollInterval);
    void GetDeviceConfig_HDD(bool afterFormat);
    void ShowDeviceInfo_HDD();
    std::vector<int> TickedDisks() const;
    void AskReboot();

    int m_iUserID = -1;
    NVX_HDCFG m_struHDCfg{};
    std::vector<int> m_vecFormatHDDNo;
    QThread m_workerThread;
    CDiskWorker* m_pWorker = nullptr;

    QGridLayout* m_pGridLayout = nullptr;
    CorvaGUIToolkit::CPushButton* m_pHDDFromatBtn = nullptr;
    CorvaGUIToolkit::CTableWidget* m_pHDDTreeView = nullptr;
    QLabel* m_pLabelFormatHDDNo = nullptr;
    QProgressBar* m_pHDDProgressBar = nullptr;
    CorvaGUIToolkit::CPieChartView* m_pPieChartView = nullptr;
};

}  // namespace Corvane
