/*
 * Builds the table of forms and, for each, the function that brings it up. A plain row ties a
 * class name to a call of an export; OpenedBy, Modeless and DuringWork make the rows of forms that
 * come up in another way. BuildCatalogue gathers the plain, modeless and working rows first and
 * then adds the forms opened from others, because those copy their opener's bring-up. Nothing is
 * shown while the table is built: the functions run later, on the session they are given.
 */
#include "tools/formshots/FormCatalogue.h"

#include "platform/ui/driver/StringGridActions.h"
#include "platform/win/Buffer.h"
#include "tools/formshots/AnswerRoom.h"
#include "tools/formshots/ExampleBoard.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace formshots {

namespace {

// The rows below are long enough without the session's full name.
using S = TFormSession;

// A form whose export takes nothing.
TBringUp Plain(const char* exportName) {
    // The export is given by name, so the compiler cannot hold the signature written here against
    // the export's own; the two have to be kept alike by hand. The lambda keeps only the pointer
    // to the name, so the name must outlive the row, as the string literals passed here do.
    return [exportName](S& s) { s.Run<int32_t()>(exportName); };
}

// A form whose export takes the engine's document (and a kind or flag).
TBringUp OfDocument(const char* exportName) {
    // The document is asked of the session when the form is brought up. No session is at hand
    // while the catalogue is built, so it cannot be captured here.
    return [exportName](S& s) { s.Run<int32_t(int32_t)>(exportName, s.EngineDocument()); };
}
TBringUp OfDocumentAnd(const char* exportName, int32_t second) {
    // The number is copied into the function, since the call that made the row has long returned
    // when the form is shown.
    return [exportName, second](S& s) {
        s.Run<int32_t(int32_t, int32_t)>(exportName, s.EngineDocument(), second);
    };
}
TBringUp OfDocumentAndKind(const char* exportName, uint8_t kind) {
    // The second parameter is a single byte here, not an int32_t, and the signature has to say so;
    // that is why OfDocumentAnd does not serve these exports.
    return
        [exportName, kind](S& s) { s.Run<int32_t(int32_t, uint8_t)>(exportName, s.EngineDocument(), kind); };
}

// The core library, the document file dialogs and the layer dialogs.
std::vector<TFormEntry> CoreAndLayerForms() {
    return {
        {"TEditAskBoxDlg",
         [](S& s) {
             // The room is local to the bring-up, so its buffers live until the export has
             // returned and are then freed. Made outside the lambda, they would be gone or shared
             // between showings.
             TAnswerRoom r;
             s.Run<int32_t(const char*, char*, int32_t)>("QUILLON_RunEditAskBoxDialog",
                                                         "Layer name:", r.Text(), 0);
         }},
        {"TColorSelectDlg",
         [](S& s) { s.Run<int32_t(int32_t, int32_t)>("QUILLON_RunColorSelectDialog", 40, 60); }},
        {"TGetDirectoryDialog",
         [](S& s) {
             TAnswerRoom r;
             char* folder = r.Text();
             // This buffer goes in filled, with the session's own scratch folder, where the other
             // text buffers go in empty. The copy is limited to the Windows text buffer size, not
             // to the larger region behind the pointer.
             win::CopyToBuffer(folder, win::kTextBufferSize, s.ScratchRoot().string());
             s.Run<int32_t(char*)>("QUILLON_GetDirectoryPath", folder);
         }},
        // The progress window is up while its task asks the engine for the files to load.
        TFormEntry::DuringWork(
            "TProgressBarDlg",
            [](S& s) {
                // The room has to last for the whole of the work, which it does because the export
                // is called from within its scope.
                TAnswerRoom r;
                s.Run<int32_t(uint8_t, int32_t, int32_t*, void*)>("QUILLON_RunProgressBarDialog", 0, 10,
                                                                  r.Int(), nullptr);
            },
            "CAMAPI_QueryDocument_GetNumOpenedFiles"),
        {"TPrintPreviewDlg", OfDocument("QUILLON_RunPrintPreviewDialog")},
        {"TImportGerberDlg", OfDocument("QUILLON_RunImportGerberDialog")},
        {"TQuickLoadDlg", OfDocument("QUILLON_RunQuickLoadDialog")},
        {"TKillLayersDlg",
         [](S& s) {
             TAnswerRoom r;
             s.Run<int32_t(int32_t, char*)>("QUILLON_RunKillLayersDialog", 1, r.Text());
         }},
        {"TLayerTypeDetectionDlg", Plain("QUILLON_RunLayersTypeDetectDialog")},
        {"TScaleLayersDlg",
         [](S& s) {
             TAnswerRoom r;
             // C++ leaves the order in which arguments are evaluated open. That does not matter
             // here, because each call hands out a different region and all start zeroed.
             s.Run<int32_t(double*, double*)>("QUILLON_RunScaleLayersDialog", r.Real(), r.Real());
         }},
        {"TLayersSortDlg", Plain("QUILLON_RunLayersSortDialog")},
        {"TLayersTableDlg",
         [](S& s) {
             TAnswerRoom r;
             s.Run<int32_t(int32_t*, int32_t*, int32_t*, uint8_t*)>("QUILLON_RunLayersTableDialog", r.Int(),
                                                                    r.Int(), r.Int(), r.Byte());
         }},
        {"TLayerCompositeDlg",
         [](S& s) {
             TAnswerRoom r;
             // The layers are passed as one text with commas between the names, and the two
             // answers have a buffer each.
             s.Run<int32_t(char*, char*, const char*, int32_t)>("QUILLON_RunLayerCompositeDialog", r.Text(),
                                                                r.Text(), "top,bottom,outline", 0);
         }},
        {"TAutoCreateCompositeDlg", Plain("QUILLON_RunAutoCreateCompositeDialog")},
        {"TMultiSelectDlg", [](S& s) { s.Run<int32_t(int32_t)>("QUILLON_RunMultiSelectDialog", 0); }},
        {"TLayersSetsDlg", Plain("QUILLON_RunLayersSetsDialog")},
        {"TLayersOrderDlg", Plain("QUILLON_RunLayersOrderDialog")},
        {"TSelLayerPairsDlg",
         [](S& s) {
             TAnswerRoom r;
             // The export gets the address of this vector, so it is a named local that lives until
             // the call returns. A C++ object crosses the library's border here, so both sides
             // need the same std::vector layout.
             const std::vector<std::string> names = {"top", "bottom", "outline"};
             // The export takes unsigned char, so the text region is cast. It has 16384 elements,
             // well above the 255 passed as the last argument.
             auto* selection = reinterpret_cast<unsigned char*>(r.Text());
             s.Run<int32_t(int32_t, int32_t, const std::vector<std::string>*, unsigned char*, int32_t)>(
                 "QUILLON_RunSelLayerPairsDialog", 40, 60, &names, selection, 255);
         }},
    };
}

// The editing dialogs: reports, rules, panelization, tools, steps, status, modify, selection, text.
std::vector<TFormEntry> EditingForms() {
    return {
        {"TDimensionSettingsDlg", Plain("QUILLON_RunDimensionSettingsDialog")},
        {"TTextDlg",
         [](S& s) {
             TAnswerRoom r;
             // Four values go in, three zeros and 1.0, followed by nine pointers to zeroed room:
             // three reals, four integers and two texts.
             s.Run<int32_t(int32_t, int32_t, int32_t, double, double*, double*, double*, int32_t*, int32_t*,
                           int32_t*, int32_t*, char*, char*)>("QUILLON_RunTextDialog", 0, 0, 0, 1.0, r.Real(),
                                                              r.Real(), r.Real(), r.Int(), r.Int(), r.Int(),
                                                              r.Int(), r.Text(), r.Text());
         }},
        {"TDcodeLayerReportDlg",
         [](S& s) {
             TAnswerRoom r;
             s.Run<int32_t(const int32_t*)>("QUILLON_RunDcodeLayerReportDialog", r.Int());
         }},
        {"TPCBQuoteDlg",
         [](S& s) {
             // Create, Run and Destroy all belong to one bring-up, since this form is done with
             // when Run returns. Destroy comes last, because Run works on the dialog that Create
             // made.
             s.Run<int32_t()>("QUILLON_PCBQuoteDialog_Create");
             s.Run<int32_t()>("QUILLON_PCBQuoteDialog_Run");
             s.Run<void()>("QUILLON_PCBQuoteDialog_Destroy");
         }},
        {"TDRCCheckDlg", Plain("QUILLON_RunDRCCheckDialog")},
        {"TVentingDlg",
         [](S& s) {
             TAnswerRoom r;
             s.Run<int32_t(int32_t*, int32_t*, int32_t*, double*, double*, int32_t*)>(
                 "QUILLON_RunVentingDialog", r.Int(), r.Int(), r.Int(), r.Real(), r.Real(), r.Int());
         }},
        {"TCopperPourDlg", Plain("QUILLON_RunCopperPourDialog")},
        {"TStepRepeatDlg",
         [](S& s) {
             TAnswerRoom r;
             // The twenty-four parameters are four values, six reals, four integers, one text, six
             // integers, two reals and one integer. The compiler notices an argument whose pointer
             // type disagrees with this list, but not two of the same type that have changed
             // places.
             s.Run<int32_t(int32_t, int32_t, int32_t, int32_t, double*, double*, double*, double*, double*,
                           double*, int32_t*, int32_t*, int32_t*, int32_t*, char*, int32_t*, int32_t*,
                           int32_t*, int32_t*, int32_t*, int32_t*, double*, double*, int32_t*)>(
                 "QUILLON_RunStepRepeatDialog", 0, 0, 2000000, 1500000, r.Real(), r.Real(), r.Real(),
                 r.Real(), r.Real(), r.Real(), r.Int(), r.Int(), r.Int(), r.Int(), r.Text(), r.Int(), r.Int(),
                 r.Int(), r.Int(), r.Int(), r.Int(), r.Real(), r.Real(), r.Int());
         }},
        {"TEditArrayDlg", Plain("QUILLON_RunEditArrayDialog")},
        {"TDraw2FlashDlg", [](S& s) { s.Run<int32_t(int32_t)>("QUILLON_RunDraw2FlashDialog", 0); }},
        {"TTearDropDlg",
         [](S& s) {
             TAnswerRoom r;
             // Reals and integers are mixed in this signature, so the arguments follow it one by
             // one: integer, real, two integers, three reals.
             s.Run<int32_t(int32_t*, double*, int32_t*, int32_t*, double*, double*, double*)>(
                 "QUILLON_RunTearDropDialog", r.Int(), r.Real(), r.Int(), r.Int(), r.Real(), r.Real(),
                 r.Real());
         }},
        {"THomebaseDlg", Plain("QUILLON_RunHomebaseDialog")},
        {"TEpoxyBarsDlg", Plain("QUILLON_RunEpoxyBarsDialog")},
        {"TCreateFabDlg", Plain("QUILLON_RunCreateFabDialog")},
        {"TBuildCentroidDlg", Plain("QUILLON_RunBuildCentroidDialog")},
        {"TVect2OutDlg",
         [](S& s) {
             TAnswerRoom r;
             s.Run<int32_t(int32_t*, int32_t*, int32_t*, int32_t*)>("QUILLON_RunVect2OutDialog", r.Int(),
                                                                    r.Int(), r.Int(), r.Int());
         }},
        {"TVectorFillDlg",
         [](S& s) {
             TAnswerRoom r;
             s.Run<int32_t(int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*)>(
                 "QUILLON_RunVectorFillDialog", r.Int(), r.Int(), r.Int(), r.Int(), r.Int(), r.Int());
         }},
        {"TStepTableDlg", [](S& s) { s.Run<int32_t(int32_t, uint8_t)>("QUILLON_RunStepTableDialog", 1, 0); }},
        {"TModifyStepDlg",
         [](S& s) {
             TAnswerRoom r;
             // The 1 goes in as a value and only the second argument is room for an answer.
             s.Run<int32_t(int32_t, int32_t*)>("QUILLON_RunModifyStepDialog", 1, r.Int());
         }},
        {"TODBStepsInsertModifyDlg",
         [](S& s) {
             TAnswerRoom r;
             s.Run<int32_t(int32_t, int32_t, int32_t, char*)>("QUILLON_RunODBStepsDialog", 0, 1, 0, r.Text());
         }},
        {"TStatusInfoDlg", Plain("QUILLON_RunStatusInfoDialog")},
        {"TAnimateSpeedDlg",
         [](S& s) {
             TAnswerRoom r;
             s.Run<int32_t(int32_t*)>("QUILLON_RunAnimateDialog", r.Int());
         }},
        {"TModifyDlg",
         [](S& s) {
             TAnswerRoom r;
             s.Run<int32_t(int32_t*, int32_t*)>("QUILLON_RunModifyDialog", r.Int(), r.Int());
         }},
        {"TSelectFilterDlg",
         [](S& s) {
             TAnswerRoom r;
             s.Run<int32_t(int32_t*, char*, char*)>("QUILLON_RunSelectFilterDialog", r.Int(), r.Text(),
                                                    r.Text());
         }},
        {"TSpreadDlg",
         [](S& s) {
             TAnswerRoom r;
             s.Run<int32_t(int32_t*, int32_t*, double*)>("QUILLON_RunSpreadDialog", r.Int(), r.Int(),
                                                         r.Real());
         }},
        {"TPolylineProDlg",
         [](S& s) {
             TAnswerRoom r;
             s.Run<int32_t(int32_t*, int32_t*, int32_t*, int32_t*, double*)>(
                 "QUILLON_RunPolyProDialog", r.Int(), r.Int(), r.Int(), r.Int(), r.Real());
         }},
        {"TTrimSilkscreenDlg",
         [](S& s) {
             TAnswerRoom r;
             s.Run<int32_t(double*, double*, int32_t*)>("QUILLON_RunTrimSilkscreenDialog", r.Real(), r.Real(),
                                                        r.Int());
         }},
    };
}

// The output dialogs: export options, preferences, NC tools, merge, DXF import and apertures.
std::vector<TFormEntry> OutputForms() {
    return {
        {"TGerbExportDlg",
         [](S& s) { s.Run<int32_t(uint8_t, int32_t)>("QUILLON_RunGerberExportDialog", 0, 0); }},
        {"TWriteTempFilesDlg", OfDocumentAndKind("QUILLON_RunWriteTempFilesDialog", 0)},
        {"TExportCentroidDlg", Plain("QUILLON_RunExportCentroidDialog")},
        {"TFilmWizardDlg",
         [](S& s) {
             TAnswerRoom r;
             // These two are named, unlike the other answers, so that they can be filled before
             // the call. The dialog gets a width of 2.0 and a height of 1.5, while the six
             // integers after them stay zero.
             double* width = r.Real();
             double* height = r.Real();
             *width = 2.0, *height = 1.5;
             s.Run<int32_t(double*, double*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*)>(
                 "QUILLON_RunFilmWizardDialog", width, height, r.Int(), r.Int(), r.Int(), r.Int(), r.Int(),
                 r.Int());
         }},
        {"TFilmWizNegativeMirrorDlg",
         [](S& s) {
             TAnswerRoom r;
             s.Run<int32_t(int32_t*, int32_t*)>("QUILLON_RunFilmWizNegMirrDialog", r.Int(), r.Int());
         }},
        {"TDXFExportDlg",
         [](S& s) {
             TAnswerRoom r;
             s.Run<int32_t(int32_t*, int32_t*)>("QUILLON_RunDXFExportDialog", r.Int(), r.Int());
         }},
        {"TExportBitmapDlg",
         [](S& s) { s.Run<int32_t(int32_t, int32_t)>("QUILLON_RunExportBitmapDialog", 8000, 5000); }},
        {"TExportNetListDlg", Plain("QUILLON_RunExportNetListDialog")},
        {"TImportHpglDlg", Plain("QUILLON_RunHpglImportDialog")},
        {"TPrefColorDlg", Plain("QUILLON_RunPrefColorDialog")},
        {"TPrefGeneralDlg", Plain("QUILLON_RunPrefGeneralDialog")},
        {"TPrefDrawingModesDlg", Plain("QUILLON_RunPrefDrawingModesDialog")},
        {"TPrefImpExpDlg", Plain("QUILLON_RunPrefImpExpDialog")},
        {"TPrefFilmBoxDlg", Plain("QUILLON_RunPrefFilmBoxDialog")},
        {"TToolTableDlg", OfDocumentAndKind("QUILLON_RunToolTableDialog", 0)},
        {"TMillAddDlg", OfDocument("QUILLON_RunMillAddDialog")},
        {"TDrillMillImportDlg", OfDocumentAnd("QUILLON_RunDrillMillImportDialog", 1)},
        {"TDrillMillExportDlg", OfDocumentAnd("QUILLON_RunDrillMillExportDialog", 1)},
        {"TDrillEasyDlg", Plain("QUILLON_RunDrillEasyDialog")},
        {"TDrillTextDlg",
         [](S& s) {
             TAnswerRoom r;
             s.Run<int32_t(double*, int32_t*, char*)>("QUILLON_RunDrillTextDialog", r.Real(), r.Int(),
                                                      r.Text());
         }},
        {"TMillingDlg",
         [](S& s) {
             TAnswerRoom r;
             s.Run<int32_t(int32_t*, int32_t*, int32_t*)>("QUILLON_RunMillingDialog", r.Int(), r.Int(),
                                                          r.Int());
         }},
        {"TAutoRoutePCBDlg",
         [](S& s) {
             TAnswerRoom r;
             s.Run<int32_t(int32_t*, double*, double*, double*)>("QUILLON_RunAutoRoutePCBDialog", r.Int(),
                                                                 r.Real(), r.Real(), r.Real());
         }},
        TFormEntry::Modeless(
            "TToolPathCamDlg",
            [](S& s) {
                // The form stays up after ShowDialog returns, so its Destroy cannot stand here as
                // it does for TPCBQuoteDlg. It is the row's hide function instead.
                s.Run<int32_t()>("QUILLON_ToolPathCam_Create");
                s.Run<void()>("QUILLON_ToolPathCam_ShowDialog");
            },
            [](S& s) { s.Run<void()>("QUILLON_ToolPathCam_Destroy"); }),
        {"TToolPathOptionsDlg", Plain("QUILLON_RunToolPathOptionsDialog")},
        {"TLayerMergeDlg",
         [](S& s) {
             TAnswerRoom r;
             // The constant text is input and the fresh buffer beside it takes the answer, so the
             // export never writes into the literal.
             s.Run<int32_t(const char*, char*, int32_t)>("QUILLON_RunLayerMergeDialog", "0,outline,holes",
                                                         r.Text(), 1);
         }},
        {"TOpenDxfDlg",
         [](S& s) {
             TAnswerRoom r;
             // Six calls of Text give six separate buffers, so what the dialog writes to one does
             // not show up in another.
             s.Run<int32_t(char*, char*, char*, char*, char*, char*, int32_t*)>(
                 "QUILLON_RunOpenDxfDialog", r.Text(), r.Text(), r.Text(), r.Text(), r.Text(), r.Text(),
                 r.Int());
         }},
        {"TDxfWizardDlg",
         [](S& s) {
             TAnswerRoom r;
             s.Run<int32_t(char*, int32_t*, int32_t*)>("QUILLON_RunDxfWizardDialog", r.Text(), r.Int(),
                                                       r.Int());
         }},
        {"TDXFAdvancedDlg", Plain("QUILLON_RunDxfAdvancedDialog")},
        {"TDxfTextDlg", Plain("QUILLON_RunDxfTextDialog")},
        {"TAperturesDlg", [](S& s) { s.Run<int32_t(uint8_t, uint8_t)>("QUILLON_RunAperturesDialog", 0, 0); }},
        {"TApertureOpenDlg",
         [](S& s) {
             TAnswerRoom r;
             s.Run<int32_t(char*, char*)>("QUILLON_RunApertureOpenDialog", r.Text(), r.Text());
         }},
        {"TUndefAptsDlg",
         [](S& s) { s.Run<int32_t(const char*)>("QUILLON_RunUndefAptsDialog", "D10, D11, D12"); }},
        {"TAptWizardDlg", Plain("QUILLON_RunApertureWizardDialog")},
    };
}

// The plug-in's forms, up as long as the example board's document is shown.
std::vector<TFormEntry> PluginForms() {
    // These forms are up before the bring-up is called, so it has nothing to do. The null hide
    // function in both rows likewise says that closing them is not the row's business.
    const TBringUp alreadyShown = [](S&) {};
    return {
        TFormEntry::Modeless("TPlotwiseEditorForm", alreadyShown, nullptr),
        TFormEntry::Modeless("TPLOTWISEPanel", alreadyShown, nullptr),
    };
}

// Returns a reference into the vector it was given, good only while that vector lives and does not
// grow.
const TFormEntry& EntryOf(const std::vector<TFormEntry>& entries, std::string_view className) {
    for (const TFormEntry& entry : entries)
        if (entry.ClassName == className) return entry;
    // A misspelt opener thus stops the catalogue from being built, instead of leaving a row that
    // fails only when its form is shown.
    throw std::logic_error("the catalogue has no " + std::string(className));
}

TOpenAction Click(std::string control) {
    // The name is captured by value, because the action runs on the opener long after Click has
    // returned.
    return [control](ui::driver::Form& form) { form.click(control); };
}

// The parameters button acts on the aperture of the grid's current row: the thermal one.
void OpenApertureParameters(ui::driver::Form& form) {
    // Column 1 is clicked just to make the row current, which has to happen before the button is
    // pressed. D10 is on row 1, so D20 is on row 20 - 9 = 11, and a change of kParametricDCode
    // moves the click along with the seeded aperture.
    constexpr int32_t kShapeColumn = 1;
    ui::driver::clickCell(form, "AperturesGrid", kShapeColumn, kParametricDCode - 9);
    form.click("teModifyParamsBtn");
}

// The forms that only other forms open.
std::vector<TFormEntry> OpenedForms(const std::vector<TFormEntry>& catalogue) {
    // Each row gives the new form's class, the row of the form that opens it and what to do on
    // that form. The openers are looked up in the catalogue passed in, so their rows must already
    // be there.
    return {
        TFormEntry::OpenedBy("TGerbOprionsDlg", EntryOf(catalogue, "TQuickLoadDlg"), Click("OptionsBtn")),
        TFormEntry::OpenedBy("TGerbSettingsDlg", EntryOf(catalogue, "TGerbExportDlg"), Click("SettingsBtn")),
        TFormEntry::OpenedBy("TPCBQuoteOptionsDlg", EntryOf(catalogue, "TPCBQuoteDlg"), Click("OptionsBtn")),
        TFormEntry::OpenedBy("TPatternDlg", EntryOf(catalogue, "TCopperPourDlg"), Click("EditPatternBtn")),
        TFormEntry::OpenedBy("TModifyParamsDlg", EntryOf(catalogue, "TAperturesDlg"), OpenApertureParameters),
    };
}

std::vector<TFormEntry> BuildCatalogue() {
    std::vector<TFormEntry> catalogue;
    // The braces make an initializer list, whose elements are const, so the rows are copied out of
    // the parts and not moved. The order of the parts is the order of the catalogue.
    for (auto&& part : {CoreAndLayerForms(), EditingForms(), OutputForms(), PluginForms()})
        catalogue.insert(catalogue.end(), part.begin(), part.end());
    // The new rows are finished in a vector of their own before any is inserted. OpenedForms holds
    // references into catalogue while it works, and inserting may move the rows they point to.
    const std::vector<TFormEntry> opened = OpenedForms(catalogue);
    catalogue.insert(catalogue.end(), opened.begin(), opened.end());
    return catalogue;
}

} // namespace

