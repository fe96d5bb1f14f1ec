#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/ImagesCompareWnd.h"

#include <algorithm>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/FileDialogs.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/TextFit.h"
#include "CorvaGUIToolkit/ToolButton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/Wait.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/InformationMgr.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Error.h"
#include "logical/PublicInterface/IAbstractDevice.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/CmpPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/MultiFacePictureDlg.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/PublicWidget/OutsideFile.h"
#include "ui/Public/WaitAnimation.h"

namespace {

constexpr char kPictureLogger[] = "FaceImageCompare";
constexpr int kShortestWaitMs = 500;
constexpr int kLongestNameCharacters = 64;
// The picture frame is square; the empty-picture background fills its top,
// the drag-and-drop hint the rest.
constexpr int kPictureSide = 280;
constexpr int kBackgroundHeight = 214;
constexpr int kHintPointSize = 12;
constexpr int kHintLeastPointSize = 7;
constexpr char kPreviousOff[] =
    "QToolButton#m_pBtnPreLocal{border-image:url(:/Corvane/Icon/Images/Public/Icon/left.png);} \n";
constexpr char kPreviousOn[] =
    "QToolButton#m_pBtnPreLocal{border-image:url(:/Corvane/Icon/Images/Public/Icon/left_sel.png);} \n";
constexpr char kNextOff[] =
    "QToolButton#m_pBtnNextLocal{border-image:url(:/Corvane/Icon/Images/Public/Icon/right.png);} \n";
constexpr char kNextOn[] =
    "QToolButton#m_pBtnNextLocal{border-image:url(:/Corvane/Icon/Images/Public/Icon/right_sel.png);} \n";
constexpr char kNextOnBordered[] =
    "QToolButton#m_pBtnNextLocal{border-image:url(:/Corvane/Icon/Images/Public/Icon/right_sel.png);"
    "border-color: rgb(216, 216, 216);border: 1px solid;} \n";
constexpr char kWindowPanelBorder[] = "border: 1px solid rgb(217, 218, 220);";

// What one detection works on and gives back: shared with the pool task,
// which may outlive a wait the operator cancelled.
struct Detection
{
    std::shared_ptr<Corvane::CFaceImageCompareController> controller;
    QByteArray bytes;
    int login = -1;
    QList<Corvane::PictureData> faces;
    std::int32_t error = 0;
    bool failed = false;
};

CCmpPictureFrame* PictureFrame(QWidget* parent, const char* name, int side)
{
    auto* frame = new CCmpPictureFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFixedSize(side, side);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

CorvaGUIToolkit::CToolButton* SlideButton(QWidget* parent, const char* name)
{
    auto* button = new CorvaGUIToolkit::CToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(24, 80);
    button->setAutoRaise(false);
    return button;
}

void Notice(const QString& text, QWidget* parent)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, parent, false, false, false);
}

}  // namespace

