#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include <QString>

class QByteArray;

namespace simsite {
class CSite;
struct DeviceInfo;
}  // namespace simsite

// Shared by the fuzz targets. Each target is one file defining
// LLVMFuzzerTestOneInput; the process set-up, LLVMFuzzerInitialize, lives in
// FuzzSupport.cpp: a headless QApplication, the client's UTF-8 text codec,
// the log silenced (set CORVANE_FUZZ_LOG to keep it) and a scratch folder of
// this process, in /dev/shm where the machine has it, that is also the
// client's data directory (CORVANE_DATA_DIR).
namespace corvane_fuzz {

// The scratch folder, without a trailing separator.
QString ScratchDir();

// Empties the scratch folder, so that what an earlier input left (saved
// files, files kept aside) cannot change this one's run, then writes the
// input there under name (which may hold subfolders). Answers its path.
QString PutInput(const QString& name, const uint8_t* data, std::size_t size);

// Writes a further file into the scratch folder; answers its path.
QString PutFile(const QString& name, const QByteArray& bytes);

// A property of the reader broke: says which on stderr and stops the process
// with a trap, as libFuzzer expects of a finding.
[[noreturn]] void Fail(const QString& what);

// The process's simulated site for the next input, with the device logged
// in under login: the first call for a login adds it (a site that refuses
// stops the process). Each call empties the site's journal of calls, which
// would grow with every input.
simsite::CSite& SiteFor(int login, const simsite::DeviceInfo& device);

// Takes an input apart front to back, for targets that build several device
// answers from one input. Past the input's end every read gives zeros.
class CInputReader
{
public:
    CInputReader(const uint8_t* data, std::size_t size) : m_pData(data), m_nLeft(size) {}

    std::size_t Left() const { return m_nLeft; }

    // The next sizeof(T) bytes as a T, zeros where the input has run out.
    template <class T>
    T Take()
    {
        static_assert(std::is_trivially_copyable<T>::value, "taken as bytes");
        T value{};
        const std::size_t count = std::min(sizeof value, m_nLeft);
        if (count > 0)
            std::memcpy(&value, m_pData, count);
        Skip(count);
        return value;
    }

    // The next count bytes, fewer when the input has fewer left.
    std::string TakeText(std::size_t count)
    {
        count = std::min(count, m_nLeft);
        std::string text(count > 0 ? reinterpret_cast<const char*>(m_pData) : "", count);
        Skip(count);
        return text;
    }

    // A text of the length the next byte gives.
    std::string TakeShortText() { return TakeText(Take<std::uint8_t>()); }

    // A block of exactly size bytes: the next ones, zero-padded.
    std::vector<std::uint8_t> TakeBlock(std::size_t size)
    {
        std::vector<std::uint8_t> block(size, 0);
        const std::size_t count = std::min(size, m_nLeft);
        std::copy(m_pData, m_pData + count, block.begin());
        Skip(count);
        return block;
    }

private:
    void Skip(std::size_t count)
    {
        if (count == 0)
            return;
        m_pData += count;
        m_nLeft -= count;
    }

    const uint8_t* m_pData;
    std::size_t m_nLeft;
};

}  // namespace corvane_fuzz
