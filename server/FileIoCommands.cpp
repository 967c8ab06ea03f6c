// The document operations of the file import and export commands: each hands its parameters to
// one engine entry, which reads or writes the files and shows its own dialogs where it needs
// them. Only ApertureFileOpen changes the modified flag; the engine reports its own changes.
#include "binding/CAMApi.h"
#include "binding/DllApi.h"
#include "server/BusyCursor.h"
#include "server/CommandParameters.h"
#include "server/EngineAnswers.h"
#include "server/PlotwiseDocumentOperations.h"
#include "server/TextParameterCalls.h"

#include "host/HostUtilities.h"
#include "sdk/ParameterList.h"

#include <array>
#include <optional>
#include <string>

namespace {

constexpr const char* kAutoDetectApertures = "Auto-Detect Apertures";

// A folder, the names of files in it and their number format, as the drill and mill commands
// hand them to the engine, with the entry's own arguments after them.
class TFormattedFiles {
public:
    TFormattedFiles(TPlotwiseDocumentOperations& document, const char* parameters, const char* folderName,
                    const char* filesName)
        : Folder(FolderParameter(parameters, folderName, document.DocumentFileName())),
          Files(PathParameter(parameters, filesName)), Format(NumberFormatParameters(parameters)) {}

    template <class Entry, class... Rest> void Call(Entry entry, int32_t window, Rest... rest) {
        entry(window, Folder.data(), Files.data(), Format.IntegerDigits, Format.DecimalDigits, Format.Units,
              Format.CoordinateType, Format.ZeroSuppression, rest...);
    }

private:
    TCommandText Folder, Files;
    TNumberFormat Format;
};

using TNcImportEntry = void (*)(int32_t, char*, char*, int32_t, int32_t, int32_t, int32_t, int32_t, double);
using TNcOutputEntry = void (*)(int32_t, char*, char*, int32_t, int32_t, int32_t, int32_t, int32_t, uint8_t,
                                uint8_t, char*, int32_t);

void CallWithFolderAndFile(TPlotwiseDocumentOperations& document, const char* parameters, const char* folder,
                           const char* file, TTwoTextEntry entry) {
    CallWithTwoTextParameters(document, parameters, TFirstText::Folder, folder, file, entry);
}

uint8_t ByteFlagParameter(const char* parameters, const char* name) {
    return static_cast<uint8_t>(FlagParameter(parameters, name));
}

// The code of the value's first character; 0 when absent or empty.
int32_t CharacterParameter(const char* parameters, const char* name) {
    const std::string value = TextParameter(parameters, name);
    return value.empty() ? 0 : static_cast<unsigned char>(value.front());
}

// The aperture file counts only with a wizard file other than the automatic detection.
std::string ApertureFileParameter(const char* parameters) {
    const std::optional<std::string> wizard = OptionalParameter(parameters, "WizardFile");
    if (!wizard || host::EqualText(*wizard, kAutoDetectApertures)) return {};
    return PathParameter(parameters, "ApertureFile");
}

// "False" (or no parameter) is 0, anything else 1.
int32_t SideParameter(const char* parameters, const char* name) {
    return ChoiceParameter(parameters, name, {{"False", 0}}, 1, 0);
}

// sizeName: the size of a tool the files do not give.
void ImportNcFiles(TPlotwiseDocumentOperations& document, const char* parameters, const char* folderName,
                   const char* filesName, const char* sizeName, TNcImportEntry entry) {
    document.FocusEditorView();
    TFormattedFiles files(document, parameters, folderName, filesName);
    files.Call(entry, document.EngineWindowHandle(), RealParameter(parameters, sizeName));
}

// reportName: nullptr for an output without a report.
void WriteNcFile(TPlotwiseDocumentOperations& document, const char* parameters, const char* folderName,
                 const char* fileName, const char* reportName, TNcOutputEntry entry) {
    document.FocusEditorView();
    TFormattedFiles file(document, parameters, folderName, fileName);
    const uint8_t stepRepeat = ByteFlagParameter(parameters, "UseStepRepeatCodes");
    const uint8_t report = reportName ? ByteFlagParameter(parameters, reportName) : 0;
    TCommandText header(PathParameter(parameters, "HeaderFileName"));
    file.Call(entry, document.EngineWindowHandle(), stepRepeat, report, header.data(),
              IntegerParameter(parameters, "LayerNo"));
}

} // namespace

void TPlotwiseDocumentOperations::FileExportIPCD350(win::IUnknown*, char* parameters) {
    CallWithFolderAndFile(*this, parameters, "IPC350Directory", "IPC350FileName",
                          DllApi::My_ID_FILE_EXPORT_IPCD350);
}

void TPlotwiseDocumentOperations::FileExportIPCD356(win::IUnknown*, char* parameters) {
    CallWithFolderAndFile(*this, parameters, "IPC356Directory", "IPC356FileName",
                          DllApi::My_ID_FILE_EXPORT_IPCD356);
}