void Ui_CImagesCompareWnd::setupUi(QFrame* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("CImagesCompareWnd"));
    window->resize(280, 400);
    verticalLayout_2 = new QVBoxLayout(window);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    m_pFramePicture = PictureFrame(window, "m_pFramePicture", kPictureSide);
    m_pFramePicture->setAcceptDrops(true);
    m_pFramePicture->setLineWidth(0);
    // The empty-picture background lies over the top of the picture frame.
    frame_2 = new QLabel(m_pFramePicture);
    frame_2->setObjectName(QStringLiteral("frame_2"));
    frame_2->setGeometry(0, 0, kPictureSide, kBackgroundHeight);
    frame_2->setAlignment(Qt::AlignCenter);
    frame_2->setStyleSheet(
        QStringLiteral("QLabel#frame_2{background-image:url(:/Corvane/Icon/Images/Public/Icon/FaceCmpBgByLocal.png);}"));
    verticalLayout_2->addWidget(m_pFramePicture);

    frame = new QFrame(window);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFixedHeight(38);
    frame->setStyleSheet(QStringLiteral("QFrame#frame{") + QLatin1String(kWindowPanelBorder) + QStringLiteral("}"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Sunken);
    auto* addLayout = new QHBoxLayout(frame);
    addLayout->setContentsMargins(0, 0, 0, 0);
    m_pPBtAdd = new CorvaGUIToolkit::CPushButton(frame);
    m_pPBtAdd->setObjectName(QStringLiteral("m_pPBtAdd"));
    // At least the form's 98 pixels, wider where the text needs it.
    m_pPBtAdd->setMinimumWidth(98);
    m_pPBtAdd->setFixedHeight(24);
    addLayout->addStretch();
    addLayout->addWidget(m_pPBtAdd);
    addLayout->addStretch();
    verticalLayout_2->addWidget(frame);

    m_pMulPicWidgetLocal = new QWidget(window);
    m_pMulPicWidgetLocal->setObjectName(QStringLiteral("m_pMulPicWidgetLocal"));
    m_pMulPicWidgetLocal->setFixedHeight(82);
    m_pMulPicWidgetLocal->setStyleSheet(QStringLiteral("QWidget#m_pMulPicWidgetLocal{") + QLatin1String(kWindowPanelBorder) +
                                        QStringLiteral("}"));
    auto* strip = new QHBoxLayout(m_pMulPicWidgetLocal);
    strip->setSpacing(0);
    strip->setContentsMargins(0, 0, 0, 0);
    m_pBtnPreLocal = SlideButton(m_pMulPicWidgetLocal, "m_pBtnPreLocal");
    m_pBtnNextLocal = SlideButton(m_pMulPicWidgetLocal, "m_pBtnNextLocal");
    auto* thumbnails = new QHBoxLayout();
    thumbnails->setSpacing(4);
    thumbnails->setContentsMargins(0, 4, 0, 4);
    m_pFrame1Local = PictureFrame(m_pMulPicWidgetLocal, "m_pFrame1Local", 72);
    m_pFrame2Local = PictureFrame(m_pMulPicWidgetLocal, "m_pFrame2Local", 72);
    m_pFrame3Local = PictureFrame(m_pMulPicWidgetLocal, "m_pFrame3Local", 72);
    thumbnails->addWidget(m_pFrame1Local);
    thumbnails->addWidget(m_pFrame2Local);
    thumbnails->addWidget(m_pFrame3Local);
    strip->addWidget(m_pBtnPreLocal);
    strip->addLayout(thumbnails);
    strip->addWidget(m_pBtnNextLocal);
    verticalLayout_2->addWidget(m_pMulPicWidgetLocal);
    retranslateUi(window);
}

void Ui_CImagesCompareWnd::retranslateUi(QFrame* window)
{
    window->setWindowTitle(QCoreApplication::translate("CImagesCompareWnd", "CImagesCompareWnd"));
    m_pPBtAdd->setText(QCoreApplication::translate("CImagesCompareWnd", "Add Local Picture"));
}

CImagesCompareWnd::CImagesCompareWnd(QWidget* parent)
    : QFrame(parent), m_pController(std::make_shared<Corvane::CFaceImageCompareController>())
{
    ui.setupUi(this);
    // Under the empty-picture background, inside the picture frame, so that it
    // stays there wherever the layout puts the frame; it names the button the
    // operator sees, and its font shrinks where the installed one needs more room.
    m_pHintLabel = new QLabel(ui.m_pFramePicture);
    m_pHintLabel->setObjectName(QStringLiteral("m_pHintLabel"));
    m_pHintLabel->setGeometry(0, kBackgroundHeight, kPictureSide, kPictureSide - kBackgroundHeight);
    m_pHintLabel->setAlignment(Qt::AlignCenter);
    m_pHintLabel->setFont(QFont(QStringLiteral("SimSun"), kHintPointSize, QFont::Normal));
    m_pHintLabel->setStyleSheet(QStringLiteral("background-color: rgb(226, 226, 226);"));
    m_pHintLabel->setWordWrap(true);
    m_pHintLabel->setText(
        tr("Drag the picture to the frame below,\n click %1 to add pictures to compare.").arg(ui.m_pPBtAdd->text()));
    CorvaGUIToolkit::FitFontToBox(*m_pHintLabel, kHintPointSize, kHintLeastPointSize);
    m_listFrames = {ui.m_pFrame1Local, ui.m_pFrame2Local, ui.m_pFrame3Local};
    for (CCmpPictureFrame* thumbnail : m_listFrames) {
        connect(thumbnail, &CCmpPictureFrame::SignalClicked, this, &CImagesCompareWnd::OnSelectCmpPicture);
        thumbnail->m_bShowCloseBtn = false;
    }
    ui.m_pMulPicWidgetLocal->hide();
    connect(ui.m_pPBtAdd, &QPushButton::clicked, this, &CImagesCompareWnd::OnSelectLocalPicture);
    connect(ui.m_pBtnPreLocal, &QToolButton::clicked, this, &CImagesCompareWnd::OnTogglePicture);
    connect(ui.m_pBtnNextLocal, &QToolButton::clicked, this, &CImagesCompareWnd::OnTogglePicture);
    connect(ui.m_pFramePicture, &CCmpPictureFrame::SignalWidgetHide, this, &CImagesCompareWnd::OnWidgetHide);
}

CImagesCompareWnd::~CImagesCompareWnd() = default;

