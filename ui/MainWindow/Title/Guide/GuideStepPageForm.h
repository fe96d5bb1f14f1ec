#pragma once

class QFrame;
class QGridLayout;
class QStackedWidget;

namespace Corvane {
class CGuideStepWidget;
}

namespace Ui {

// A guide's step page: the three-step indicator over the inner pages, no margins.
class CGuideStepPageFormClass
{
public:
    QGridLayout* gridLayout = nullptr;
    Corvane::CGuideStepWidget* m_pStepFrame = nullptr;
    QStackedWidget* pGuideWidget = nullptr;

    void setupUi(QFrame* widget);
};

}  // namespace Ui
