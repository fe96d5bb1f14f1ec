#include "CorvaGUIToolkit/MenuStyleWidget.h"

#include <QVBoxLayout>

namespace CorvaGUIToolkit {

namespace {

// Room for the border picture around the content.
constexpr int kContentMargin = 15;

}  // namespace

CMenuStyleWidget::CMenuStyleWidget(QWidget* parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint), m_pLayout(new QVBoxLayout(this))
{
    m_pLayout->setContentsMargins(kContentMargin, kContentMargin, kContentMargin, kContentMargin);
    m_pLayout->setSpacing(0);
}

void CMenuStyleWidget::SetContentWidget(QWidget* content)
{
    if (content == m_pContent)
        return;
    delete m_pContent;
    m_pContent = content;
    if (content)
        m_pLayout->addWidget(content);
}

}  // namespace CorvaGUIToolkit