void CImagesCompareWnd::OnSelectLocalPicture()
{
    PickLocalPicture(CorvaGUIToolkit::FileDialogs::GetOpenFileName(this, tr("Select a Picture"),
                                                                    tr("Picture Files") + "(*.jpg *.jpeg)"));
}

void CImagesCompareWnd::PickLocalPicture(const QString& path)
{
    if (path.isEmpty())
        return;
    if (path.mid(path.lastIndexOf('/') + 1).size() >= kLongestNameCharacters) {
        CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
            tr("The picture name should contain less than 64 characters.") + tr("Selecting the picture failed."), this);
        return;
    }
    const QImage image = LoadPicture(path);
    if (image.isNull()) {
        Notice(tr("Selecting picture failed."), nullptr);
        return;
    }
    GetFaceData(path, QPixmap::fromImage(image));
}

QImage CImagesCompareWnd::LoadPicture(const QString& path)
{
    return Corvane::OutsideFile::ReadPicture(path, kPictureLogger);
}

bool CImagesCompareWnd::ReadPicture(const QString& path)
{
    m_pictureBytes = Corvane::OutsideFile::Read(path, kPictureLogger);
    return !m_pictureBytes.isEmpty();
}

bool CImagesCompareWnd::DetectFaces()
{
    auto detection = std::make_shared<Detection>();
    detection->controller = m_pController;
    detection->bytes = m_pictureBytes;
    detection->login = m_pDevice->GetLoginUserID();
    std::function<void(int)> pause = m_detectionPause;
    auto task = [detection, pause] {
        unsigned int counter = 0;
        if (!detection->controller->GetFaceCaptureData(detection->faces, detection->bytes.constData(),
                                                        detection->bytes.size(), counter, detection->login)) {
            detection->failed = true;
            detection->error = Foundry::Error::GetLastError().code;
            return;
        }
        if (pause)
            pause(kShortestWaitMs);
        else
            CorvaGUIToolkit::qWait(kShortestWaitMs);
    };
    using WaitEnd = CorvaGUIToolkit::CWaitWatcher::WaitEnd;
    const WaitEnd end = CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->RunWithLimit(
        CorvaGUIToolkit::GetParentWindow(this),
        QString::fromLatin1(Corvane::kWaitAnimationPath), tr("Processing..."), task,
        m_iDetectionLimitMs);
    if (end == WaitEnd::Cancelled)
        return false;
    CPublicClientController* controller = Corvane::PublicController();
    const std::int32_t error = end == WaitEnd::TimedOut ? std::int32_t(NVX_ERR_TIMEOUT) : detection->error;
    if (end == WaitEnd::TimedOut || detection->failed) {
        Notice(tr("Selecting picture failed.%1").arg(controller ? controller->GetErrorInfoByCode(1, error) : QString()),
               this);
        return false;
    }
    m_listFaces = detection->faces;
    return true;
}

bool CImagesCompareWnd::GetFaceData(QString path, QPixmap picture)
{
    m_listFaces.clear();
    m_listFacePixmaps.clear();
    // The thumbnails of an earlier picture no longer match the faces.
    ui.m_pMulPicWidgetLocal->hide();
    if (!ReadPicture(path))
        return false;
    if (!m_pDevice) {
        Notice(tr("Select Device."), nullptr);
        return false;
    }
    if (!DetectFaces())
        return false;
    if (m_listFaces.isEmpty()) {
        ui.m_pFramePicture->SetPictureRect(0, 0, 0, 0);
        Notice(tr("No human face recognized."), this);
        return false;
    }
    for (const Corvane::PictureData& face : m_listFaces)
        m_listFacePixmaps << face.pixFace;
    m_iSelectedFace = ChooseFace();
    if (m_iSelectedFace < 0)
        return false;
    ui.frame_2->hide();
    m_pHintLabel->hide();
    for (CCmpPictureFrame* thumbnail : m_listFrames)
        thumbnail->SetPixmap(QPixmap());
    m_picture = picture;
    ShowChosenFace();
    FillStrip();
    return true;
}

int CImagesCompareWnd::ChooseFace()
{
    if (m_listFaces.size() == 1)
        return 0;
    CMultiFacePictureDlg picker(this);
    picker.SetTitle(tr("Select Target"));
    picker.ShowUI(m_listFacePixmaps);
    picker.exec();
    const int chosen = picker.GetComparePic() - 1;
    return chosen >= 0 && chosen < m_listFaces.size() ? chosen : -1;
}

void CImagesCompareWnd::ShowChosenFace()
{
    const Corvane::PictureData& face = m_listFaces[m_iSelectedFace];
    if (m_listFaces.size() > 1)
        ui.m_pFramePicture->SetPictureRect(face.fX, face.fY, face.fWidth, face.fHeight);
    else
        ui.m_pFramePicture->SetPictureRect(0, 0, 0, 0);
    ui.m_pFramePicture->SetPixmap(m_picture);
}

