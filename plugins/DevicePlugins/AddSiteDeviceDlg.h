#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "DevicePlugins/SiteDeviceBook.h"

#include <functional>

class QLineEdit;

namespace DevicePlugins {

// The dialog that adds one device by address, port, user name and password,
// or changes the login of an added one (ShowDevice). The confirm button
// checks the fields (a tip at the first one at fault), then hands the login
// to the add function; a refusal is shown with its reason and the dialog
// stays open, so the operator can correct it.
class CAddSiteDeviceDlg final : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    using AddFunction = std::function<bool(const CSiteDeviceBook::Login&, QString& error)>;

    CAddSiteDeviceDlg(AddFunction add, QWidget* parent = nullptr);

    // Turns the dialog into the modifying of the device at the login's
    // address and port, which stay as they are; the user name is filled in,
    // the password is asked for again.
    void ShowDevice(const CSiteDeviceBook::Login& device);

private slots:
    void OnConfirmBtnClicked();

private:
    QLineEdit* AddField(const char* objectName, const QString& label);

    AddFunction m_add;
    QString m_strFailure;
    QLineEdit* m_pAddressEdit = nullptr;
    QLineEdit* m_pPortEdit = nullptr;
    QLineEdit* m_pUserEdit = nullptr;
    QLineEdit* m_pPasswordEdit = nullptr;
};

}  // namespace DevicePlugins
