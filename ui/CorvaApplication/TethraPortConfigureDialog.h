#pragma once

#include <memory>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QLineEdit;

namespace Ui {
class CTethraPortConfigureDialogUi;
}

namespace Corvane {

// Asks for the two ports of the device-registration protocol (registration,
// "CMS", and alarm, "AMS") when another program holds one of them. OK closes
// the dialog only once both ports are in range, differ and are free.
class CTethraPortConfigureDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // An owner names the program holding that port; empty when the port is free.
    CTethraPortConfigureDialog(const QString& cmsPort, const QString& amsPort, const QString& cmsOwner,
                               const QString& amsOwner, QWidget* parent = nullptr);
    ~CTethraPortConfigureDialog() override;

    // One sentence per named owner, the CMS port's first.
    void ShowInformation(const QString& cmsPort, const QString& amsPort, const QString& cmsOwner,
                         const QString& amsOwner);

    QString GetTethraCMSPortString() const;
    QString GetTethraAMSPortString() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnOKBtnClicked();

private:
    // Shows the balloon at the edit and returns false when the port is empty or out of range.
    bool CheckPortText(const QString& port, QLineEdit* edit) const;
    // Whether another program holds the port, with the owner's name, or
    // "unknown program" when it cannot be told, so the message always names one.
    bool IsTaken(const QString& port, QString& owner) const;

    std::unique_ptr<Ui::CTethraPortConfigureDialogUi> m_pUi;
};

}  // namespace Corvane
