#include "Rewindcore/BaseSearchFile.h"

#include "Rewindcore/SearchCore.h"

namespace Rewindcore {

CBaseSearchFile::CBaseSearchFile() : m_pCore(std::make_shared<CSearchCore>()) {}

CBaseSearchFile::~CBaseSearchFile()
{
    m_pCore->Close();
}

bool CBaseSearchFile::RegisterObserver(CSearchObserver* observer)
{
    return m_pCore->Observers().Add(observer);
}

bool CBaseSearchFile::SyncUnregisterObserver(CSearchObserver* observer)
{
    return m_pCore->Observers().Remove(observer);
}

bool CBaseSearchFile::GetFiles(std::vector<CPlaybackFile*>& files) const
{
    return m_pCore->GetFiles(files);
}

bool CBaseSearchFile::InterruptSearch()
{
    return m_pCore->Interrupt();
}

void CBaseSearchFile::ClearFiles()
{
    m_pCore->ClearFiles();
}

bool CBaseSearchFile::IsSearching() const
{
    return m_pCore->IsSearching();
}

std::string CBaseSearchFile::GetSkyletSession() const
{
    return m_pCore->GetSession();
}

void CBaseSearchFile::FreeSession()
{
    m_pCore->FreeSession();
}

}  // namespace Rewindcore
