#include "ui/Stornix/DOVRAItemModel.h"

#include <QTreeView>

namespace {

// The toolkit table view's header role for a check box in the header.
constexpr int kHeaderCheckRole = 386;
constexpr int kHeaderAlignment = 0x81;

const char* const kHeaders[] = {QT_TR_NOOP("ID"), QT_TR_NOOP("IPv4"), QT_TR_NOOP("IPv6"), QT_TR_NOOP("Serial Number"),
                                QT_TR_NOOP("Port"), QT_TR_NOOP("Device Channel No."), QT_TR_NOOP("Device Type"),
                                QT_TR_NOOP("Be Added")};

}  // namespace

CDOVRAItemModel::CDOVRAItemModel(QTreeView* view) : QStandardItemModel(view)
{
    insertColumns(0, static_cast<int>(std::size(kHeaders)));
    for (int column = 0; column < columnCount(); ++column) {
        setHeaderData(column, Qt::Horizontal, tr(kHeaders[column]), Qt::DisplayRole);
        setHeaderData(column, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
    }
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, kHeaderCheckRole);
}