// ODB++ output needs the physical order of the layers; without it the command does nothing.
void TPlotwiseDocumentOperations::FileExportODB(win::IUnknown*, char* parameters) {
    if (IsByteFalse(CAMApi::CAMAPI_IsLayersPhysicalOrderAssigned(EngineDocumentHandle()))) return;
    CallWithFolderAndFile(*this, parameters, "ODBExportDirectory", "ODBJobName",
                          DllApi::My_ID_FILE_EXPORT_ODB);
}

void TPlotwiseDocumentOperations::InspectReportsAperture(win::IUnknown*, char* parameters) {
    CallWithFolderAndFile(*this, parameters, "ApertureListDirectory", "ApertureListFile",
                          DllApi::My_ID_INSPECT_REPORTS_APERTURE);
}

void TPlotwiseDocumentOperations::InspectReportsLibrary(win::IUnknown*, char* parameters) {
    CallWithFolderAndFile(*this, parameters, "ApertureLibraryDirectory", "ApertureLibraryFile",
                          DllApi::My_ID_INSPECT_REPORTS_LIBRARY);
}

void TPlotwiseDocumentOperations::FileImportNetList(win::IUnknown*, char* parameters) {
    CallWithPathParameter(*this, parameters, "NetlistFile", DllApi::My_ID_FILE_IMPORT_NETLIST);
}

// The folder goes as it is given: the engine takes a job folder without a closing backslash.
void TPlotwiseDocumentOperations::FileImportODB(win::IUnknown*, char* parameters) {
    TBusyCursor busy(*this);
    CallWithPathParameter(*this, parameters, "ODBDirectory", DllApi::My_ID_FILE_IMPORT_ODB);
}

void TPlotwiseDocumentOperations::OpenFileLibrary(win::IUnknown*, char* parameters) {
    CallWithPathParameter(*this, parameters, "ApertureLibraryFile", DllApi::My_ID_FILE_OPENLIB);
}

void TPlotwiseDocumentOperations::FileImport(win::IUnknown*, char* parameters) {
    FocusEditorView();
    TCommandText folder(FolderParameter(parameters, "GerberImportDirectory", DocumentFileName()));
    TCommandText files(PathParameter(parameters, "GerberFiles2Import"));
    const int32_t gerberType = GerberTypeParameter(parameters);
    const TNumberFormat format = NumberFormatParameters(parameters);
    TCommandText apertureFile(ApertureFileParameter(parameters));
    TCommandText wizardFile(TextParameter(parameters, "WizardFile", kAutoDetectApertures));
    DllApi::My_ID_FILE_IMPORT(
        EngineWindowHandle(), folder.data(), files.data(), gerberType, format.IntegerDigits,
        format.DecimalDigits, format.Units, format.CoordinateType, format.ZeroSuppression,
        apertureFile.data(), wizardFile.data(), FlagParameter(parameters, "AutoDetectGerberFormats"),
        FlagParameter(parameters, "EndGerberBlockAtNewLine"),
        CharacterParameter(parameters, "EndGerberBlockChar"), FlagParameter(parameters, "Use360DegArcs"));
}

void TPlotwiseDocumentOperations::DrillFileImport(win::IUnknown*, char* parameters) {
    ImportNcFiles(*this, parameters, "DrillImportDirectory", "DrillFiles2Import", "DefaultHoleSize",
                  DllApi::My_ID_DRILL_IMPORT);
}

void TPlotwiseDocumentOperations::MillFileImport(win::IUnknown*, char* parameters) {
    ImportNcFiles(*this, parameters, "MillImportDirectory", "MillFiles2Import", "DefaultToolSize",
                  DllApi::My_ID_MILL_IMPORT);
}

void TPlotwiseDocumentOperations::DrillSave(win::IUnknown*, char* parameters) {
    WriteNcFile(*this, parameters, "DrillExportDirectory", "DrillExportFile", "WriteReportFile",
                DllApi::My_ID_DRILL_SAVE);
}

// Mill output writes no report.
void TPlotwiseDocumentOperations::MillExport(win::IUnknown*, char* parameters) {
    WriteNcFile(*this, parameters, "MillExportDirectory", "MillExportFile", nullptr,
                DllApi::My_ID_MILL_EXPORT);
}

void TPlotwiseDocumentOperations::DrillSaveEasy(win::IUnknown*, char* parameters) {
    FocusEditorView();
    TFormattedFiles file(*this, parameters, "DrillExportDirectory", "DrillExportFile");
    file.Call(DllApi::My_ID_DRILL_SAVE_EASY, EngineWindowHandle(),
              IntegerParameter(parameters, "DrillLayerNo"));
}

