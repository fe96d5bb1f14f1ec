#include "ui/MainWindow/ToolDialogs/TextFileDialog.h"

#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace Corvane {

CTextFileDialog::CTextFileDialog(const QString& title, QWidget* parent) : CBaseDialogWithBottom(parent)
{
    SetTitle(title);
    SetCloseBtnVisible(true);
    GetCancelBtn()->hide();

    m_pText = new QPlainTextEdit(GetSetUpUiWidget());
    m_pText->setObjectName(QStringLiteral("m_pTextFileView"));
    m_pText->setReadOnly(true);
    // The licence texts are laid out in columns of fixed-width characters.
    m_pText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_pText->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_pText);
    resize(900, 700);
}

bool CTextFileDialog::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        FOUNDRY_LOG_ERROR(corvane::loggers::kMainWindow, "The text file '%s' cannot be read: %s", qUtf8Printable(path),
                          qUtf8Printable(file.errorString()));
        return false;
    }
    m_pText->setPlainText(QString::fromUtf8(file.readAll()));
    m_strFilePath = path;
    return true;
}

QString CTextFileDialog::GetText() const
{
    return m_pText->toPlainText();
}

}  // namespace Corvane
