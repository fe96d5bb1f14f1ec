#include "ui/MainWindow/ToolDialogs/OwnDeviceCopy.h"

#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractSkylet.h"
#include "logical/PublicInterface/IAbstractSkyletManager.h"

namespace Corvane {

namespace {

// The plug-in's copy, given back through giveBack once its last user lets go.
template <class Copy, class GiveBack>
std::shared_ptr<corvane::IAbstractDevice> Owned(Copy* copy, GiveBack giveBack)
{
    if (!copy)
        return nullptr;
    return std::shared_ptr<corvane::IAbstractDevice>(copy,
                                                     [copy, giveBack](corvane::IAbstractDevice*) { giveBack(copy); });
}

}  // namespace

std::shared_ptr<corvane::IAbstractDevice> OwnMarbDeviceCopy(CPublicClientController& controller,
                                                            const std::string& guid)
{
    corvane::IAbstractMarbDeviceManager* devices = controller.GetMarbDeviceManager();
    if (!devices)
        return nullptr;
    return Owned(devices->CreateAbstractMarbDeviceCopy(guid),
                 [devices](corvane::IAbstractMarbDevice* copy) { devices->DestroyAbstractMarbDeviceCopy(copy); });
}

std::shared_ptr<corvane::IAbstractDevice> OwnSkyletCopy(CPublicClientController& controller, unsigned int id)
{
    corvane::IAbstractSkyletManager* devices = controller.GetSkyletManager();
    if (!devices)
        return nullptr;
    return Owned(devices->CreateAbstractSkyletCopy(id),
                 [devices](corvane::IAbstractSkylet* copy) { devices->DestroyAbstractSkyletCopy(copy); });
}

}  // namespace Corvane
