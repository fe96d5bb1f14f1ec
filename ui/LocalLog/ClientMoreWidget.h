#pragma once

#include <memory>

#include "ui/LocalLog/LogFilterDialog.h"

class Ui_ClientMoreWidgetUi;

namespace Corvane {

// The "More..." dialog of the client-log table: keyword, or values of the
// columns 1 to 9 and a time range. Its keyword lists leave out log type and
// description (columns 2, 3), which the page inserts from its filter bar.
class CClientMoreWidget : public CLogFilterDialog
{
    Q_OBJECT

public:
    explicit CClientMoreWidget(QWidget* parent = nullptr);
    ~CClientMoreWidget() override;

    // The generated form; the page reads pKeywordBtn after exec().
    Ui_ClientMoreWidgetUi& GetForm() const { return *m_pUi; }

private:
    std::unique_ptr<Ui_ClientMoreWidgetUi> m_pUi;
};

}  // namespace Corvane
