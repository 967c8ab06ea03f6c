/*
 * Loads the aperture table of the current document into editable rows and sends the changed rows
 * back to the engine. A read fetches the document data first, then the rows, whose size texts
 * depend on its units, and last the block table, which a later write searches for the text of
 * custom shapes. Outside import mode a read also marks the D-codes in use, and a write passes the
 * new shape and size on to the primitives that use the row. Row and D-code differ by kFirstDCode
 * throughout.
 */
#include "dialogs/core/ApertureInfo.h"

#include "binding/CAMApi.h"
#include "camdata/ApertureShapes.h"
#include "camdata/PrimitiveWalk.h"
#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "platform/camvyro/EngineConstants.h"
#include "platform/win/AsciiCase.h"
#include "platform/win/Buffer.h"

#include <algorithm>

namespace dialogs {
namespace {

using camvyro::kBlockCount;
using camvyro::kFirstDCode;
using camvyro::kLastDCode;
using camvyro::kListAll;
using camvyro::kListBlock;

constexpr const char* kPrefSection = "PrefGeneral";
constexpr const char* kMilsKey = "Apt";
constexpr const char* kMacroProcess = "PLOTWISE:EditAperture";

// Kinds of macro elements.
enum : int32_t { kMacroStart = 0, kMacroText = 1, kMacroInteger = 2, kMacroReal = 3, kMacroProcessName = 4 };

// The visitor returns nothing, so the inner callback answers true each time and the visitor has no
// say in ending the walk. The result is that of the list walk itself.
bool WalkBlock(int32_t document, int32_t block, const std::function<void(int32_t)>& visit) {
    return ForEachListPrimitive(document, kListBlock, block, [&](int32_t primitive) {
        visit(primitive);
        return true;
    });
}

// Both texts are taken by value because the engine call wants writable character pointers;
// literals and temporaries get a copy of their own.
void RecordMacro(int32_t document, int32_t kind, std::string name, std::string value) {
    CAMApi::CAMAPI_RecordMacroCommand(document, kind, name.data(), value.data());
}

} // namespace

int32_t PrimitiveDCode(int32_t Primitive) {
    // Zeroed so that a call that fills nothing yields 0 rather than a random D-code.
    int32_t data[2] = {};
    CAMApi::CAMAPI_QueryDocumentData_GetBeamData(Primitive, data);
    return data[0];
}

// Visits the primitives of the document's main list, then those of each block in turn. A block
// whose walk fails ends the whole pass with false, and visits already made are not undone.
bool ForEachDocumentPrimitive(int32_t Document, const std::function<void(int32_t Primitive)>& Visit) {
    if (CAMApi::CAMAPI_QueryDocumentData_GetFirstBeamEx(Document, kListAll, 0) > 0)
        while (const int32_t primitive = CAMApi::CAMAPI_QueryDocumentData_GetNextBeamEx_(Document, kListAll))
            Visit(primitive);
    for (int32_t block = 0; block < kBlockCount; ++block)
        if (!WalkBlock(Document, block, Visit)) return false;
    return true;
}

TApertElement::TApertElement() {
    Record.CustomName = " ";
}

TCAMApertureEditList::TCAMApertureEditList(TApertureInfo& Owner)
    : TCAMAbstractList(kApertureUpperBound), owner(Owner) {}

void TCAMApertureEditList::Transfer(int32_t Direction) {
    if (Direction == kEngineFills)
        Read();
    else if (Write())
        CAMApi::CAMAPI_QueryDocumentData_GetLayerExtents(owner.CurrentDocument);
}

bool TCAMApertureEditList::Read() {
    FillOnFirstRead(kEngineFills);
    const bool metric = owner.DocumentData.UnitsCode != kUnitsInch;
    const int32_t last = std::min(List.UpperBound, List.Count() - 1);
    for (int32_t index = 0; index <= last; ++index) {
        TApertElement& element = List.Items[index];
        // One buffer serves all rows; clearing it keeps the name of the previous row from showing
        // up in this one.
        text.Clear();
        ExchangeApertureRecord(owner.CurrentDocument, kEngineFills, index, element.Record, text);
        // The name comes from the text buffer, not from the record, so it has to be set after the
        // exchange.
        element.Record.CustomName = BlockNameFromText(text.Text());
        double x = 0, y = 0;
        ApertureXYSize(element.Record, x, y, true);
        std::string sizeText;
        FormatSizePair(metric, owner.Mils != 0, true, x, y, 1, sizeText);
        win::CopyToBuffer(element.SizeText.data(), kSizeTextSize, sizeText);
    }
    // Import mode stops here with true and leaves Used as it was in each row.
    return owner.ImportMode || MarkUsedDCodes();
}

bool TCAMApertureEditList::MarkUsedDCodes() {
    return ForEachDocumentPrimitive(owner.CurrentDocument, [this](int32_t primitive) {
        const int32_t dcode = PrimitiveDCode(primitive);
        // A D-code outside the table has no row to mark.
        if (dcode < kFirstDCode || dcode > kLastDCode || dcode - kFirstDCode >= List.Count()) return;
        // The row is the distance from the first D-code: kFirstDCode marks row 0, kFirstDCode + 3
        // marks row 3. Several primitives with one D-code simply set the same flag again.
        List.Items[dcode - kFirstDCode].Used = 1;
    });
}

bool TCAMApertureEditList::Write() {
    const int32_t document = owner.CurrentDocument;
    // Has to precede the loop, because SendCustomText adds a used block for each custom row it
    // sends in import mode.
    if (owner.ImportMode) CAMApi::CAMAPI_QueryDocumentData_BlkUsedClear(document);
    const int32_t last = std::min(List.UpperBound, List.Count() - 1);
    for (int32_t index = 0; index <= last; ++index) {
        TApertElement& element = List.Items[index];
        if (!element.Modified) continue;
        text.Assign(element.Record.CustomName);
        // The record goes first: Repoint reads back the extents that the engine derives from it.
        ExchangeApertureRecord(document, kEngineWrites, index, element.Record, text);
        // A failed walk ends the write at once. Earlier rows are already with the engine, and this
        // one has its record sent but neither custom text nor macro step.
        if (!owner.ImportMode && !Repoint(index, element.Record)) return false;
        if (element.Record.Shape == kShapeCustom) SendCustomText(index, element);
        if (owner.RecordMacro) RecordMacroStep(index, element);
    }
    return true;
}

// Gives every primitive drawn with this row's D-code the new shape and extents. The extents are
// also stored in the caller's record, replacing what it held.
bool TCAMApertureEditList::Repoint(int32_t Index, TApertureRecord& Record) {
    const int32_t document = owner.CurrentDocument;
    // The extents as the engine computed them from the record just written.
    CAMApi::CAMAPI_QueryDocumentData_XYList(kEngineFills, Index, &Record.XExtent, &Record.YExtent);
    std::string shape = ApertureShapeName(Record.Shape);
    return ForEachDocumentPrimitive(document, [&](int32_t primitive) {
        if (PrimitiveDCode(primitive) == Index + kFirstDCode)
            CAMApi::CAMAPI_ExecDocumentMethod_AssignApers(document, primitive, shape.data(), Record.XExtent,
                                                          Record.YExtent);
    });
}

void TCAMApertureEditList::SendCustomText(int32_t Index, const TApertElement& Element) {
    const std::string& name = Element.Record.CustomName;
    std::string block;
    if (owner.ImportMode) {
        // In import mode the block table is not consulted. Name PAD in row 4 registers "PAD - 4"
        // as used and sends "PAD*" as the block text.
        std::string used = name + " - " + std::to_string(Index);
        CAMApi::CAMAPI_QueryDocumentData_BlkUsedAdd(owner.CurrentDocument, used.data());
        block = name + "*";
    } else {
        // When no block matches, the text sent is empty. The table is filled by a read, so a read
        // has to come before a write that relies on it.
        owner.FindBlock(name, block);
    }
    text.Assign(block);
    CAMApi::CAMAPI_QueryDocumentData_CustomApt(kEngineWrites, owner.CurrentDocument, Index, text.Data());
}

void TCAMApertureEditList::RecordMacroStep(int32_t Index, const TApertElement& Element) {
    const int32_t document = owner.CurrentDocument;
    double x = 0, y = 0;
    // The sizes are parsed from the row's size text, so the macro holds the numbers as displayed,
    // in the units of the text, and not the engine's own units.
    ParseSizePair(win::BufferText(Element.SizeText.data(), kSizeTextSize), x, y);
    RecordMacro(document, kMacroStart, "", "");
    RecordMacro(document, kMacroInteger, "Dcode", std::to_string(Index + kFirstDCode));
    RecordMacro(document, kMacroText, "Shape", ApertureShapeName(Element.Record.Shape));
    // Six decimals always, so 0.05 is recorded as 0.050000.
    RecordMacro(document, kMacroReal, "XSize", FixedText(x, 6));
    RecordMacro(document, kMacroReal, "YSize", FixedText(y, 6));
    if (Element.Record.Shape == kShapeCustom)
        RecordMacro(document, kMacroText, "CustomString", Element.Record.CustomName);
    // The process name closes the step, after its arguments.
    RecordMacro(document, kMacroProcessName, kMacroProcess, "");
}

// The direction is ignored: this list is only ever read from the engine.
void TCAMBlockTableList::Transfer(int32_t) {
    // Preset to -1 so that a query that sets nothing leaves the loop without a pass; an answer of
    // 2 reads items 0, 1 and 2.
    int32_t upperBound = -1;
    CAMApi::CAMAPI_QueryDocumentData_GetListUB(0, owner.CurrentDocument, &upperBound);
    List.UpperBound = upperBound;
    TCustomTextBuffer buffer;
    for (int32_t index = 0; index <= upperBound; ++index) {
        buffer.Clear();
        CAMApi::CAMAPI_QueryDocumentData_GetListItem(0, owner.CurrentDocument, index, buffer.Data());
        TBlockRecord& record = List.Items.emplace_back();
        // The whole text is kept beside the short name because FindBlock hands it out for sending
        // to the engine.
        record.Text = buffer.Text();
        win::CopyToBuffer(record.Name.data(), kBlockNameSize, BlockNameFromText(record.Text));
    }
    Filled = true;
}

TApertureInfo::TApertureInfo(int32_t Document, uint8_t ImportMode, uint8_t RecordMacro)
    : Document(Document), ImportMode(ImportMode), RecordMacro(RecordMacro) {
    // The rows and the block table are exchanged with this document, the engine's current one when
    // the object is made, and not with the Document passed in.
    CAMApi::CAMAPI_GetCurrentDocHandle(CurrentDocument);
    Mils = SettingsFile().ReadInteger(kPrefSection, kMilsKey, 1);
}

void TApertureInfo::Transfer(int32_t Direction) {
    DocumentData.Transfer(Direction);
    if (ImportMode) {
        const int32_t units = DocumentData.UnitsCode;
        // Import mode reduces the units to two cases before the rows are read: inches, mils and
        // microinches become 0, everything else 1. EditList.Transfer picks its size format from
        // this code and from Mils, so both have to be set first.
        DocumentData.UnitsCode =
            units == kUnitsInch || units == kUnitsMils || units == kUnitsMicroinch ? 0 : 1;
        Mils = 0;
    }
    EditList.Transfer(Direction);
    if (Direction == kEngineFills) BlockTable.Transfer(Direction);
}

// Finds the first block whose name matches without regard to case and returns its position, with
// its full text in Text. Entries without an asterisk are passed over even if their name would
// match. No match gives -1 and clears Text, so no earlier value survives.
int32_t TApertureInfo::FindBlock(std::string_view Name, std::string& Text) const {
    const auto& blocks = BlockTable.List.Items;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const std::string& block = blocks[i].Text;
        if (block.find('*') == std::string::npos) continue;
        if (win::EqualsNoCase(BlockNameFromText(block), Name)) {
            Text = block;
            return static_cast<int32_t>(i);
        }
    }
    Text.clear();
    return -1;
}

} // namespace dialogs
