#pragma once

#include <memory>

#include <QString>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class Ui_CAutoRunDialog;

// The auto-run settings: whether the client starts when the operator logs in
// to the desktop. The dialog shows the one check box; Return confirms it.
class CAutoRunDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    enum AutoRunState
    {
        kAutoRunSet = 0,
        kAutoRunNotSet = 1,
    };

    explicit CAutoRunDlg(QWidget* parent);
    ~CAutoRunDlg() override;

    // Other values change nothing.
    void SetViewAutoRunState(AutoRunState state);
    AutoRunState GetViewAutoRunState() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui_CAutoRunDialog> m_pUi;
};

// The stored auto-run flag and the desktop's autostart entry that carries it
// out: "Corvane.desktop" in the folder "autostart" of $XDG_CONFIG_HOME (by
// default ~/.config). Callers make one on the stack. GUI thread.
class CAutoRun
{
public:
    virtual ~CAutoRun() = default;

    // Runs the "AutoRun Configuration" dialog modally on parent and, when it
    // is confirmed, stores the choice and writes or removes the entry; the
    // dialog's result.
    int ShowAutoRun(QWidget* parent);

    // The stored flag; false when none is stored.
    bool IsSetAutoRun() const;
    // Store the flag and write or remove the entry; false when either fails.
    bool SetAutoRun();
    bool CancelAutoRun();
    // Writes the entry that starts this executable, or removes it; false,
    // logged, when the folder or the file cannot be written.
    bool SetRegAutoRun(bool enable);

    // The entry's path.
    static QString AutostartEntryPath();
};

// The value of a desktop entry's Exec key that runs the program with no
// arguments: quoted as one argument, then escaped as a string value.
QString DesktopEntryExec(const QString& program);
