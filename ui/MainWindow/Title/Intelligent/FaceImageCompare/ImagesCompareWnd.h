#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QByteArray>
#include <QFrame>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QRect>

#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompareController.h"

class CCmpPictureFrame;
class QHBoxLayout;
class QImage;
class QLabel;
class QVBoxLayout;

namespace corvane {
class IAbstractDevice;
}
namespace CorvaGUIToolkit {
class CPushButton;
class CToolButton;
}  // namespace CorvaGUIToolkit

class Ui_CImagesCompareWnd
{
public:
    QVBoxLayout* verticalLayout_2 = nullptr;
    CCmpPictureFrame* m_pFramePicture = nullptr;
    QLabel* frame_2 = nullptr;
    QFrame* frame = nullptr;
    CorvaGUIToolkit::CPushButton* m_pPBtAdd = nullptr;
    QWidget* m_pMulPicWidgetLocal = nullptr;
    CorvaGUIToolkit::CToolButton* m_pBtnPreLocal = nullptr;
    CorvaGUIToolkit::CToolButton* m_pBtnNextLocal = nullptr;
    CCmpPictureFrame* m_pFrame1Local = nullptr;
    CCmpPictureFrame* m_pFrame2Local = nullptr;
    CCmpPictureFrame* m_pFrame3Local = nullptr;

    void setupUi(QFrame* window);
    void retranslateUi(QFrame* window);
};

// One side of the comparison: a picture (a local file, a drop or a
// capture) whose faces the chosen device finds; one face is chosen, shown
// outlined, and its model data is what the comparison sends. Several faces
// also fill a strip of thumbnails to choose from.
class CImagesCompareWnd : public QFrame
{
    Q_OBJECT

public:
    explicit CImagesCompareWnd(QWidget* parent = nullptr);
    ~CImagesCompareWnd() override;

    // Reads the file, has the device find its faces behind a wait the
    // operator may cancel, lets him choose one; true when a face is shown.
    bool GetFaceData(QString path, QPixmap picture);
    // A local file the operator chose: its name is checked before it loads.
    void PickLocalPicture(const QString& path);
    // The picture of a chosen, dropped or captured file; null when it is no
    // picture or larger than OutsideFile::kMaxBytes (logged), since the
    // window reads it whole and sends it to the device.
    static QImage LoadPicture(const QString& path);
    void SetDevice(corvane::IAbstractDevice* device) { m_pDevice = device; }
    void SetPixmap(QPixmap picture);
    // The chosen face's model data; unchanged when no face is chosen.
    void GetCompareData(std::string& modelData) const;

    // How long a device may take to find the faces (30 s by default), and
    // what keeps the wait up after a success (500 ms); both for tests.
    void SetDetectionLimit(int ms) { m_iDetectionLimitMs = ms; }
    void SetDetectionPause(std::function<void(int)> pause) { m_detectionPause = std::move(pause); }

    Ui_CImagesCompareWnd ui;
    // The strip of thumbnails is never shown (the page's capture side).
    bool m_bHideMulPic = false;

signals:
    void SignalWidgetHide();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnTogglePicture();
    void OnSelectLocalPicture();
    void OnSelectCmpPicture();
    void OnWidgetHide();

private:
    bool ReadPicture(const QString& path);
    bool DetectFaces();
    // The face chosen among several, from 0; -1 when the picker was cancelled.
    int ChooseFace();
    void ShowChosenFace();
    void FillStrip();
    void ShowStripFaces();
    void MarkSelectedFrame();
    void SetPreviousEnabled(bool enabled);
    void SetNextEnabled(bool enabled, bool bordered = false);
    int FaceOf(CCmpPictureFrame* frame) const;

    std::shared_ptr<Corvane::CFaceImageCompareController> m_pController;
    QList<Corvane::PictureData> m_listFaces;
    QByteArray m_pictureBytes;
    corvane::IAbstractDevice* m_pDevice = nullptr;
    QList<CCmpPictureFrame*> m_listFrames;
    QMap<CCmpPictureFrame*, int> m_mapFrameFace;
    QList<QPixmap> m_listFacePixmaps;
    int m_iSelectedFace = -1;
    QRect m_highlight;
    QPixmap m_picture;
    QLabel* m_pHintLabel = nullptr;
    int m_iDetectionLimitMs = 30000;
    std::function<void(int)> m_detectionPause;
};