void CImagesCompareWnd::FillStrip()
{
    if (m_listFaces.size() < 2) {
        ui.m_pMulPicWidgetLocal->hide();
        return;
    }
    ui.m_pMulPicWidgetLocal->setVisible(!m_bHideMulPic);
    const int first = m_iSelectedFace >= 2 ? m_iSelectedFace - 2 : 0;
    for (int i = 0; i < m_listFrames.size(); ++i) {
        if (first + i < m_listFaces.size() || m_iSelectedFace >= 2)
            m_mapFrameFace[m_listFrames[i]] = first + i;
    }
    ShowStripFaces();
    MarkSelectedFrame();
    SetPreviousEnabled(m_iSelectedFace >= 3);
    const int lastShown = std::min<int>(first + 2, m_listFaces.size() - 1);
    SetNextEnabled(lastShown < m_listFaces.size() - 1);
}

int CImagesCompareWnd::FaceOf(CCmpPictureFrame* frame) const
{
    const int face = m_mapFrameFace.value(frame, -1);
    return face >= 0 && face < m_listFacePixmaps.size() ? face : -1;
}

void CImagesCompareWnd::ShowStripFaces()
{
    for (CCmpPictureFrame* thumbnail : m_listFrames) {
        const int face = FaceOf(thumbnail);
        if (face >= 0)
            thumbnail->SetPixmap(m_listFacePixmaps[face]);
    }
}

void CImagesCompareWnd::MarkSelectedFrame()
{
    for (CCmpPictureFrame* thumbnail : m_listFrames) {
        thumbnail->m_bSelected = FaceOf(thumbnail) == m_iSelectedFace && m_iSelectedFace >= 0;
        if (thumbnail->m_bSelected)
            m_highlight = QRect(0, 0, thumbnail->width(), thumbnail->height());
        thumbnail->update();
    }
    update();
}

void CImagesCompareWnd::SetPreviousEnabled(bool enabled)
{
    ui.m_pBtnPreLocal->setEnabled(enabled);
    ui.m_pBtnPreLocal->setStyleSheet(QLatin1String(enabled ? kPreviousOn : kPreviousOff));
}

void CImagesCompareWnd::SetNextEnabled(bool enabled, bool bordered)
{
    ui.m_pBtnNextLocal->setEnabled(enabled);
    ui.m_pBtnNextLocal->setStyleSheet(QLatin1String(!enabled ? kNextOff : bordered ? kNextOnBordered : kNextOn));
}

void CImagesCompareWnd::OnTogglePicture()
{
    const bool previous = sender() == ui.m_pBtnPreLocal;
    const int step = previous ? -1 : 1;
    // Never slide a face index out of the list, whatever the buttons say.
    const int firstAfter = m_mapFrameFace.value(m_listFrames.first(), 0) + step;
    const int lastAfter = m_mapFrameFace.value(m_listFrames.last(), 0) + step;
    if (firstAfter < 0 || lastAfter >= m_listFacePixmaps.size())
        return;
    for (CCmpPictureFrame* thumbnail : m_listFrames)
        m_mapFrameFace[thumbnail] += step;
    ShowStripFaces();
    if (previous) {
        SetNextEnabled(true, true);
        SetPreviousEnabled(firstAfter != 0);
    } else {
        SetPreviousEnabled(true);
        SetNextEnabled(lastAfter != m_listFacePixmaps.size() - 1);
    }
    MarkSelectedFrame();
}

void CImagesCompareWnd::OnSelectCmpPicture()
{
    auto* clicked = qobject_cast<CCmpPictureFrame*>(sender());
    if (!clicked)
        return;
    const int face = FaceOf(clicked);
    if (face < 0 || face >= m_listFaces.size())
        return;
    m_iSelectedFace = face;
    MarkSelectedFrame();
    ShowChosenFace();
}

void CImagesCompareWnd::OnWidgetHide()
{
    m_listFaces.clear();
    m_listFacePixmaps.clear();
    emit SignalWidgetHide();
}

void CImagesCompareWnd::SetPixmap(QPixmap picture)
{
    ui.m_pFramePicture->SetPixmap(picture);
}

void CImagesCompareWnd::GetCompareData(std::string& modelData) const
{
    if (m_iSelectedFace >= 0 && m_iSelectedFace < m_listFaces.size())
        modelData = m_listFaces[m_iSelectedFace].strModelData;
}

void CImagesCompareWnd::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(255, 0, 0, 255), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawRect(m_highlight);
}