// The new row takes a copy of the opener's Show, so its bring-up brings up the opener, on which
// Open then acts. The opener's Way, Hide and EngineEntry are not taken over, so the opener has to
// be a form that its Show alone brings up and sees closed, as the five openers used here are.
TFormEntry TFormEntry::OpenedBy(std::string className, const TFormEntry& opener, TOpenAction open) {
    TFormEntry entry(std::move(className), opener.Show);
    entry.Way = kOpenedBy;
    entry.OpenedFrom = opener.ClassName;
    entry.Open = std::move(open);
    return entry;
}

// For a form that is still up when its bring-up has returned. Closing is then a step of its own,
// kept in Hide, which may be null where the row has nothing to take down.
TFormEntry TFormEntry::Modeless(std::string className, TBringUp show, TBringUp hide) {
    TFormEntry entry(std::move(className), std::move(show));
    entry.Way = kModeless;
    entry.Hide = std::move(hide);
    return entry;
}

// For a window that is up only while its export is at work. The engine entry names a call the work
// makes to the engine, which marks a moment when the window can be looked at: for TProgressBarDlg,
// the question for the number of opened files.
TFormEntry TFormEntry::DuringWork(std::string className, TBringUp show, std::string engineEntry) {
    TFormEntry entry(std::move(className), std::move(show));
    entry.Way = kDuringWork;
    entry.EngineEntry = std::move(engineEntry);
    return entry;
}

const std::vector<TFormEntry>& FormCatalogue() {
    // Built on the first call and kept to the end of the program, so references to the rows stay
    // good. If building throws, the static counts as not yet made and the next call tries again.
    static const std::vector<TFormEntry> catalogue = BuildCatalogue();
    return catalogue;
}

// Compares the names exactly, with upper and lower case told apart: TDXFAdvancedDlg and
// TDxfTextDlg differ in how they write the same letters. The result points into the lasting
// catalogue, so the caller may keep it and must not delete it. A name without a row gives null,
// which the caller has to check.
const TFormEntry* FindFormEntry(std::string_view className) {
    for (const TFormEntry& entry : FormCatalogue())
        if (entry.ClassName == className) return &entry;
    return nullptr;
}

} // namespace formshots
