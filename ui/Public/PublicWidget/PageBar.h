#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CorvaGUIToolkit/IntValidator.h"

namespace Corvane::PageBar {

// The paging bar is the same in the paged table's and the simple pager's
// forms; these work on either form, whose widgets carry the same names.

// Registers the pictures of the page buttons and of the filter bar's strip;
// call before setting up a form that shows them.
void InitResources();

// Shows "current/count" and keeps the buttons from leaving the pages.
template <class Form>
void ShowPage(const Form& form, int currentPage, int pageCount)
{
    form.pHomePageBtn->setEnabled(currentPage != 1);
    form.pPreviousBtn->setEnabled(currentPage != 1);
    form.pNextBtn->setEnabled(currentPage != pageCount);
    form.pLastPageBtn->setEnabled(currentPage != pageCount);
    form.pPageLabel->setText(QStringLiteral("%1/%2").arg(currentPage).arg(pageCount));
}

// Bounds the jump box to the pages 1 ... pageCount.
template <class Form>
void SetJumpRange(const Form& form, int pageCount)
{
    const QValidator* previous = form.pPageEdit->validator();
    form.pPageEdit->setValidator(new CorvaGUIToolkit::CIntValidator(1, pageCount, form.pPageEdit));
    if (previous && previous->parent() == form.pPageEdit)
        delete previous;
}

// The page typed in the jump box, or 0 when the box names no page between 1
// and pageCount: "Go" takes the text whatever it holds, so it is checked here.
template <class Form>
int JumpTarget(const Form& form, int pageCount)
{
    bool isNumber = false;
    const int page = form.pPageEdit->text().trimmed().toInt(&isNumber, 10);
    return isNumber && page >= 1 && page <= pageCount ? page : 0;
}

}  // namespace Corvane::PageBar
