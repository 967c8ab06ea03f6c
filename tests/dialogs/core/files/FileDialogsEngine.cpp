/*
 * Stands in for the engine behind the file dialogs, with plain functions that the binding finds by
 * name. The query functions share one convention: mode 1 copies seeded values out through the
 * caller's pointers, and any other mode records what the caller passes in. Seeds and records live
 * in one global object, which SetUp resets before binding and tests reach through Engine().
 * TearDown unbinds the functions and then checks that every call named the right document.
 */
#include "FileDialogsEngine.h"

#include "binding/CAMApi.h"
#include "platform/win/Buffer.h"

#include <string_view>

namespace files_test {

namespace {

TFileDialogsEngine g_engine;

// Only counts a mismatch, so the call still completes; TearDown turns a nonzero count into a
// failure.
void CheckDocument(int32_t document) {
    if (document != g_engine.Document) ++g_engine.WrongDocument;
}

// Pairs pointers with format slots purely by position, so callers must list the fields in TFormat
// order. Mode 1 writes to the caller and any other mode reads from it.
void Exchange(int32_t mode, TFormat& format, std::array<int32_t*, 8> fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (mode == 1)
            *fields[i] = format[i];
        else
            format[i] = *fields[i];
    }
}

int32_t QueryPrintInfo(int32_t mode, int32_t document, void* extents, int32_t* color, int32_t* userScale,
                       double* scale, uint8_t* center, uint8_t* header, uint8_t* separate,
                       int32_t* pageMode) {
    CheckDocument(document);
    // The untyped pointer is read and written as a single 32-bit integer.
    auto* ext = static_cast<int32_t*>(extents);
    if (mode == 1) {
        const TPrintRecord& p = g_engine.Print;
        *ext = p.Extents, *color = p.Color, *userScale = p.UserScale, *scale = p.Scale;
        *center = p.CenterImage, *header = p.PrintHeader, *separate = p.SeparatePage, *pageMode = p.PageMode;
    } else {
        // The braces fill the record by position, so this order must follow the members of
        // TPrintRecord.
        g_engine.PrintWritten.push_back(
            {*ext, *color, *userScale, *scale, *center, *header, *separate, *pageMode});
    }
    return 1;
}

void PrinterSetup() {
    ++g_engine.PrinterSetups;
}

// Mode 1 supplies the eight format fields alone and leaves the three text buffers untouched; the
// index matters only when a call is recorded.
int32_t QueryQuickLoadInfo(int32_t mode, int32_t index, int32_t document, int32_t* newline,
                           int32_t* endString, int32_t* arc360, int32_t* lead, int32_t* trail, int32_t* units,
                           int32_t* zero, int32_t* type, char* rule, char* folder, char* file) {
    CheckDocument(document);
    const std::array<int32_t*, 8> fields{newline, endString, arc360, lead, trail, units, zero, type};
    if (mode == 1) {
        Exchange(1, g_engine.QuickLoadFormat, fields);
        return 1;
    }
    // The format starts empty and is filled by the Exchange below. The sizes bound how far each
    // text buffer is read: 256 for the rule, 260 for the folder and the file.
    TQuickLoadCall call{index,
                        {},
                        std::string(win::BufferText(rule, 256)),
                        std::string(win::BufferText(folder, 260)),
                        std::string(win::BufferText(file, 260))};
    Exchange(0, call.Format, fields);
    g_engine.QuickLoadWritten.push_back(call);
    return 1;
}

int32_t QueryOpenDialogFileInfo(int32_t mode, int32_t index, int32_t document, char* filter, char* title,
                                int32_t* flags, char* file) {
    CheckDocument(document);
    if (mode == 1) {
        // The size passed must match what the caller provides, as the copy only knows the limit
        // given here.
        win::CopyToBuffer(filter, 256, g_engine.Filter);
        win::CopyToBuffer(title, 256, g_engine.Title);
        *flags = g_engine.Flags;
        return 1;
    }
    // One record per call, so several chosen files show up as several entries in call order. The
    // filter and title are not recorded, as they only travel outwards.
    g_engine.OpenFileWritten.push_back({index, *flags, std::string(win::BufferText(file, 260))});
    return 1;
}

// The text buffers come as pattern, file, rule here, while the quick load query takes rule,
// folder, file. The pattern is only handed out, and the aperture file and rule are only recorded.
int32_t QueryGerberImportInfo(int32_t mode, int32_t document, int32_t* newline, int32_t* endString,
                              int32_t* arc360, int32_t* lead, int32_t* trail, int32_t* units, int32_t* zero,
                              int32_t* type, int32_t* gerberType, int32_t* autoDetect, char* pattern,
                              char* file, char* rule) {
    CheckDocument(document);
    const std::array<int32_t*, 8> fields{newline, endString, arc360, lead, trail, units, zero, type};
    TGerberImportRecord& seeded = g_engine.GerberImport;
    if (mode == 1) {
        Exchange(1, seeded.Format, fields);
        *gerberType = seeded.GerberType;
        *autoDetect = seeded.AutoDetect;
        win::CopyToBuffer(pattern, 256, g_engine.Pattern);
        return 1;
    }
    // A fresh record, so the seeded one stays as the test set it and can be compared with what
    // came back.
    TGerberImportRecord written;
    Exchange(0, written.Format, fields);
    written.GerberType = *gerberType;
    written.AutoDetect = *autoDetect;
    written.ApertureFile = std::string(win::BufferText(file, 260));
    written.ApertureRule = std::string(win::BufferText(rule, 256));
    g_engine.GerberImportWritten.push_back(written);
    return 1;
}

} // namespace

void FileDialogsTest::SetUp() {
    ScratchFolders::SetUp();
    // Drops the seeds and records of the previous test. The document number is set afterwards
    // because this assignment returns it to zero.
    g_engine = TFileDialogsEngine{};
    g_engine.Document = kDocument;
    // The casts erase the parameter lists, so the compiler cannot notice when a function here
    // differs from the signature its caller uses. Such a change has to be made on both sides by
    // hand.
    CAMApi::BindCAMApiFrom([](std::string_view name) -> void* {
        if (name == "CAMAPI_QueryPrintInfo") return reinterpret_cast<void*>(&QueryPrintInfo);
        if (name == "CAMAPI_PrinterSetup") return reinterpret_cast<void*>(&PrinterSetup);
        if (name == "CAMAPI_QueryQuickLoadInfo") return reinterpret_cast<void*>(&QueryQuickLoadInfo);
        if (name == "CAMAPI_QueryOpenDialogFileInfo")
            return reinterpret_cast<void*>(&QueryOpenDialogFileInfo);
        if (name == "CAMAPI_QueryGerberImportInfo") return reinterpret_cast<void*>(&QueryGerberImportInfo);
        // Names without a fake resolve to null.
        return nullptr;
    });
}

void FileDialogsTest::TearDown() {
    // Every name now resolves to null, so the binding no longer points at the fakes once the test
    // ends.
    CAMApi::BindCAMApiFrom([](std::string_view) -> void* { return nullptr; });
    EXPECT_EQ(g_engine.WrongDocument, 0);
    ScratchFolders::TearDown();
}

// Returns the object the bound functions use, by reference, so seeds set through it reach the
// dialogs and new records show up in it.
TFileDialogsEngine& FileDialogsTest::Engine() {
    return g_engine;
}

} // namespace files_test
