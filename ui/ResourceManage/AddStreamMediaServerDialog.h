#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "ui/ResourceManage/DeviceLoginParam.h"

class QLabel;
class QLineEdit;
class QRadioButton;

// One stream media server or a range of them for the server page, or the
// name, address and port of one server: validates the input, writes it into
// the caller's record and accepts only when it passes. Addresses are stored
// in their canonical form, so "192.168.001.10" and "192.168.1.10" are one.
class CAddStreamMediaServerDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CAddStreamMediaServerDialog(QWidget* parent, bool modify, Corvane::AddMode mode,
                                Corvane::tagDeviceLoginParam* record);

    // After an accepted modify: whether the address or the port differs from
    // what the record held when the dialog was built.
    bool IsModifyIpOrPort() const { return m_bAddressOrPortChanged; }
    void ShowIPAndPort(const QString& address, const QString& port);
    // Checks a range and rewrites its end within the start's block of 256.
    bool IpRegionCheck(const QString& startAddress, QString& endAddress);

protected slots:
    void OnAddModeChanged();
    void OnAddDevice();

private:
    void BuildForm();
    // Focus on the field and the message as a tip at its corner; false.
    bool Refuse(QLineEdit* field, const QString& message);
    void ShowRows();

    Corvane::AddMode m_eMode = Corvane::OneAddressOnly;
    bool m_bModify = false;
    bool m_bAddressOrPortChanged = false;
    Corvane::tagDeviceLoginParam* m_pRecord = nullptr;
    QString m_strOriginalAddress;
    std::uint16_t m_nOriginalPort = 0;

    QRadioButton* m_pRadioBtnIP = nullptr;
    QRadioButton* m_pRadioBtnIPRegion = nullptr;
    QRadioButton* m_pRadioBtnIPServer = nullptr;
    QLabel* m_pLabelDevName = nullptr;
    QLabel* m_pLabelIP = nullptr;
    QLabel* m_pLabelEndIP = nullptr;
    QLabel* m_pLabelPort = nullptr;
    QLabel* m_pLabelSerial = nullptr;
    QLabel* m_pLabelUserName = nullptr;
    QLabel* m_pLabelPassword = nullptr;
    QLineEdit* m_pLineEditDevName = nullptr;
    QLineEdit* m_pIpLEdit = nullptr;
    QLineEdit* m_pEndIpLEdit = nullptr;
    QLineEdit* m_pPortLEdit = nullptr;
    QLineEdit* m_pLineEditSerial = nullptr;
    QLineEdit* m_pUserNameLEdit = nullptr;
    QLineEdit* m_pPasswordLEdit = nullptr;
};
