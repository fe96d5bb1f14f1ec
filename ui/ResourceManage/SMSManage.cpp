#include "ui/ResourceManage/SMSManage.h"

#include <QLabel>
#include <QVBoxLayout>

CSMSManage::CSMSManage(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("CSMSManage"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* notice = new QLabel(tr("Stream media server management is not available in this version."), this);
    notice->setObjectName(QStringLiteral("m_pLabelNotAvailable"));
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    layout->addWidget(notice);
}
