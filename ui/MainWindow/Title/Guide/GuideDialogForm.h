#pragma once

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStackedWidget>

#include "CorvaGUIToolkit/PushButton.h"

namespace Ui {

// The guide dialog's form: the page stack over a bar of five buttons.
class CGuideDialogClass
{
public:
    QGridLayout* gridLayout = nullptr;
    QStackedWidget* pSwitchWidget = nullptr;
    QFrame* m_pCtrlFrame = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    CorvaGUIToolkit::CPushButton* pHomeBtn = nullptr;
    CorvaGUIToolkit::CPushButton* pPreviousBtn = nullptr;
    CorvaGUIToolkit::CPushButton* pNextBtn = nullptr;
    CorvaGUIToolkit::CPushButton* pLinkBtn = nullptr;
    CorvaGUIToolkit::CPushButton* pCloseBtn = nullptr;

    void setupUi(QWidget* content)
    {
        gridLayout = new QGridLayout(content);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        pSwitchWidget = new QStackedWidget(content);
        gridLayout->addWidget(pSwitchWidget, 0, 0);

        m_pCtrlFrame = new QFrame(content);
        m_pCtrlFrame->setObjectName(QStringLiteral("m_pCtrlFrame"));
        m_pCtrlFrame->setMinimumHeight(50);
        m_pCtrlFrame->setFrameShape(QFrame::NoFrame);
        m_pCtrlFrame->setFrameShadow(QFrame::Raised);
        gridLayout->addWidget(m_pCtrlFrame, 1, 0);

        gridLayout_2 = new QGridLayout(m_pCtrlFrame);
        gridLayout_2->setContentsMargins(0, 0, 9, 0);
        gridLayout_2->addItem(new QSpacerItem(449, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
        pHomeBtn = BarButton(QStringLiteral("pHomeBtn"), 1);
        pPreviousBtn = BarButton(QStringLiteral("pPreviousBtn"), 2);
        pNextBtn = BarButton(QStringLiteral("pNextBtn"), 3);
        pLinkBtn = new CorvaGUIToolkit::CPushButton(m_pCtrlFrame);
        pLinkBtn->setObjectName(QStringLiteral("pLinkBtn"));
        pLinkBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        pLinkBtn->setFixedHeight(24);
        pLinkBtn->setCursor(Qt::PointingHandCursor);
        gridLayout_2->addWidget(pLinkBtn, 0, 4);
        gridLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 5);
        pCloseBtn = BarButton(QStringLiteral("pCloseBtn"), 6);
        retranslateUi();
    }

    void retranslateUi()
    {
        pHomeBtn->setText(QCoreApplication::translate("CGuideDialogClass", "HomePage"));
        pPreviousBtn->setText(QCoreApplication::translate("CGuideDialogClass", "Previous"));
        pNextBtn->setText(QCoreApplication::translate("CGuideDialogClass", "Next"));
        pCloseBtn->setText(QCoreApplication::translate("CGuideDialogClass", "Close"));
    }

private:
    CorvaGUIToolkit::CPushButton* BarButton(const QString& name, int column)
    {
        auto* button = new CorvaGUIToolkit::CPushButton(m_pCtrlFrame);
        button->setObjectName(name);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setMinimumSize(80, 24);
        gridLayout_2->addWidget(button, 0, column);
        return button;
    }
};

}  // namespace Ui
