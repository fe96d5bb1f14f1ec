#include "CorvaGUIToolkit/WarningDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace CorvaGUIToolkit {

namespace {

constexpr int kPictureSize = 48;

QPixmap PictureOrStandard(const QPixmap& pixmap, const QWidget& box, bool question)
{
    if (!pixmap.isNull())
        return pixmap;
    const QStyle::StandardPixmap standard = question ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxInformation;
    return box.style()->standardIcon(standard).pixmap(kPictureSize, kPictureSize);
}

}  // namespace

CWarningDlg::CWarningDlg(const QString& title, const QString& text, const QPixmap& pixmap, bool question,
                         QWidget* parent)
    : CBaseDialogWithBottom(parent)
{
    SetTitle(title);
    SetCloseBtnVisible(true);
    GetCancelBtn()->setVisible(question);

    auto* picture = new QLabel(GetSetUpUiWidget());
    picture->setObjectName(QStringLiteral("CWarningDlgPicture"));
    picture->setPixmap(PictureOrStandard(pixmap, *this, question));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_pTextLabel = new QLabel(text, GetSetUpUiWidget());
    m_pTextLabel->setObjectName(QStringLiteral("CWarningDlgText"));
    m_pTextLabel->setWordWrap(true);
    m_pTextLabel->setTextFormat(Qt::PlainText);
    m_pTextLabel->setMinimumWidth(260);
    m_pTextLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* layout = new QHBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(16, 12, 16, 4);
    layout->setSpacing(12);
    layout->addWidget(picture);
    layout->addWidget(m_pTextLabel, 1);
}

QString CWarningDlg::GetText() const
{
    return m_pTextLabel->text();
}

int CWarningDlg::ShowMessageInfo(const QString& title, const QString& text, QWidget* parent, const QPixmap& pixmap)
{
    CWarningDlg box(title, text, pixmap, false, parent);
    return box.exec();
}

int CWarningDlg::CheckMessageInfo(const QString& title, const QString& text, QWidget* parent, const QPixmap& pixmap)
{
    CWarningDlg box(title, text, pixmap, true, parent);
    return box.exec() == QDialog::Accepted ? 1 : 0;
}

}  // namespace CorvaGUIToolkit
