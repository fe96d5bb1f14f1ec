#pragma once

#include "CorvaGUIToolkit/TreeViewModel.h"

// The recorder edition's log table: the device-log columns, the alarm input
// and the operation's picture or clip.
class CStornixLogModel : public CorvaGUIToolkit::CTreeViewModel
{
    Q_OBJECT

public:
    static constexpr int kColumns = 9;

    explicit CStornixLogModel(QObject* parent);
    ~CStornixLogModel() override;

private:
    void InitModel();
};
