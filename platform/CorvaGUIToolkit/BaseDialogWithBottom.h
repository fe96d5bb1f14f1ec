#pragma once

#include "CorvaGUIToolkit/BaseDialog.h"

namespace CorvaGUIToolkit {

// The base dialog with a bottom bar: a left button (hidden until shown, for a
// dialog's extra action), then the confirm button, which accepts and is the
// default button, and the cancel button, which rejects.
class CBaseDialogWithBottom : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CBaseDialogWithBottom(QWidget* parent = nullptr);

    QPushButton* GetLeftBtn() const { return m_pLeftBtn; }
    QPushButton* GetConfirmBtn() const { return m_pConfirmBtn; }
    QPushButton* GetCancelBtn() const { return m_pCancelBtn; }
    void SetConfirmBtnText(const QString& text);
    void SetConfirmBtnVisible(bool visible);
    void SetCancelBtnVisible(bool visible);
    // Hides the whole bottom bar, for a dialog that closes by its title bar alone.
    void HideBottom();

    // Connects signal to method after cutting every connection the signal had,
    // so that, say, a confirm button runs a check instead of accepting.
    // Signal and method as given by SIGNAL() and SLOT(); false when Qt refuses the connection.
    static bool ReConnect(const QObject* sender, const char* signal, const QObject* receiver, const char* method,
                          Qt::ConnectionType type = Qt::AutoConnection);

private:
    QWidget* m_pBottomBar = nullptr;
    QPushButton* m_pLeftBtn = nullptr;
    QPushButton* m_pConfirmBtn = nullptr;
    QPushButton* m_pCancelBtn = nullptr;
};

}  // namespace CorvaGUIToolkit
