#pragma once

#include "ui/MainWindow/Title/Guide/AbstractPageWidget.h"

class QGridLayout;
class QLabel;

namespace CorvaGUIToolkit {
class CLabel;
}

namespace Corvane {
class CGuideFrame;
}

namespace Ui {

// The completion page: a tick beside "Configuration completed." over
// "Go to " and the "Real-time Alarm" link.
class CCurDealAlarmClass
{
public:
    QGridLayout* gridLayout = nullptr;
    Corvane::CGuideFrame* pPageFrame = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* m_label_Pic = nullptr;
    QLabel* m_labelDone = nullptr;
    QLabel* m_labelTip = nullptr;
    CorvaGUIToolkit::CLabel* m_label_Look = nullptr;

    void setupUi(QFrame* widget);
    void retranslateUi();
};

}  // namespace Ui

namespace Corvane {

// The wizard's last step: its link opens the real-time alarm page and ends
// the wizard.
class CCurDealAlarm : public CAbstractPageWidget
{
    Q_OBJECT

public:
    explicit CCurDealAlarm(QWidget* parent = nullptr);

    int GetPageType() const override { return GuidePage; }
    void LoadHomePageByTypeAndLanguage();
    const Ui::CCurDealAlarmClass& GetForm() const { return m_ui; }

signals:
    void SignalCompleteClicked();

public slots:
    void OnOpenCurAlarm();

private:
    Ui::CCurDealAlarmClass m_ui;
    QString m_strBackground;
};

}  // namespace Corvane
