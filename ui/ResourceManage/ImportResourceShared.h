#pragma once

// What the import page's source files share: the page's constants and the
// small look-ups of its texts, notices, device managers and rows. Not for
// other classes.
#include <string>

#include <QString>

#include "Dataloom/DataItemRole.h"

class QModelIndex;
class QVariant;
namespace Dataloom {
class CInformationMgr;
}
namespace corvane {
class CPluginManager;
}

namespace import_resource_page {

constexpr unsigned int kNoGroup = 0xFFFFFFFFu;
constexpr unsigned long kAppend = ~0ul;
constexpr int kGroupIDRole = Dataloom::GroupIDRole;

QString Tr(const char* text);
Dataloom::CInformationMgr& Information();
corvane::CPluginManager& Host();
std::string Utf8(const QVariant& value);
unsigned int NodeKindOf(const QModelIndex& index);

}  // namespace import_resource_page

namespace irp = import_resource_page;
