#include "ui/MainWindow/PageButton.h"

namespace Corvane {

namespace {

constexpr int kSize = 24;
// A dot in the middle of the button; the current page's is darker.
const char kStyle[] =
    "QToolButton{border:none;border-radius:6px;margin:6px;background-color:rgb(200,211,218);}"
    "QToolButton:hover{background-color:rgb(160,182,194);}"
    "QToolButton:checked{background-color:rgb(114,147,164);}";

}  // namespace

CPageButton::CPageButton(uint pageNo, QWidget* parent) : QToolButton(parent), m_uPageNo(pageNo)
{
    setFixedSize(kSize, kSize);
    setCheckable(true);
    setStyleSheet(QLatin1String(kStyle));
    connect(this, &QToolButton::clicked, this, &CPageButton::OnSignalClicked);
}

void CPageButton::OnSignalClicked()
{
    emit SignalPageButtonClicked(m_uPageNo);
}

}  // namespace Corvane
