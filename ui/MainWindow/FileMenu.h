#pragma once

#include "CorvaGUIToolkit/Menu.h"

namespace Corvane {

// The title's "&File" menu: the browsers of the locally saved snapshots and
// clips and the viewer of exported log files, each one window for the
// whole run, made on first use and raised on every later one; then the
// auto-run settings. GUI thread.
class CFileMenu : public CorvaGUIToolkit::CMenu
{
    Q_OBJECT

public:
    explicit CFileMenu(QWidget* parent);

public slots:
    void OnOpenSnapshotFile();
    void OnOpenVideoFile();
    void OnOpenLogFile();
    // The auto-run settings, a modal dialog made for each run.
    void OnSetAutorun();

private:
    QWidget* ParentWindow() const;
};

}  // namespace Corvane
