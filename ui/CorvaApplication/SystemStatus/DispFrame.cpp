#include "ui/CorvaApplication/SystemStatus/DispFrame.h"

#include <QLayout>

#include "ui_DispFrame.h"

CDispFrame::CDispFrame(QWidget* parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint), m_pUi(std::make_unique<Ui::CDispFrame>())
{
    m_pUi->setupUi(this);
    setObjectName(QStringLiteral("DispFrame"));
}

CDispFrame::~CDispFrame() = default;

void CDispFrame::ShowStateFrame(const QString& title, const QString& value)
{
    m_pUi->m_pNameLbl->setText(title);
    m_pUi->m_pValueLbl->setText(value);
    // A longer name widens the panel now, before the label places it by its width.
    layout()->activate();
}
