#pragma once
// The engine side of the document file dialogs: what it proposes when a dialog asks, and
// every record handed back to it, in order. Bound in-process for the life of a test.
#include "fixtures/ScratchFolders.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace files_test {

struct TPrintRecord {
    int32_t Extents = 0, Color = 0, UserScale = 0;
    double Scale = 0;
    uint8_t CenterImage = 0, PrintHeader = 0, SeparatePage = 0;
    int32_t PageMode = 0;
};

// Newline, EndString, Arc360, Lead, Trail, Units, Zero, Type.
using TFormat = std::array<int32_t, 8>;

struct TQuickLoadCall {
    int32_t Index;
    TFormat Format;
    std::string Rule, Folder, File;
};

struct TOpenFileCall {
    int32_t Index;
    int32_t Flags;
    std::string File;
};

struct TGerberImportRecord {
    TFormat Format{};
    int32_t GerberType = 0, AutoDetect = 0;
    std::string ApertureFile, ApertureRule;
};

struct TFileDialogsEngine {
    int32_t Document = 0; // the document every call must name
    TPrintRecord Print;
    std::vector<TPrintRecord> PrintWritten;
    int32_t PrinterSetups = 0;
    TFormat QuickLoadFormat{};
    std::vector<TQuickLoadCall> QuickLoadWritten;
    std::string Filter, Title;
    int32_t Flags = 0;
    std::vector<TOpenFileCall> OpenFileWritten;
    TGerberImportRecord GerberImport;
    std::string Pattern;
    std::vector<TGerberImportRecord> GerberImportWritten;
    int32_t WrongDocument = 0; // calls that named another document
};

// Binds the dialogs' engine binding to the fake for each test, and unbinds it afterwards; the
// test runs in scratch folders.
class FileDialogsTest : public ScratchFolders {
protected:
    void SetUp() override;
    void TearDown() override;
    TFileDialogsEngine& Engine();
    static constexpr int32_t kDocument = 41;
};

} // namespace files_test
