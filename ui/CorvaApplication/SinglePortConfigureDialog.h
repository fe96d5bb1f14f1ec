#pragma once

#include <memory>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

namespace Ui {
class CSinglePortConfigureDialogUi;
}

namespace Corvane {

// The shape shared by the port dialogs of the auxiliary servers: the message
// naming the program that holds the port, one port edit, OK and Cancel. OK
// closes the dialog only once the port is given and free.
class CSinglePortConfigureDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    ~CSinglePortConfigureDialog() override;

    // The occupation sentence, also when owner is empty.
    void ShowInformation(const QString& port, const QString& owner);

protected:
    // What tells the dialogs apart.
    struct Kind
    {
        QString Title;
        int HighestPort;
        QString RangeToolTip;
        // Refuse a text that is no port number (0 included) before testing it.
        bool RefuseZero;
    };

    CSinglePortConfigureDialog(const QString& port, const QString& owner, const Kind& kind, QWidget* parent);

    QString PortText() const;
    // 0 when the text is not a number from 1 to 65535.
    quint16 PortNumber() const;

    // Runs once the port is found free, just before the dialog accepts.
    virtual void BeforeAccept(const QString& /*port*/) {}

protected slots:
    void OnOKBtnClicked();

private:
    void ShowBalloon(const QString& text) const;

    std::unique_ptr<Ui::CSinglePortConfigureDialogUi> m_pUi;
    bool m_bRefuseZero = false;
};

}  // namespace Corvane
