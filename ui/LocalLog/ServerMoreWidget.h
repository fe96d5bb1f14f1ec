#pragma once

#include <memory>

#include "ui/LocalLog/LogFilterDialog.h"

class Ui_ServerMoreWidgetUi;

namespace Corvane {

// The "More..." dialog of the device-log table: keyword, or values of the
// columns 1 to 7 and a time range. Its keyword lists leave out major and
// minor type (columns 1, 2), which the page inserts from its filter bar.
class CServerMoreWidget : public CLogFilterDialog
{
    Q_OBJECT

public:
    explicit CServerMoreWidget(QWidget* parent = nullptr);
    ~CServerMoreWidget() override;

    // The generated form; the page reads pKeywordBtn after exec().
    Ui_ServerMoreWidgetUi& GetForm() const { return *m_pUi; }

private:
    std::unique_ptr<Ui_ServerMoreWidgetUi> m_pUi;
};

}  // namespace Corvane
