#pragma once

#include <memory>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class Ui_UiLogBackup;

// The modal dialog in which the operator names the file of a log backup or
// export. It checks only that a path is given; the caller decides from the
// path what to write, in its slot for SignalAccepted.
class CLogBackup : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CLogBackup(QWidget* parent);
    ~CLogBackup() override;

signals:
    // The path as given, untrimmed and unchecked; sent after the dialog has
    // been accepted, before the caller's exec() returns.
    void SignalAccepted(const QString& path);

private slots:
    void OnAccepted();

private:
    std::unique_ptr<Ui_UiLogBackup> m_pUi;
};
