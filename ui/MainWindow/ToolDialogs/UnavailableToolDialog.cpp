#include "ui/MainWindow/ToolDialogs/UnavailableToolDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Corvane {

CUnavailableToolDialog::CUnavailableToolDialog(const QString& title, QWidget* parent) : CBaseDialogWithBottom(parent)
{
    SetTitle(title);
    SetCloseBtnVisible(true);
    GetCancelBtn()->hide();

    auto* text = new QLabel(tr("This tool is not available in this version."), GetSetUpUiWidget());
    text->setObjectName(QStringLiteral("m_pUnavailableLabel"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(text);
    setMinimumSize(360, 180);
}

}  // namespace Corvane
