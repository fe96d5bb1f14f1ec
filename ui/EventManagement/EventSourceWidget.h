#pragma once

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QLineEdit;

namespace ACC {

// The source of an access-control linkage: event, card or MAC linkage, the
// host, the main and sub event type, a card number and a MAC address.
class CEventSourceWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CEventSourceWidget(QWidget* parent = nullptr);

signals:
    void EventLinkageClicked();
    void CardLinkageClicked();
    void MacLinkageCliked();
    void SignalSubAbilityCount(int count);

private:
    QButtonGroup* m_pLinkType;
    QComboBox* m_pHostList;
    QComboBox* m_pMainType;
    QComboBox* m_pSubType;
    QLineEdit* m_pCardNo;
    QLineEdit* m_pMac;
};

}  // namespace ACC
