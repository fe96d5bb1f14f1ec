#pragma once

namespace corvane {

// The storage-server set-up file "StorageServer/SetupSS.xml" of the data
// directory, read once when the object is made. A missing or malformed file
// is logged and leaves the defaults.
class CStorageServerProfile
{
public:
    CStorageServerProfile();

    // Days the storage server keeps its log; 30 unless the file says otherwise.
    int GetLogSaveDay() const { return m_nLogSaveDay; }

private:
    int m_nLogSaveDay;
};

}  // namespace corvane
