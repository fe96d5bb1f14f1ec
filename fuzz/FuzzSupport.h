#pragma once

#include <cstddef>
#include <cstdint>

#include <QString>

class QByteArray;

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

}  // namespace corvane_fuzz
