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

namespace plotwise {

// The parameter names the commands of this file read.
namespace parameter {
// Keys that the functions below look up in a command's parameter text. Their spelling is the
// contract with whoever writes that text: under a changed key the value is no longer found and the
// command runs as if it were absent, so a misspelt ColorScheme would quietly give 0.
constexpr const char* ApertureLibraryDirectory = "ApertureLibraryDirectory";
constexpr const char* ApertureLibraryFile = "ApertureLibraryFile";
constexpr const char* ApertureListDirectory = "ApertureListDirectory";
constexpr const char* ApertureListFile = "ApertureListFile";
constexpr const char* DefaultHoleSize = "DefaultHoleSize";
constexpr const char* DefaultToolSize = "DefaultToolSize";
constexpr const char* DrillExportDirectory = "DrillExportDirectory";
constexpr const char* DrillExportFile = "DrillExportFile";
constexpr const char* DrillFiles2Import = "DrillFiles2Import";
constexpr const char* DrillImportDirectory = "DrillImportDirectory";
constexpr const char* IPC350Directory = "IPC350Directory";
constexpr const char* IPC350FileName = "IPC350FileName";
constexpr const char* IPC356Directory = "IPC356Directory";
constexpr const char* IPC356FileName = "IPC356FileName";
constexpr const char* MillExportDirectory = "MillExportDirectory";
constexpr const char* MillExportFile = "MillExportFile";
constexpr const char* MillFiles2Import = "MillFiles2Import";
constexpr const char* MillImportDirectory = "MillImportDirectory";
constexpr const char* NetlistFile = "NetlistFile";
constexpr const char* ODBDirectory = "ODBDirectory";
constexpr const char* ODBExportDirectory = "ODBExportDirectory";
constexpr const char* ODBJobName = "ODBJobName";
constexpr const char* WriteReportFile = "WriteReportFile";
constexpr const char* ApertureFile = "ApertureFile";
constexpr const char* AptFile = "AptFile";
constexpr const char* AptWizFormat = "AptWizFormat";
constexpr const char* AutoDetectGerberFormats = "AutoDetectGerberFormats";
constexpr const char* BitmapFile = "BitmapFile";
constexpr const char* BitmapResolution = "BitmapResolution";
constexpr const char* BottomPCBSide = "BottomPCBSide";
constexpr const char* ColorScheme = "ColorScheme";
constexpr const char* ConvertText2Plines = "ConvertText2Plines";
constexpr const char* DXFExportDirectory = "DXFExportDirectory";
constexpr const char* DXFExportFileName = "DXFExportFileName";
constexpr const char* Directory = "Directory";
constexpr const char* DrillLayerNo = "DrillLayerNo";
constexpr const char* EmptyExisting = "EmptyExisting";
constexpr const char* EndGerberBlockAtNewLine = "EndGerberBlockAtNewLine";
constexpr const char* EndGerberBlockChar = "EndGerberBlockChar";
constexpr const char* GerberFiles2Import = "GerberFiles2Import";
constexpr const char* GerberImportDirectory = "GerberImportDirectory";
constexpr const char* HeaderFileName = "HeaderFileName";
constexpr const char* HpglFiles2Import = "HpglFiles2Import";
constexpr const char* HpglImportDirectory = "HpglImportDirectory";
constexpr const char* NetPoints = "NetPoints";
constexpr const char* NetlistExportDirectory = "NetlistExportDirectory";
constexpr const char* NetlistExportFile = "NetlistExportFile";
constexpr const char* OutputControl = "OutputControl";
constexpr const char* PartName = "PartName";
constexpr const char* PenSeparation = "PenSeparation";
constexpr const char* PenWidth = "PenWidth";
constexpr const char* Rotation = "Rotation";
constexpr const char* SelectedDcodes = "SelectedDcodes";
constexpr const char* TopPCBSide = "TopPCBSide";
constexpr const char* Use360DegArcs = "Use360DegArcs";
constexpr const char* WizardFile = "WizardFile";
} // namespace parameter

namespace {

// One text with two uses: ApertureFileParameter compares the wizard with it, and FileImport sends
// it to the engine when no wizard is given. Both must use the same text, or a default import could
// carry an aperture file.
constexpr const char* kAutoDetectApertures = "Auto-Detect Apertures";

// A folder, the names of files in it and their number format, as the drill and mill commands
// hand them to the engine, with the entry's own arguments after them.
class TFormattedFiles {
public:
    // Folder and file names come from keys the caller chooses, while the number format is read
    // under the same keys for every command. The document's file name goes along with the folder
    // lookup.
    TFormattedFiles(TPlotwiseDocumentOperations& document, const char* parameters, const char* folderName,
                    const char* filesName)
        : Folder(FolderParameter(parameters, folderName, document.DocumentFileName())),
          Files(PathParameter(parameters, filesName)), Format(NumberFormatParameters(parameters)) {}

