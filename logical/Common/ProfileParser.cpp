#include "logical/Common/ProfileParser.h"

#include "logical/Common/StorageServerProfile.h"

namespace corvane {

CProfileParser::CProfileParser() : m_pStorageServerProfile(std::make_unique<CStorageServerProfile>()) {}

CProfileParser::~CProfileParser() = default;

}  // namespace corvane
