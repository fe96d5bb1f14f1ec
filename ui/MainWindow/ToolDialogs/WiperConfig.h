#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class CCheckedEncodeGroupModel;
class Ui_DlgWiperConfig;

namespace corvane {
class IAbstractPTZ;
class ICamera;
}  // namespace corvane
namespace Livecore {
class CPTZCtrlStream;
}

// "Batch Wiper Control": the operator ticks cameras in the group tree and
// switches all their wipers on or off at once. Each camera needs the PTZ
// right; the commands run on the global thread pool behind the wait dialog,
// and the cameras that could not be switched are named in one notice after
// the run. The Tool menu keeps one, so the ticks stay between uses.
class CWiperConfig : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CWiperConfig(QWidget* parent);
    ~CWiperConfig() override;

    // The runs behind the wait dialog, over the cameras the buttons chose.
    void StartWiper();
    void StopWiper();

private slots:
    void OnStartWiper();
    void OnStopWiper();

private:
    struct Target;

    // The ticked cameras in tree order; those the operator may not control are left out.
    std::vector<Target> CheckedTargets();
    void Run(bool on);
    void Send(bool stop);

    std::unique_ptr<Ui_DlgWiperConfig> m_pUi;
    std::unique_ptr<CCheckedEncodeGroupModel> m_pModel;
    std::unique_ptr<Livecore::CPTZCtrlStream> m_pStream;
    // The run's cameras; read and written by the run alone while it lasts.
    std::vector<Target> m_vecTargets;
};
