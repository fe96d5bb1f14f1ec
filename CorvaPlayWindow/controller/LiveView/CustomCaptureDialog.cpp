#include "CorvaPlayWindow/controller/LiveView/CustomCaptureDialog.h"

#include <algorithm>

#include <QFile>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "Dataloom/PublicClientController.h"
#include "ui_CustomCaptureDialog.h"

namespace CorvaPlayWindow {

namespace {

constexpr int kPictureMaxWidth = 380;
constexpr int kPictureMaxHeight = 260;

int LocalBytes(const QString& text)
{
    return text.toLocal8Bit().size();
}

// A name that would put the picture into another folder.
bool LeavesFolder(const QString& name)
{
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String(".."));
}

QString SnapshotExtension()
{
    const CPublicClientController* client =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    return client && client->GetSnapshotPicType() == 1 ? QStringLiteral(".bmp") : QStringLiteral(".jpg");
}

// The file-name part of a path written with either kind of slash.
QString FileNameOf(const QString& path)
{
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

}  // namespace

CCustomCaptureDialog::CCustomCaptureDialog(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_CCustomCaptureDialog>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(491, 430);
    m_pUi->m_pEditName->setFixedSize(379, 28);
    m_pUi->m_pLabelPic->setFixedSize(382, 260);
    m_pUi->m_pLabelPic->setAlignment(Qt::AlignCenter);
    m_pUi->frame->setStyleSheet(QStringLiteral("QFrame{border:none;}"));
    m_pUi->m_pEditName->setFocus();
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOKBtnClicked()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancelBtnClicked()));
    SetCloseBtnVisible(true);
}

CCustomCaptureDialog::~CCustomCaptureDialog() = default;

void CCustomCaptureDialog::SetLabelName(const QString& strName)
{
    m_pUi->labelName->setText(strName);
}

QString CCustomCaptureDialog::GetText() const
{
    return m_pUi->m_pEditName->text().trimmed();
}

void CCustomCaptureDialog::SetText(const QString& strText)
{
    m_pUi->m_pEditName->setText(strText);
}

void CCustomCaptureDialog::SetValidator(const QValidator* pValidator)
{
    if (pValidator)
        m_pUi->m_pEditName->setValidator(pValidator);
}

void CCustomCaptureDialog::SetSnapShotFileInfo(const QString& strPath, const QString& strFileName)
{
    m_strSnapshotPath = strPath;
    m_strSnapshotFileName = strFileName;
    const QPixmap picture(strPath);
    if (picture.isNull()) {
        m_pUi->m_pLabelPic->clear();
        return;
    }
    m_pUi->m_pLabelPic->setPixmap(picture.scaled(std::min(picture.width(), kPictureMaxWidth),
                                                 std::min(picture.height(), kPictureMaxHeight), Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation));
}

void CCustomCaptureDialog::SetSnapshotToName(const QString& strPath)
{
    const QString fileName = FileNameOf(strPath);
    SetText(fileName);
    SetValidator(new CorvaGUIToolkit::CRegExpValidator(kMaxNameBytes, this));
    SetSnapShotFileInfo(strPath, fileName);
}

void CCustomCaptureDialog::ShowTip(const QString& strText)
{
    CorvaGUIToolkit::CToolTip::ShowText(m_pUi->m_pEditName->mapToGlobal(QPoint(0, 0)), strText, m_pUi->m_pEditName);
}

QString CCustomCaptureDialog::CheckedFileName()
{
    QString name = GetText();
    if (name.isEmpty()) {
        ShowTip(tr("Input cannot be empty."));
        return QString();
    }
    if (LocalBytes(name) > kMaxNameBytes) {
        ShowTip(tr("Input cannot exceed 64 characters."));
        return QString();
    }
    if (LeavesFolder(name)) {
        ShowTip(tr("The name cannot contain \"/\", \"\\\" or \"..\"."));
        return QString();
    }
    const QString extension = SnapshotExtension();
    if (!name.endsWith(extension)) {
        // Whole characters only, so that the cut name stays readable.
        while (LocalBytes(name) > kMaxNameBytes - extension.size())
            name.chop(1);
        name += extension;
    }
    return name;
}

void CCustomCaptureDialog::OnOKBtnClicked()
{
    const QString name = CheckedFileName();
    if (name.isEmpty())
        return;
    const QString folder = m_strSnapshotPath.left(m_strSnapshotPath.size() - m_strSnapshotFileName.size());
    const QString newPath = folder + name;
    if (newPath == m_strSnapshotPath) {
        accept();
        return;
    }
    // The rename refuses an existing file: a taken name is asked again.
    if (!QFile::rename(m_strSnapshotPath, newPath)) {
        ShowTip(tr("The file already exists. Please modify your name!"));
        return;
    }
    m_strSnapshotPath = newPath;
    accept();
}

void CCustomCaptureDialog::OnCancelBtnClicked()
{
    if (QFile::exists(m_strSnapshotPath))
        QFile::remove(m_strSnapshotPath);
    reject();
}

void CCustomCaptureDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            OnOKBtnClicked();
            return;
        case Qt::Key_Exit:
            OnCancelBtnClicked();
            return;
        default:
            CBaseDialogWithBottom::keyPressEvent(event);
    }
}

}  // namespace CorvaPlayWindow
