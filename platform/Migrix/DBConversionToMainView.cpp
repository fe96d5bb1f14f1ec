#include "Migrix/DBConversionToMainView.h"

namespace Migrix {

bool CDBConversionToMainView::FromNetSysToMainView(const std::string& earlier, const std::string& target)
{
    static const ConversionPlan plan{nullptr,
                                     {"INSERT INTO main.MainView (ID, Name, WindowCount) "
                                      "SELECT ViewID, COALESCE(ViewName, ''), WindowCount FROM earlier.Views"},
                                     {"MainView"}};
    return Convert(earlier, target, plan);
}

}  // namespace Migrix
