// The document operation of InfoLoadDRCRulesFromPCB: the rules of the PCB that belongs to the
// CAM document, written as "TEMP.RUL" in the temporary folder for the engine to load.
//
// TEMP.RUL: line 1 "DRC Rules Export File for PCB", then one line per rule of a kind the
// engine understands, in the editor's order, each of at most 255 characters and ended by CR LF:
// "RuleKind=<kind>|RuleName=<name>|Scope=Board|Minimum=<mils, two decimals>" or, for a
// short-circuit rule, "...|Scope=Board|Allowed=<1 or 0>". A rule whose name would add a field
// or a line, or whose line would not fit, is left out and the user told.
#include "binding/CAMApi.h"
#include "host/pcb/PcbBoard.h"
#include "host/pcb/PcbProcs.h"
#include "host/pcb/PcbRules.h"
#include "platform/ui/MessageDialog.h"
#include "platform/win/AtomicFile.h"
#include "platform/win/Buffer.h"
#include "platform/win/FileSystem.h"
#include "server/OpenPCBBoard.h"
#include "server/PlotwiseDocumentOperations.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace plotwise {

using namespace host;

namespace {

constexpr const char* kNoBoard = "There is no PCB Board associated with this Plotwise! document !";
constexpr const char* kCannotReload = "The DRC Rules can't be re-loaded !";
constexpr const char* kRuleFileName = "TEMP.RUL";
constexpr const char* kRuleFileTitle = "DRC Rules Export File for PCB";
constexpr const char* kLineEnd = "\r\n";
constexpr size_t kLineLimit = 255;
constexpr const char* kFieldBreaks = "|\r\n";
constexpr const char* kNameBreaksLine =
    "The rule \"%s\" is not re-loaded: its name holds \"|\" or a line break.";
constexpr const char* kLineTooLong = "The rule \"%s\" is not re-loaded: its name is too long.";

void TellRuleLeftOut(const char* reason, const std::string& name) {
    std::string text = reason;
    text.replace(text.find("%s"), 2, name);
    ui::MessageDlg(text, ui::mtError, {ui::mbOK}, 0);
}

// The value in mils with two decimals; "." is this system's decimal separator.
std::string Mils(int32_t value) {
    char text[48];
    auto [end, error] = std::to_chars(text, text + sizeof text, value / 10000.0, std::chars_format::fixed, 2);
    return error == std::errc() ? std::string(text, end) : std::string("0.00");
}

// The value of the rule's kind, as the engine reads it; false for a kind it does not read.
bool RuleValue(const TPcbRuleExt& rule, std::string& field) {
    const int32_t handle = rule.ObjectHandle;
    int32_t value = 0, other = 0;
    uint8_t allowed = 0;
    switch (rule.RuleKind) {
    case kRuleClearance:
        PcbApi_QueryRuleClearanceConstraint(kTransferRead, handle, &value);
        break;
    case kRuleWidth:
        PcbApi_QueryRuleMaxMinWidthConstraint(kTransferRead, handle, &other, &value);
        break;
    case kRuleSolderMaskExpansion:
        PcbApi_QueryRuleSolderMaskExpansionRule(kTransferRead, handle, &value);
        break;
    case kRuleMinimumAnnularRing:
        PcbApi_QueryRuleMinimumAnnularRingRule(kTransferRead, handle, &value);
        break;
    case kRuleShortCircuit:
        PcbApi_QueryRuleShortCircuitConstraint(kTransferRead, handle, &allowed);
        field = "Allowed=" + std::string(allowed == 1 ? "1" : "0");
        return true;
    default:
        return false;
    }
    field = "Minimum=" + Mils(value);
    return true;
}

void WriteRuleLine(int32_t objectHandle, std::string& file) {
    if (PcbApi_GetObjectIdFromObjectHandle(objectHandle) != kPcbRule) return;
    TPcbRuleExt rule(objectHandle);
    rule.Transfer(kTransferRead);
    std::string value;
    if (!RuleValue(rule, value)) return;
    if (rule.Name.find_first_of(kFieldBreaks) != std::string::npos)
        return TellRuleLeftOut(kNameBreaksLine, rule.Name);
    const std::string line = "RuleKind=" + std::string(PcbRuleKindNames[rule.RuleKind]) +
                             "|RuleName=" + rule.Name + "|Scope=Board|" + value;
    // A cut line would lose or shorten the rule's value.
    if (line.size() > kLineLimit) return TellRuleLeftOut(kLineTooLong, rule.Name);
    file += line + kLineEnd;
}

std::string RuleFilePath() {
    std::string folder(win::BufferText(win::GetTempPath().c_str(), win::kTextBufferSize));
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder + kRuleFileName;
}

} // namespace

void TPlotwiseDocumentOperations::InfoLoadDRCRulesFromPCB(win::IUnknown*, char*) {
    const int32_t engineDocument = EngineDocumentHandle();
    if (engineDocument == 0) return;
    FocusEditorView();
    std::array<char, win::kTextBufferSize> address{};
    CAMApi::CAMAPI_QueryDocumentData_PCBAddress(engineDocument, address.data());
    const std::string fileName(win::BufferText(address.data(), address.size()));
    if (fileName.empty()) {
        ui::MessageDlg(std::string(kNoBoard) + "\n" + kCannotReload, ui::mtInformation, {ui::mbOK}, 0);
        return;
    }
    const int32_t boardHandle = OpenPCBBoard(fileName);
    if (boardHandle == 0) return;
    TPcbBoard board(boardHandle);
    board.Transfer(kTransferRead);

    std::string file = std::string(kRuleFileTitle) + kLineEnd;
    board.IterateObjects([&file](int32_t object) { WriteRuleLine(object, file); }, 1u << kPcbRule, 0,
                         PcbLayers({0}));
    const std::string path = RuleFilePath();
    if (std::string reason; !win::WriteFileAtomically(path, file, reason))
        throw std::runtime_error("Cannot write the file " + path + ": " + reason);
    std::string engineText = path;
    CAMApi::CAMAPI_LoadRules(engineDocument, engineText.data());
    std::remove(path.c_str());
}

} // namespace plotwise
