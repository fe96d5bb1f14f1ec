#pragma once

#include <memory>
#include <string>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewEvent.h"

class CCmpPictureFrame;
class CImagesCompareWnd;
class CStreamPlayWindow;
class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace corvane {
class IAbstractDevice;
class ICamera;
}  // namespace corvane
namespace CorvaGUIToolkit {
class CLabel;
class CPushButton;
}  // namespace CorvaGUIToolkit
namespace Corvane {
class CAlarmLiveViewBasePlugin;
class CAlarmLiveViewPlaybackBasePlugin;
class CRoundCompareWgt;

// A similarity of 0 to 1 as the dial shows it: a percentage with at most two
// decimals, cut ("87.65%" for 0.87654, "50%" for 0.5).
QString SimilarityText(float similarity);
}  // namespace Corvane

class Ui_CFaceImageCompare
{
public:
    QPushButton* m_pBnByDevice = nullptr;
    QPushButton* m_pBnByLocal = nullptr;
    QStackedWidget* m_pCardStackedWgt = nullptr;
    QWidget* m_pLocalWgt1 = nullptr;
    CImagesCompareWnd* m_pFrameLocal1 = nullptr;
    QWidget* m_pCardWgt = nullptr;
    CCmpPictureFrame* m_pFrameByCard = nullptr;
    CorvaGUIToolkit::CLabel* m_pLabelCard = nullptr;
    QPushButton* pushButton = nullptr;
    Corvane::CRoundCompareWgt* m_pLocalResultWgt = nullptr;
    QFrame* m_FrameSim = nullptr;
    QLabel* m_pLabelSim = nullptr;
    QLabel* m_pLabelSimData = nullptr;
    QStackedWidget* m_pCameraStackedWgt = nullptr;
    QWidget* m_pLocalWgt2 = nullptr;
    CImagesCompareWnd* m_pFrameLocal2 = nullptr;
    QWidget* m_pCameraWgt = nullptr;
    CCmpPictureFrame* m_pFrameByIPC = nullptr;
    CorvaGUIToolkit::CLabel* m_pLabelCamera = nullptr;
    QPushButton* m_pPbtSelectCamera = nullptr;
    QWidget* m_pCameraWgt2 = nullptr;
    CImagesCompareWnd* m_pCameraInnerWgt = nullptr;
    CorvaGUIToolkit::CPushButton* m_pPbnStart = nullptr;
    CorvaGUIToolkit::CLabel* m_pLabelDevice = nullptr;
    CorvaGUIToolkit::CPushButton* m_pPBtDeviceConfig = nullptr;

    void setupUi(QWidget* content);
    void retranslateUi(QWidget* content);
};

// Two face pictures side by side, compared by a device the operator
// chooses: local pictures (dropped or picked), or an ID-card photo against
// a capture of a camera's live view. The device finds the faces and rates
// their likeness; each mode keeps its last result. The opener gives it its
// title, builds it with InitUI() and runs it modally.
class CFaceImageCompare : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CFaceImageCompare(QWidget* parent);
    ~CFaceImageCompare() override;

    void InitUI();

    // How long a device may take to compare (30 s by default); for tests.
    void SetCompareLimit(int ms) { m_iCompareLimitMs = ms; }

    Ui_CFaceImageCompare ui;

signals:
    void SignalStartCardReader();
    void SignalStopCardReader();
    void SignalStateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnClickDeviceAcQuisitionComparison();
    void OnClickLocalPicture();
    void OnSelectDevice();
    void OnStartCompare();
    void OnSelectCamera();
    void OnStartCardReader();
    void OnStopCardReader();
    void OnSnapShot(const QString& path, QWidget* source);
    void OnPicClose();
    void OnStateChanged();
    void OnLiveViewStateChanged(CorvaPlayWindow::CLiveViewEvent event);

private:
    void Notice(const QString& text);
    // The two faces' model data of the current mode; false, with its notice,
    // when a side has none.
    bool ReadCompareData();
    bool Compare(float& similarity);
    void SetUpCaptureWindows();
    void InitPlayWindow();
    void StartCameraLiveView();
    bool IsOwnPlayWindow(const QWidget* widget) const;
    bool AcceptsPictureDrag(QEvent* event) const;
    bool TakeDroppedPicture(CImagesCompareWnd* target, QEvent* event);

    QButtonGroup* m_pModeGroup = nullptr;
    int m_iCompareMode = 0;
    corvane::IAbstractDevice* m_pDevice = nullptr;
    corvane::ICamera* m_pCamera = nullptr;
    bool m_bLiveViewShown = true;
    // Nothing binds a card reader on this system: it is never ready.
    bool m_bIDReaderReady = false;
    std::string m_strCompareDataA;
    std::string m_strCompareDataB;
    bool m_bDeviceResult = false;
    float m_fDeviceSimilarity = 0.0F;
    bool m_bLocalResult = false;
    float m_fLocalSimilarity = 0.0F;
    CStreamPlayWindow* m_pPlayWindow = nullptr;
    std::unique_ptr<Corvane::CAlarmLiveViewBasePlugin> m_pCameraResolver;
    std::unique_ptr<Corvane::CAlarmLiveViewPlaybackBasePlugin> m_pTimeProvider;
    int m_iCompareLimitMs = 30000;
};