    // Passes the eight leading arguments that the drill and mill entries share, then the caller's
    // own. Rest is deduced from the call, so a wrong number of trailing arguments fails to
    // compile, but a wrong order of convertible types does not.
    template <class Entry, class... Rest> void Call(Entry entry, int32_t window, Rest... rest) {
        // The five format values are plain integers to the entry, so swapping two of them would
        // compile and silently change how coordinates are read or written. The text buffers are
        // members and therefore outlive the engine call.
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

// Fixes the first text as a folder, so the callers only name two keys and an entry. Both keys have
// the same type: the folder's must come first, or the two texts reach the engine exchanged.
void CallWithFolderAndFile(TPlotwiseDocumentOperations& document, const char* parameters, const char* folder,
                           const char* file, TTwoTextEntry entry) {
    CallWithTwoTextParameters(document, parameters, TFirstText::Folder, folder, file, entry);
}

// Narrows the flag to the single byte declared in TNcOutputEntry and also passed when an aperture
// file is opened. Other commands hand on FlagParameter's result as it is.
uint8_t ByteFlagParameter(const char* parameters, const char* name) {
    return static_cast<uint8_t>(FlagParameter(parameters, name));
}

// The code of the value's first character; 0 when absent or empty.
int32_t CharacterParameter(const char* parameters, const char* name) {
    const std::string value = TextParameter(parameters, name);
    // The cast keeps bytes above 127 positive where char is signed: "*" gives 42, and a first byte
    // of 0xE9 gives 233 instead of -23. Further characters are ignored.
    return value.empty() ? 0 : static_cast<unsigned char>(value.front());
}

// The aperture file counts only with a wizard file other than the automatic detection.
std::string ApertureFileParameter(const char* parameters) {
    const std::optional<std::string> wizard = OptionalParameter(parameters, parameter::WizardFile);
    // Without a wizard, an ApertureFile that was given is dropped too, and the engine gets an
    // empty text in its place.
    if (!wizard || host::EqualText(*wizard, kAutoDetectApertures)) return {};
    return PathParameter(parameters, parameter::ApertureFile);
}

// "False" (or no parameter) is 0, anything else 1.
int32_t SideParameter(const char* parameters, const char* name) {
    // The last two arguments are the result for an unlisted value and the one for an absent
    // parameter. "True" thus gives 1, and so does any other unlisted word; the other
    // ChoiceParameter calls below follow the same pattern.
    return ChoiceParameter(parameters, name, {{"False", 0}}, 1, 0);
}

// sizeName: the size of a tool the files do not give.
void ImportNcFiles(TPlotwiseDocumentOperations& document, const char* parameters, const char* folderName,
                   const char* filesName, const char* sizeName, TNcImportEntry entry) {
    document.FocusEditorView();
    TFormattedFiles files(document, parameters, folderName, filesName);
    // The size is the one trailing argument of TNcImportEntry and is a real number, unlike the
    // integers before it. It is passed on even if the files name their own tools; using it is left
    // to the engine.
    files.Call(entry, document.EngineWindowHandle(), RealParameter(parameters, sizeName));
}

// reportName: nullptr for an output without a report.
void WriteNcFile(TPlotwiseDocumentOperations& document, const char* parameters, const char* folderName,
                 const char* fileName, const char* reportName, TNcOutputEntry entry) {
    document.FocusEditorView();
    TFormattedFiles file(document, parameters, folderName, fileName);
    // A single byte, like the report flag after it. The two are neighbours of the same type in
    // TNcOutputEntry, so exchanging them in the call below would go unnoticed by the compiler.
    const uint8_t stepRepeat = ByteFlagParameter(parameters, parameter::UseStepRepeatCodes);
    // The entry has a report argument even for an output without one, so a null name becomes 0
    // here and is never used for a lookup.
    const uint8_t report = reportName ? ByteFlagParameter(parameters, reportName) : 0;
    // Kept in a named object because the engine gets a bare pointer into it; the buffer has to
    // live until Call returns.
    TCommandText header(PathParameter(parameters, parameter::HeaderFileName));
    // The trailing arguments follow TNcOutputEntry: step-and-repeat flag, report flag, header
    // file, layer number. The layer comes from LayerNo, whereas DrillSaveEasy reads DrillLayerNo.
    file.Call(entry, document.EngineWindowHandle(), stepRepeat, report, header.data(),
              IntegerParameter(parameters, parameter::LayerNo));
}

} // namespace

void TPlotwiseDocumentOperations::FileExportIPCD350(win::IUnknown*, char* parameters) {
    CallWithFolderAndFile(*this, parameters, parameter::IPC350Directory, parameter::IPC350FileName,
                          DllApi::My_ID_FILE_EXPORT_IPCD350);
}

void TPlotwiseDocumentOperations::FileExportIPCD356(win::IUnknown*, char* parameters) {
    CallWithFolderAndFile(*this, parameters, parameter::IPC356Directory, parameter::IPC356FileName,
                          DllApi::My_ID_FILE_EXPORT_IPCD356);
}

// ODB++ output needs the physical order of the layers; without it the command does nothing.
void TPlotwiseDocumentOperations::FileExportODB(win::IUnknown*, char* parameters) {
    // Tested before anything else, so a refused export reads no parameters and never reaches the
    // export entry. Only the low byte of the answer counts: 0 and 256 both stop the command, 1 and
    // 2 both let it go on.
    if (IsByteFalse(CAMApi::CAMAPI_IsLayersPhysicalOrderAssigned(EngineDocumentHandle()))) return;
    // The job name takes the place of the file name in the shared call; the engine receives it as
    // its second text.
    CallWithFolderAndFile(*this, parameters, parameter::ODBExportDirectory, parameter::ODBJobName,
                          DllApi::My_ID_FILE_EXPORT_ODB);
}

void TPlotwiseDocumentOperations::InspectReportsAperture(win::IUnknown*, char* parameters) {
    CallWithFolderAndFile(*this, parameters, parameter::ApertureListDirectory, parameter::ApertureListFile,
                          DllApi::My_ID_INSPECT_REPORTS_APERTURE);
}

void TPlotwiseDocumentOperations::InspectReportsLibrary(win::IUnknown*, char* parameters) {
    // Here ApertureLibraryFile is paired with a folder of its own, while OpenFileLibrary uses the
    // same key alone, as a complete path. Renaming the key affects both commands.
    CallWithFolderAndFile(*this, parameters, parameter::ApertureLibraryDirectory,
                          parameter::ApertureLibraryFile, DllApi::My_ID_INSPECT_REPORTS_LIBRARY);
}

void TPlotwiseDocumentOperations::FileImportNetList(win::IUnknown*, char* parameters) {
    CallWithPathParameter(*this, parameters, parameter::NetlistFile, DllApi::My_ID_FILE_IMPORT_NETLIST);
}

// The folder goes as it is given: the engine takes a job folder without a closing backslash.
void TPlotwiseDocumentOperations::FileImportODB(win::IUnknown*, char* parameters) {
    // Declared before the call so that it covers the whole import; its destructor runs on return
    // and also when an exception leaves the function.
    TBusyCursor busy(*this);
    CallWithPathParameter(*this, parameters, parameter::ODBDirectory, DllApi::My_ID_FILE_IMPORT_ODB);
}

void TPlotwiseDocumentOperations::OpenFileLibrary(win::IUnknown*, char* parameters) {
    // ApertureLibraryDirectory is not consulted here, so ApertureLibraryFile has to carry whatever
    // folder the engine needs.
    CallWithPathParameter(*this, parameters, parameter::ApertureLibraryFile, DllApi::My_ID_FILE_OPENLIB);
}

void TPlotwiseDocumentOperations::FileImport(win::IUnknown*, char* parameters) {
    FocusEditorView();
    TCommandText folder(FolderParameter(parameters, parameter::GerberImportDirectory, DocumentFileName()));
    TCommandText files(PathParameter(parameters, parameter::GerberFiles2Import));
    const int32_t gerberType = GerberTypeParameter(parameters);
    const TNumberFormat format = NumberFormatParameters(parameters);
    // Depends on WizardFile as well as on ApertureFile. With WizardFile absent this text is empty
    // and the next one is the automatic detection, so the engine gets a matching pair.
    TCommandText apertureFile(ApertureFileParameter(parameters));
    TCommandText wizardFile(TextParameter(parameters, parameter::WizardFile, kAutoDetectApertures));
    // After the wizard come four integers: format detection, block end at a new line, block end
    // character and full-circle arcs. The third is a character code, not a flag: "*" arrives as
    // 42, and 0 means that no character was given.
    DllApi::My_ID_FILE_IMPORT(EngineWindowHandle(), folder.data(), files.data(), gerberType,
                              format.IntegerDigits, format.DecimalDigits, format.Units, format.CoordinateType,
                              format.ZeroSuppression, apertureFile.data(), wizardFile.data(),
                              FlagParameter(parameters, parameter::AutoDetectGerberFormats),
                              FlagParameter(parameters, parameter::EndGerberBlockAtNewLine),
                              CharacterParameter(parameters, parameter::EndGerberBlockChar),
                              FlagParameter(parameters, parameter::Use360DegArcs));
}

void TPlotwiseDocumentOperations::DrillFileImport(win::IUnknown*, char* parameters) {
    // Drill and mill imports differ only in these three keys and the entry. Both entries must keep
    // the signature of TNcImportEntry; a change that concerns both belongs in ImportNcFiles.
    ImportNcFiles(*this, parameters, parameter::DrillImportDirectory, parameter::DrillFiles2Import,
                  parameter::DefaultHoleSize, DllApi::My_ID_DRILL_IMPORT);
}

void TPlotwiseDocumentOperations::MillFileImport(win::IUnknown*, char* parameters) {
    ImportNcFiles(*this, parameters, parameter::MillImportDirectory, parameter::MillFiles2Import,
                  parameter::DefaultToolSize, DllApi::My_ID_MILL_IMPORT);
}

void TPlotwiseDocumentOperations::DrillSave(win::IUnknown*, char* parameters) {
    // WriteReportFile is read as a flag, in spite of its name: it says whether a report is wanted
    // and carries no file name.
    WriteNcFile(*this, parameters, parameter::DrillExportDirectory, parameter::DrillExportFile,
                parameter::WriteReportFile, DllApi::My_ID_DRILL_SAVE);
}

// Mill output writes no report.
void TPlotwiseDocumentOperations::MillExport(win::IUnknown*, char* parameters) {
    WriteNcFile(*this, parameters, parameter::MillExportDirectory, parameter::MillExportFile, nullptr,
                DllApi::My_ID_MILL_EXPORT);
}

void TPlotwiseDocumentOperations::DrillSaveEasy(win::IUnknown*, char* parameters) {
    FocusEditorView();
    TFormattedFiles file(*this, parameters, parameter::DrillExportDirectory, parameter::DrillExportFile);
    // This entry takes just a layer number after the shared arguments, so it does not fit
    // TNcOutputEntry and cannot go through WriteNcFile. Step-and-repeat, report and header
    // settings are not read for this command.
    file.Call(DllApi::My_ID_DRILL_SAVE_EASY, EngineWindowHandle(),
              IntegerParameter(parameters, parameter::DrillLayerNo));
}

// Without "EmptyExisting" the engine asks for the file itself.
void TPlotwiseDocumentOperations::ApertureFileOpen(win::IUnknown*, char* parameters) {
    FocusEditorView();
    int32_t opened = 0;
    // The presence of the parameter decides, not its value. "EmptyExisting=False" still takes this
    // branch and opens the named file, with 0 passed as the flag.
    if (OptionalParameter(parameters, parameter::EmptyExisting)) {
        TCommandText format(TextParameter(parameters, parameter::AptWizFormat));
        TCommandText file(PathParameter(parameters, parameter::AptFile));
        opened = DllApi::My_ID_FILE_OPEN_APERTURE_EX(EngineWindowHandle(), format.data(), file.data(),
                                                     ByteFlagParameter(parameters, parameter::EmptyExisting));
    } else {
        opened = DllApi::My_ID_FILE_OPEN_APERTURE(EngineWindowHandle());
    }
    // Any non-zero low byte counts as opened, so 1 and 255 mark the document modified. After 0 the
    // flag is left as it was, not cleared, and earlier unsaved changes stay recorded.
    if (!IsByteFalse(opened)) SetModified(win::True);
}

void TPlotwiseDocumentOperations::FileExportNetList(win::IUnknown*, char* parameters) {
    FocusEditorView();
    // Bottom goes before top in the engine call, and both are plain integers. With
    // BottomPCBSide=True and no TopPCBSide the call carries 1, 0.
    const int32_t bottom = SideParameter(parameters, parameter::BottomPCBSide);
    const int32_t top = SideParameter(parameters, parameter::TopPCBSide);
    // "All" and an absent parameter both give 0; any other text gives 1.
    const int32_t netPoints = ChoiceParameter(parameters, parameter::NetPoints, {{"All", 0}}, 1, 0);
    TCommandText folder(FolderParameter(parameters, parameter::NetlistExportDirectory, DocumentFileName()));
    TCommandText file(PathParameter(parameters, parameter::NetlistExportFile));
    DllApi::My_ID_FILE_EXPORT_NETLIST(EngineWindowHandle(), bottom, top, netPoints, folder.data(),
                                      file.data());
}

void TPlotwiseDocumentOperations::FileSaveBitmap(win::IUnknown*, char* parameters) {
    FocusEditorView();
    const int32_t resolution = IntegerParameter(parameters, parameter::BitmapResolution);
    // The listed word gives the non-zero code here, the reverse of NetPoints: "Color" is 1, while
    // any other text or no parameter is 0.
    const int32_t colorScheme = ChoiceParameter(parameters, parameter::ColorScheme, {{"Color", 1}}, 0, 0);
    TCommandText file(PathParameter(parameters, parameter::BitmapFile));
    DllApi::My_ID_FILE_SAVE_BITMAP(EngineWindowHandle(), resolution, colorScheme, file.data());
}

void TPlotwiseDocumentOperations::FileSaveDXF(win::IUnknown*, char* parameters) {
    FocusEditorView();
    TCommandText folder(FolderParameter(parameters, parameter::DXFExportDirectory, DocumentFileName()));
    TCommandText file(PathParameter(parameters, parameter::DXFExportFileName));
    // Layers and D-codes are handed over as the text received; the lists are neither split nor
    // checked here.
    TCommandText layers(TextParameter(parameters, parameter::SelectedLayers));
    TCommandText dcodes(TextParameter(parameters, parameter::SelectedDcodes));
    // Three outcomes: "Width" or no parameter gives 0, "Filled (No End Caps)" gives 1, and any
    // other text gives 2. A misspelt value therefore selects 2, not the default.
    const int32_t outputControl = ChoiceParameter(parameters, parameter::OutputControl,
                                                  {{"Width", 0}, {"Filled (No End Caps)", 1}}, 2, 0);
    DllApi::My_ID_FILE_SAVE_DXF(EngineWindowHandle(), folder.data(), file.data(), layers.data(),
                                dcodes.data(), outputControl,
                                FlagParameter(parameters, parameter::ConvertText2Plines));
}

void TPlotwiseDocumentOperations::HpglFileImport(win::IUnknown*, char* parameters) {
    FocusEditorView();
    TCommandText folder(FolderParameter(parameters, parameter::HpglImportDirectory, DocumentFileName()));
    TCommandText files(PathParameter(parameters, parameter::HpglFiles2Import));
    // As with OutputControl, an unknown word is not the default: "Use Layers" or no parameter
    // gives 0, "Use Apertures" 1, everything else 2.
    const int32_t penSeparation = ChoiceParameter(parameters, parameter::PenSeparation,
                                                  {{"Use Layers", 0}, {"Use Apertures", 1}}, 2, 0);
    // Stays text, unlike the bitmap resolution, because the entry takes a character pointer; no
    // number is parsed from it here.
    TCommandText penWidth(TextParameter(parameters, parameter::PenWidth));
    DllApi::My_ID_FILE_IMPORT_HPGL(EngineWindowHandle(), folder.data(), files.data(), penSeparation,
                                   penWidth.data());
}

// With "Directory" the engine imports that folder without asking; the value goes untrimmed.
void TPlotwiseDocumentOperations::QuickFileImport(win::IUnknown*, char* parameters) {
    FocusEditorView();
    TBusyCursor busy(*this);
    // Presence alone selects the silent entry. The temporary TCommandText in that call lives until
    // the end of the full expression, so its buffer is valid while the engine runs; a pointer
    // stored from it beforehand would dangle.
    if (const std::optional<std::string> folder = UntrimmedPathParameter(parameters, parameter::Directory))
        DllApi::My_ID_FILE_IMPORT_QUICK_SILENT(EngineWindowHandle(), TCommandText(*folder).data());
    else
        DllApi::My_ID_FILE_IMPORT_QUICK(EngineWindowHandle());
}

void TPlotwiseDocumentOperations::ToolsBuildCentroid(win::IUnknown*, char* parameters) {
    FocusEditorView();
    TCommandText partName(TextParameter(parameters, parameter::PartName));
    TCommandText rotation(TextParameter(parameters, parameter::Rotation));
    // "Thru hole" or no parameter gives 0 and any other text 1, so an unknown type is never
    // reported. Part name and rotation go to the engine as text.
    const int32_t type = ChoiceParameter(parameters, parameter::Type, {{"Thru hole", 0}}, 1, 0);
    DllApi::My_ID_TOOLS_BUILD_CENTROID(EngineWindowHandle(), partName.data(), rotation.data(), type);
}

} // namespace plotwise
