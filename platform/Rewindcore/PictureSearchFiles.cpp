// The picture searches' common base: the state a search keeps its answers
// in, made and ended with it. The device SDK searches are in
// PictureSearchFilesSdk.cpp, those over the device HTTP API in
// PictureSearchFilesHttp.cpp, the machinery they share in PictureSearchJobs.cpp.
#include "Rewindcore/PictureSearchFiles.h"

#include "Rewindcore/PictureSearchJobs.h"
#include "Rewindcore/SearchCore.h"

namespace Rewindcore {

CPictureSearchFile::CPictureSearchFile() : m_pState(std::make_unique<State>()) {}

// Ends the search before the state its answers are kept in goes.
CPictureSearchFile::~CPictureSearchFile()
{
    m_pCore->Close();
}

unsigned int CPictureSearchFile::GetMatchCount() const
{
    return m_pState->MatchCount();
}

void CPictureSearchFile::KeepMatchCount(unsigned int total)
{
    m_pState->MakeKeeper()(total, 1, picture_search::Records());
}

}  // namespace Rewindcore
