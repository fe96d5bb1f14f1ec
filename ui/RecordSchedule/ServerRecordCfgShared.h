#pragma once

// What the sources of CServerRecordCfg share: the storage-server types, the
// slots of a channel group and the error of a full server. Inside
// CServerRecordCfg only.
namespace Corvane::server_record_cfg {

constexpr int kPCServer = 202;
constexpr int kCVR = 203;
constexpr int k256NVR = 2213;
constexpr int kSlots = 64;
constexpr int kServerFull = 86;

}  // namespace Corvane::server_record_cfg
