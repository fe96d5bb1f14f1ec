#pragma once

#include <memory>

namespace corvane {

class CStorageServerProfile;

// Reads the storage-server set-up file when made and keeps what it read.
class CProfileParser
{
public:
    CProfileParser();
    CProfileParser(const CProfileParser&) = delete;
    CProfileParser& operator=(const CProfileParser&) = delete;
    ~CProfileParser();

    // Owned by the parser; never null.
    CStorageServerProfile* GetStorageServerProfile() const { return m_pStorageServerProfile.get(); }

private:
    std::unique_ptr<CStorageServerProfile> m_pStorageServerProfile;
};

}  // namespace corvane
