#include "CorvaPlayWindow/ui/PlayWindow/StreamKeyConfigWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/PasswordLineEdit.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "logical/PublicInterface/ISkyletCamera.h"

namespace CorvaPlayWindow {

CStreamKeyConfigWindow::CStreamKeyConfigWindow(int iMargin, QWidget* parent, bool /*bPopup*/)
    : QFrame(parent), m_iMargin(iMargin)
{
    setObjectName(QStringLiteral("UiStreamKeyConfigWindow"));
    m_pLabelInfo = new QLabel(
        QCoreApplication::translate("UiStreamKeyConfigWindow",
                                    "The video is encrypted, please input the stream key to view the video."),
        this);
    m_pLabelInfo->setObjectName(QStringLiteral("m_pLabelInfo"));
    m_pLabelInfo->setAlignment(Qt::AlignCenter);
    m_pLabelInfo->setWordWrap(true);
    m_pLabelInfo->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    m_pLineEditStreamKey = new CorvaGUIToolkit::CPasswordLineEdit(this);
    m_pLineEditStreamKey->setObjectName(QStringLiteral("m_pLineEditStreamKey"));
    m_pLineEditStreamKey->setFixedSize(200, 24);
    m_pLineEditStreamKey->setPlaceholderText(tr("Stream Key"));
    m_pBtnOK = new QPushButton(QCoreApplication::translate("UiStreamKeyConfigWindow", "OK"), this);
    m_pBtnOK->setObjectName(QStringLiteral("m_pBtnOK"));
    m_pBtnOK->setFixedSize(80, 26);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(m_pLabelInfo);
    layout->addWidget(m_pLineEditStreamKey, 0, Qt::AlignHCenter);
    layout->addWidget(m_pBtnOK, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(m_pBtnOK, &QPushButton::clicked, this, &CStreamKeyConfigWindow::OnOKBtnClicked);
}

void CStreamKeyConfigWindow::SetCamera(corvane::ISkyletCamera* pCamera)
{
    m_pCamera = pCamera;
    if (m_pCamera)
        m_pLineEditStreamKey->setText(CorvaGUIToolkit::ConvertToUnicode(m_pCamera->GetStreamKey()));
}

void CStreamKeyConfigWindow::AdjustGeometry()
{
    const QWidget* parent = parentWidget();
    if (!parent)
        return;
    setGeometry(m_iMargin, m_iMargin, parent->width() - 2 * m_iMargin, parent->height() - 2 * m_iMargin);
}

void CStreamKeyConfigWindow::OnOKBtnClicked()
{
    if (!m_pCamera)
        return;
    const QString text = m_pLineEditStreamKey->text();
    static const QRegularExpression lettersAndDigits(QStringLiteral("^[0-9A-Za-z]+$"));
    if (!text.isEmpty() && !lettersAndDigits.match(text).hasMatch()) {
        RefuseKey(tr("Only the numeric and letter are valid."));
        return;
    }
    const std::string key = CorvaGUIToolkit::ConvertFromUnicode(text);
    if (!m_pCamera->IsStreamKeyCorrect(key)) {
        RefuseKey(tr("Stream key is not correct."));
        return;
    }
    m_pCamera->SetStreamKey(key, true);
    hide();
    emit SignalStreamKeyCorrect();
}

void CStreamKeyConfigWindow::RefuseKey(const QString& strWhy)
{
    m_pLineEditStreamKey->setFocus();
    CorvaGUIToolkit::CToolTip::ShowText(m_pLineEditStreamKey->mapToGlobal(QPoint(0, 0)), strWhy);
}

}  // namespace CorvaPlayWindow
