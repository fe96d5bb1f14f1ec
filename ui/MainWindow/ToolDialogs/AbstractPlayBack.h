#pragma once

#include <memory>

#include "CorvaGUIToolkit/BaseDialog.h"

class Ui_CAbstractPlayBack;

namespace corvane {
class ICamera;
}  // namespace corvane

namespace Corvane {
class CDeviceCfgBusiness;
}  // namespace Corvane

namespace CorvaGUIToolkit {
class CSecondarySortFilterModel;
}  // namespace CorvaGUIToolkit

namespace Dataloom {
class CEncodeLogicModel;
}  // namespace Dataloom

// The abstract video player of the Tool menu: a camera, a start and a stop
// time of one day, and "Search". The search checks the input and looks the
// camera's storage server up; no playback library is loaded, so the playing
// area stays empty. A tool window, kept for the client's run.
class CAbstractPlayBack : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CAbstractPlayBack(QWidget* parent);
    ~CAbstractPlayBack() override;

    // Shaped as the playback library's error callback, with the dialog as
    // user pointer; any thread: only emits SignalErrorCode.
    static void ErrorCodeCallback(void* user, int code);
    // The storage server's channel that records the camera; 1 when none does
    // or the server's channel groups cannot be read. Blocks on the server.
    int GetChannelNoInStorageServer(int loginID, const corvane::ICamera* camera);

signals:
    void SignalErrorCode(int iErrorCode);

public slots:
    void OnClickSearchBtn();
    void OnGetErrorCode(int iErrorCode);

private:
    void InitTree();
    void ShowNotice(const QString& text);

    std::unique_ptr<Ui_CAbstractPlayBack> m_pUi;
    std::unique_ptr<Corvane::CDeviceCfgBusiness> m_pDeviceCfg;
    Dataloom::CEncodeLogicModel* m_pSourceModel = nullptr;
    CorvaGUIToolkit::CSecondarySortFilterModel* m_pFilterModel = nullptr;
};
