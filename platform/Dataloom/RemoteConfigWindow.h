#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QLabel;
class QListWidget;
class QSpinBox;
class QStackedWidget;

namespace simsite {
struct DeviceInfo;
}

namespace Dataloom {

// The remote configuration of one device of the site, read from the device
// over the device SDK when the window opens: its information, network, clock
// and, for storage servers, the disk quota. A page the device cannot answer
// says so instead of showing zeros.
class CRemoteConfigWindow : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    enum Page
    {
        InformationPage = 0,
        NetworkPage,
        TimePage,
        QuotaPage,
        // Security control panels only.
        AlarmInputPage,
        AlarmOutputPage,
        AlarmReportPage,
    };
    CRemoteConfigWindow(const std::string& deviceGUID, unsigned int channel, QWidget* parent);
    // A cloud account's window: its devices, information only.
    CRemoteConfigWindow(std::int64_t skyletUserID, QWidget* parent);

    // The page named by a locate node (sub item, parent item); the
    // information page for a node this window does not know.
    static Page PageOfNode(int subItemType, int parentItemType);
    void ShowPage(Page page);
    Page CurrentPage() const;
    const std::string& GetDeviceGUID() const { return m_strDeviceGUID; }
    unsigned int GetChannel() const { return m_uChannel; }

private slots:
    void OnSyncTime();
    void OnSaveQuota();

private:
    void BuildFrame();
    void LoadDevice();
    void LoadSkyletAccount(std::int64_t skyletUserID);
    void LoadTime();
    void LoadQuota();
    void LoadAlarmHost(const simsite::DeviceInfo& device);
    QWidget* AddPage(const QString& title);
    QLabel* AddRow(QWidget* page, const QString& name, const QString& value);

    std::string m_strDeviceGUID;
    unsigned int m_uChannel = 0;
    int m_iLoginID = -1;
    QListWidget* m_pPageList = nullptr;
    QStackedWidget* m_pPages = nullptr;
    QLabel* m_pTimeValue = nullptr;
    QLabel* m_pTimeStatus = nullptr;
    QLabel* m_pQuotaStatus = nullptr;
    std::array<QSpinBox*, 3> m_arrQuota{};
    // The quota record as read, written back with the operator's ratios.
    std::array<std::uint8_t, 160> m_arrQuotaRecord{};
};

}  // namespace Dataloom
