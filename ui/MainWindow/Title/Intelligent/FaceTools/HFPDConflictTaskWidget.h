#pragma once

#include <string>

#include <QFrame>

#include "logical/PublicInterface/DeviceCategory.h"

class QLabel;
class QProgressBar;

namespace corvane {
class IAbstractDevice;
}
namespace CorvaGUIToolkit {
class CLabel;
class CPushButton;
}  // namespace CorvaGUIToolkit

namespace Corvane {

// One collision task of the task list: its device, its progress and, once
// it has ended, its outcome and number of results.
class CHFPDConflictTaskWidget : public QFrame
{
    Q_OBJECT

public:
    // The outcomes SetCompleteStatus shows; any other status is "running".
    enum CompleteStatus
    {
        kSucceeded = 0,
        kFailed = 1,
        kStopped = 2,
        kRunning = 3,
    };

    explicit CHFPDConflictTaskWidget(QWidget* parent = nullptr);
    ~CHFPDConflictTaskWidget() override;

    void SetDeviceName(std::string name);
    void SetTaskProgress(int percent);
    void SetTaskID(std::string id) { m_strTaskID = std::move(id); }
    void GetTaskID(std::string& id) const { id = m_strTaskID; }
    void SetTaskDevice(const corvane::IAbstractDevice* device) { m_pTaskDevice = device; }
    const corvane::IAbstractDevice* GetTaskDevice() const { return m_pTaskDevice; }
    void SetIPDevice(std::string guid, corvane::Device::DeviceCategory category);
    void GetIPDevice(std::string& guid, corvane::Device::DeviceCategory& category) const;
    void SetCancelShow(bool show);
    void SetCompleteStatus(int status, int resultCount, int progress);
    // -1 until SetCompleteStatus.
    void GetCompleteStatus(int& status) const { status = m_iCompleteStatus; }

signals:
    void SignalClicked();
    void SignalDelete();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void OnDeleteTask();

private:
    void ShowOutcome(bool shown);

    CorvaGUIToolkit::CLabel* m_pLabelDeviceName = nullptr;
    CorvaGUIToolkit::CPushButton* m_pDeletePbt = nullptr;
    QLabel* m_pLabelResult = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QLabel* m_pLabelSearchResult = nullptr;
    QLabel* m_pLabelSearchResultData = nullptr;
    std::string m_strTaskID;
    const corvane::IAbstractDevice* m_pTaskDevice = nullptr;
    int m_iCompleteStatus = -1;
    std::string m_strDeviceGUID;
    corvane::Device::DeviceCategory m_eCategory = corvane::Device::UnknownCategory;
};

}  // namespace Corvane
