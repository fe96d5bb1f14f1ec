#pragma once

namespace corvane {

class IAbstractFerrantDeviceManager;
class IAbstractMarbDeviceManager;
class IAbstractSkyletManager;
class IAbstractTransportThirdPartyDeviceManager;

// The device managers the loaded plug-ins supplied; null where none did.
struct AttachManagers
{
    IAbstractMarbDeviceManager* marb = nullptr;
    IAbstractTransportThirdPartyDeviceManager* transport = nullptr;
    IAbstractSkyletManager* skylet = nullptr;
    IAbstractFerrantDeviceManager* ferrant = nullptr;
};

// Attaches every node of the loaded resource tree to the element its plug-in
// supplies: group by group, kind by kind, each node asks the managers whose
// plug-in ID is its own. A node whose element is not found stays in the tree,
// detached and so shown as unavailable: its device may only be late, or its
// plug-in may have failed to load, and deleting it would lose its settings.
// Nodes leave the tree only when the operator deletes them or their device.
void AttachResourceTree(const AttachManagers& managers);

}  // namespace corvane
