#pragma once

#include <cstdint>
#include <memory>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "NuvexSDK/DeviceParameterRecords.h"

class Ui_DlgDDNSSettings;

// A device's DDNS record: whether DDNS is on, the server type in use and,
// per type, its server, user name, password and domain. The owner reads and
// writes the record on the device; the dialog only shows and edits it.
class CDDNSSettings : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // The record's head is followed by one entry per server type.
    static constexpr int kEntryCount = 10;

    explicit CDDNSSettings(QWidget* parent = nullptr);
    ~CDDNSSettings() override;

    void ShowDDNSInfo();
    void ShowDDNS(int iType);
    void ShowAllState(bool bEnable);
    void SetControlState();
    void UpdateInfoFromUi();
    // The first field whose input breaks a rule, with its message; null when all pass.
    QWidget* CheckInfo(QString& strError);

    std::uint16_t m_wDevType = 0;
    NVX_DDNSPARA_V30 m_struDDNSPara{};

protected slots:
    void GetDDNSIndex(int index);
    void SetAllState();
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The rules in order; the domain's rule applies to Dynrel only when checkDynrelDomain.
    QWidget* FirstFault(QString& error, bool checkDynrelDomain) const;
    int CurrentType() const;

    int m_iDDNSType = 0;
    std::unique_ptr<Ui_DlgDDNSSettings> m_ui;
};
