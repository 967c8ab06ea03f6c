/*
 * Gathers text in memory and hands it to an atomic file writer, keeping the first failure as the
 * file name and the reason. After a failure further text is discarded at each flush, so callers
 * may go on writing and look at the result of Close.
 */
#include "dialogs/output/gerber/GerberTextFile.h"

#include "platform/win/Paths.h"

namespace dialogs {

bool TGerberTextFile::Create(std::string_view FileName) {
    writer.reset();
    pending.clear();
    pending.reserve(kReserve);
    failure.clear();
    name = FileName;
    auto created = std::make_unique<win::TAtomicFileWriter>(win::ResolvePath(FileName));
    if (!created->Open()) {
        NoteFailure(created->Reason());
        return false;
    }
    writer = std::move(created);
    return true;
}

void TGerberTextFile::Flush() {
    if (writer && !Failed() && !writer->Write(pending)) NoteFailure(writer->Reason());
    pending.clear();
}

bool TGerberTextFile::Close() {
    if (!writer) return !Failed();
    Flush();
    // A refused or failed file skips the commit, so dropping the writer leaves the target as it
    // was.
    if (!Failed() && !writer->Commit()) NoteFailure(writer->Reason());
    writer.reset();
    return !Failed();
}

void TGerberTextFile::Refuse(std::string_view Reason) {
    NoteFailure(Reason);
}

void TGerberTextFile::NoteFailure(std::string_view Reason) {
    if (failure.empty()) failure = name + ": " + std::string(Reason);
}

} // namespace dialogs