// Without "EmptyExisting" the engine asks for the file itself.
void TPlotwiseDocumentOperations::ApertureFileOpen(win::IUnknown*, char* parameters) {
    FocusEditorView();
    int32_t opened = 0;
    if (OptionalParameter(parameters, "EmptyExisting")) {
        TCommandText format(TextParameter(parameters, "AptWizFormat"));
        TCommandText file(PathParameter(parameters, "AptFile"));
        opened = DllApi::My_ID_FILE_OPEN_APERTURE_EX(EngineWindowHandle(), format.data(), file.data(),
                                                     ByteFlagParameter(parameters, "EmptyExisting"));
    } else {
        opened = DllApi::My_ID_FILE_OPEN_APERTURE(EngineWindowHandle());
    }
    if (!IsByteFalse(opened)) SetModified(win::True);
}

void TPlotwiseDocumentOperations::FileExportNetList(win::IUnknown*, char* parameters) {
    FocusEditorView();
    const int32_t bottom = SideParameter(parameters, "BottomPCBSide");
    const int32_t top = SideParameter(parameters, "TopPCBSide");
    const int32_t netPoints = ChoiceParameter(parameters, "NetPoints", {{"All", 0}}, 1, 0);
    TCommandText folder(FolderParameter(parameters, "NetlistExportDirectory", DocumentFileName()));
    TCommandText file(PathParameter(parameters, "NetlistExportFile"));
    DllApi::My_ID_FILE_EXPORT_NETLIST(EngineWindowHandle(), bottom, top, netPoints, folder.data(),
                                      file.data());
}

void TPlotwiseDocumentOperations::FileSaveBitmap(win::IUnknown*, char* parameters) {
    FocusEditorView();
    const int32_t resolution = IntegerParameter(parameters, "BitmapResolution");
    const int32_t colorScheme = ChoiceParameter(parameters, "ColorScheme", {{"Color", 1}}, 0, 0);
    TCommandText file(PathParameter(parameters, "BitmapFile"));
    DllApi::My_ID_FILE_SAVE_BITMAP(EngineWindowHandle(), resolution, colorScheme, file.data());
}

void TPlotwiseDocumentOperations::FileSaveDXF(win::IUnknown*, char* parameters) {
    FocusEditorView();
    TCommandText folder(FolderParameter(parameters, "DXFExportDirectory", DocumentFileName()));
    TCommandText file(PathParameter(parameters, "DXFExportFileName"));
    TCommandText layers(TextParameter(parameters, "SelectedLayers"));
    TCommandText dcodes(TextParameter(parameters, "SelectedDcodes"));
    const int32_t outputControl =
        ChoiceParameter(parameters, "OutputControl", {{"Width", 0}, {"Filled (No End Caps)", 1}}, 2, 0);
    DllApi::My_ID_FILE_SAVE_DXF(EngineWindowHandle(), folder.data(), file.data(), layers.data(),
                                dcodes.data(), outputControl,
                                FlagParameter(parameters, "ConvertText2Plines"));
}

void TPlotwiseDocumentOperations::HpglFileImport(win::IUnknown*, char* parameters) {
    FocusEditorView();
    TCommandText folder(FolderParameter(parameters, "HpglImportDirectory", DocumentFileName()));
    TCommandText files(PathParameter(parameters, "HpglFiles2Import"));
    const int32_t penSeparation =
        ChoiceParameter(parameters, "PenSeparation", {{"Use Layers", 0}, {"Use Apertures", 1}}, 2, 0);
    TCommandText penWidth(TextParameter(parameters, "PenWidth"));
    DllApi::My_ID_FILE_IMPORT_HPGL(EngineWindowHandle(), folder.data(), files.data(), penSeparation,
                                   penWidth.data());
}

// With "Directory" the engine imports that folder without asking; the value goes untrimmed.
void TPlotwiseDocumentOperations::QuickFileImport(win::IUnknown*, char* parameters) {
    FocusEditorView();
    TBusyCursor busy(*this);
    if (const std::optional<std::string> folder = UntrimmedPathParameter(parameters, "Directory"))
        DllApi::My_ID_FILE_IMPORT_QUICK_SILENT(EngineWindowHandle(), TCommandText(*folder).data());
    else
        DllApi::My_ID_FILE_IMPORT_QUICK(EngineWindowHandle());
}

void TPlotwiseDocumentOperations::ToolsBuildCentroid(win::IUnknown*, char* parameters) {
    FocusEditorView();
    TCommandText partName(TextParameter(parameters, "PartName"));
    TCommandText rotation(TextParameter(parameters, "Rotation"));
    const int32_t type = ChoiceParameter(parameters, "Type", {{"Thru hole", 0}}, 1, 0);
    DllApi::My_ID_TOOLS_BUILD_CENTROID(EngineWindowHandle(), partName.data(), rotation.data(), type);
}
