#pragma once

#include "ui/MainWindow/Title/Guide/AbstractPageWidget.h"

class QGridLayout;
class QLabel;

namespace CorvaGUIToolkit {
class CPushButton;
}

namespace Corvane {
class CGuideFrame;
}

namespace Ui {

// The alarm-host guide's home page: the title and "Enter Wizard" over the
// wizard's picture.
class CAlarmHostHomeClass
{
public:
    QGridLayout* gridLayout = nullptr;
    Corvane::CGuideFrame* pHomePageFrame = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* m_pDescriptionLabel = nullptr;
    CorvaGUIToolkit::CPushButton* m_pBtnEnter = nullptr;

    void setupUi(QFrame* widget);
    void retranslateUi();
};

}  // namespace Ui

namespace Corvane {

class CAlarmHostHomePage : public CAbstractPageWidget
{
    Q_OBJECT

public:
    explicit CAlarmHostHomePage(QWidget* parent = nullptr);

    int GetPageType() const override { return HomePage; }
    // The picture and fonts by the client language.
    void LoadHomePageByTypeAndLanguage();
    const Ui::CAlarmHostHomeClass& GetForm() const { return m_ui; }
    const QString& GetBackground() const { return m_strBackground; }

signals:
    void SignalEnterClicked();

public slots:
    void OnEnterClicked();

private:
    Ui::CAlarmHostHomeClass m_ui;
    QString m_strBackground;
};

}  // namespace Corvane
