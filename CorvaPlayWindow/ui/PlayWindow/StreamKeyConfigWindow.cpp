#include "CorvaPlayWindow/ui/PlayWindow/StreamKeyConfigWindow.h"

#include <QRegularExpression>

#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "logical/PublicInterface/ISkyletCamera.h"
#include "ui_StreamKeyConfigWindow.h"

namespace CorvaPlayWindow {

namespace {

constexpr int kKeyPage = 0;
constexpr int kButtonPage = 1;
constexpr int kKeyPageWidth = 260;
constexpr int kKeyPageHeight = 140;
constexpr int kKeyLength = 16;
constexpr QSize kPopupSize(280, 160);
constexpr int kPopupGap = 6;

}  // namespace

CStreamKeyConfigWindow::CStreamKeyConfigWindow(int iMargin, QWidget* parent, bool bPopup)
    : QFrame(parent), m_pUi(new Ui_UiStreamKeyConfigWindow), m_iMargin(iMargin)
{
    m_pUi->setupUi(this);
    if (bPopup) {
        setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
        m_pUi->m_pLabelInfo->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
    } else {
        m_pUi->m_pLabelInfo->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    }
    m_pUi->m_pLineEditStreamKey->setPlaceholderText(tr("Stream Key"));
    m_pUi->m_pLineEditStreamKey->setValidator(new CorvaGUIToolkit::CRegExpValidator(kKeyLength, this));
    connect(m_pUi->m_pBtnOK, &QPushButton::clicked, this, &CStreamKeyConfigWindow::OnOKBtnClicked);
    connect(m_pUi->m_pBtnStreamKey, &QPushButton::clicked, this, &CStreamKeyConfigWindow::OnStreamKeyBtnClicked);
}

CStreamKeyConfigWindow::~CStreamKeyConfigWindow()
{
    delete m_pPopup;
    m_pPopup = nullptr;
    delete m_pUi;
}

void CStreamKeyConfigWindow::SetCamera(corvane::ISkyletCamera* pCamera)
{
    m_pCamera = pCamera;
    if (m_pCamera)
        m_pUi->m_pLineEditStreamKey->setText(CorvaGUIToolkit::ConvertToUnicode(m_pCamera->GetStreamKey()));
}

void CStreamKeyConfigWindow::AdjustGeometry()
{
    adjustSize();
    const QWidget* parent = parentWidget();
    if (!parent)
        return;
    setGeometry(m_iMargin, m_iMargin, parent->width() - 2 * m_iMargin, parent->height() - 2 * m_iMargin);
    const bool fits = width() >= kKeyPageWidth && height() >= kKeyPageHeight;
    m_pUi->m_pStackedWidget->setCurrentIndex(fits ? kKeyPage : kButtonPage);
}

void CStreamKeyConfigWindow::OnOKBtnClicked()
{
    if (!m_pCamera)
        return;
    const QString text = m_pUi->m_pLineEditStreamKey->text();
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

void CStreamKeyConfigWindow::OnStreamKeyBtnClicked()
{
    if (!m_pCamera)
        return;
    if (!m_pPopup) {
        m_pPopup = new CStreamKeyConfigWindow(1, nullptr, true);
        connect(m_pPopup, &CStreamKeyConfigWindow::SignalStreamKeyCorrect, this, &QWidget::hide);
        connect(m_pPopup, &CStreamKeyConfigWindow::SignalStreamKeyCorrect, this,
                &CStreamKeyConfigWindow::SignalStreamKeyCorrect);
    }
    m_pPopup->SetCamera(m_pCamera);
    m_pPopup->setFixedSize(kPopupSize);

    const QPushButton* button = m_pUi->m_pBtnStreamKey;
    const QPoint buttonTopLeft = button->mapTo(this, QPoint(0, 0));
    QPoint at = mapToGlobal(buttonTopLeft + QPoint(button->width() + kPopupGap, 0));
    if (const QWidget* window = CorvaGUIToolkit::GetIndependentWindow(this, nullptr)) {
        const QRect frame(window->mapToGlobal(QPoint(0, 0)), window->size());
        const QPoint buttonGlobal = mapToGlobal(buttonTopLeft);
        if (at.x() + kPopupSize.width() + kPopupGap > frame.right())
            at.setX(buttonGlobal.x() - kPopupSize.width() - kPopupGap - 1);
        if (at.y() + kPopupSize.height() > frame.bottom())
            at.setY(buttonGlobal.y() + button->height() - kPopupSize.height());
    }
    m_pPopup->move(at);
    m_pPopup->show();
}

void CStreamKeyConfigWindow::RefuseKey(const QString& strWhy)
{
    m_pUi->m_pLineEditStreamKey->setFocus();
    CorvaGUIToolkit::CToolTip::ShowText(m_pUi->m_pLineEditStreamKey->mapToGlobal(QPoint(0, 0)), strWhy);
}

}  // namespace CorvaPlayWindow
