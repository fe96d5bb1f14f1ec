#include "ui/EventManagement/EventSourceWidget.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace ACC {

CEventSourceWidget::CEventSourceWidget(QWidget* parent)
    : QWidget(parent), m_pLinkType(new QButtonGroup(this)), m_pHostList(new QComboBox(this)),
      m_pMainType(new QComboBox(this)), m_pSubType(new QComboBox(this)), m_pCardNo(new QLineEdit(this)),
      m_pMac(new QLineEdit(this))
{
    auto* types = new QHBoxLayout;
    const QString texts[] = {tr("Event Linkage"), tr("Card Linkage"), tr("Mac Linkage")};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(texts[i], this);
        m_pLinkType->addButton(button, i);
        types->addWidget(button);
    }
    types->addStretch();
    m_pMac->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("([A-Fa-f0-9]{2}:){5}[A-Fa-f0-9]{2}")), m_pMac));
    auto* layout = new QFormLayout(this);
    layout->addRow(types);
    layout->addRow(tr("Host List"), m_pHostList);
    layout->addRow(tr("Main Type"), m_pMainType);
    layout->addRow(tr("Sub Type"), m_pSubType);
    layout->addRow(tr("Card No."), m_pCardNo);
    layout->addRow(tr("MAC Address"), m_pMac);
    connect(m_pLinkType, &QButtonGroup::idClicked, this, [this](int id) {
        if (id == 0)
            emit EventLinkageClicked();
        else if (id == 1)
            emit CardLinkageClicked();
        else
            emit MacLinkageCliked();
    });
}

}  // namespace ACC
