/*
 * Reads, writes, searches and fills the aperture slots and tool records of a document; the records
 * live in the document and nothing is kept here. The slot entries take a mode and ask ApertureOf
 * for a record, a copy for a read and the table's own otherwise, so the same exchange code serves
 * both directions. DCoder and AssignApers share FindOrDefine, which reuses a matching slot before
 * it fills a free one. Some entries work on the current document, others on the one whose handle
 * they are given.
 */
#include "platform/camvyro/ApertureBehaviour.h"
#include "platform/camvyro/HookBehaviour.h"
#include "platform/win/Paths.h"

#include <filesystem>
#include <utility>

namespace camvyro {
namespace {

// The slot an exchange of that mode works on: a read works on a copy, so that reading an
// empty slot makes no block of the table.
TEngineAperture* ApertureOf(TEngineDocument* document, int32_t index, int32_t mode, TEngineAperture& copy) {
    if (!document || !document->ValidAperture(index)) return nullptr;
    // In a mode other than kRead the caller gets the live slot, so what it stores there lands in
    // the table.
    if (mode != kRead) return &document->Apertures[size_t(index)];
    // The const subscript is the one that leaves an empty slot without a block. The pointer
    // answered leads into the caller's own local, so it lasts no longer than that, and changes
    // made through it are lost.
    copy = std::as_const(document->Apertures)[size_t(index)];
    return &copy;
}

// Answers the part before the first star: "PAD1*rest" gives "PAD1". A text with no star, or with
// one in front, gives an empty name.
std::string BlockName(const std::string& text) {
    const size_t star = text.find('*');
    return star == std::string::npos ? std::string() : text.substr(0, star);
}

} // namespace

int32_t TApertureBehaviour::ShapeIndex(std::string_view name) {
    for (size_t type = 0; type < kApertureShapeNames.size(); ++type)
        if (name == kApertureShapeNames[type]) return static_cast<int32_t>(type);
    return kNoApertureShape;
}

int32_t TApertureBehaviour::CAMAPI_QueryDocumentData_ShapeList(int32_t mode, int32_t index, char* shape) {
    TEngineAperture copy;
    TEngineAperture* aperture = ApertureOf(Current(), index, mode, copy);
    if (!aperture || !shape) return 0;
    // On a write, a name that matches no shape stores kNoApertureShape and the call still answers
    // 1.
    if (mode == kRead)
        WriteText(shape, kApertureShapeNames[aperture->Shape]);
    else
        aperture->Shape = ShapeIndex(ReadText(shape));
    return 1;
}

int32_t TApertureBehaviour::CAMAPI_QueryDocumentData_XYList(int32_t mode, int32_t index, double* x,
                                                            double* y) {
    TEngineAperture copy;
    TEngineAperture* aperture = ApertureOf(Current(), index, mode, copy);
    if (!aperture) return 0;
    // Moves the two extents alone; the record's Width, Height and diameters stay as they are.
    Exchange(mode, x, aperture->XExtent);
    Exchange(mode, y, aperture->YExtent);
    return 1;
}

int32_t TApertureBehaviour::CAMAPI_QueryDocumentData_CustomApt(int32_t mode, int32_t document, int32_t index,
                                                               char* text) {
    TEngineAperture copy;
    TEngineAperture* aperture = ApertureOf(DocumentOf(document), index, mode, copy);
    if (!aperture) return 0;
    ExchangeText(mode, text, aperture->CustomText);
    return 1;
}

// With no current document or an index out of range the buffer is left untouched, and nothing
// tells the caller so.
void TApertureBehaviour::CAMAPI_QueryDocumentData_GetCustomStr(int32_t index, char* text) {
    const TEngineDocument* document = Current();
    if (document && document->ValidAperture(index))
        WriteText(text, std::as_const(document->Apertures)[size_t(index)].CustomText);
}

int32_t TApertureBehaviour::CAMAPI_QueryDocumentData_GetCustomRect(int32_t handle, char* text, int32_t,
                                                                   double* x, double* y) {
    TEngineDocument* document = DocumentOf(handle);
    const std::string wanted = BlockName(ReadText(text));
    // An empty name has to be refused here: slots whose text has no star give an empty name too,
    // and the first of them would pass for a match.
    if (!document || wanted.empty()) return 0;
    // The const reference keeps the walk on the const subscript, so searching the table makes no
    // blocks.
    const TEngineApertureTable& apertures = document->Apertures;
    for (size_t index = 0; index < apertures.size(); ++index) {
        const TEngineAperture& aperture = apertures[index];
        if (BlockName(aperture.CustomText) != wanted) continue;
        // Sizes are kept in 1/10000 inch; this one answers in mils.
        double xMils = aperture.XExtent / 10, yMils = aperture.YExtent / 10;
        // The quotients sit in locals, so the slot keeps its own unit: an extent of 600 is
        // answered as 60 mils.
        Exchange(kRead, x, xMils);
        Exchange(kRead, y, yMils);
        return 1;
    }
    return 0;
}

int32_t TApertureBehaviour::CAMAPI_QueryDocumentData_AperturesList(
    int32_t document, int32_t mode, int32_t index, char* customName, double* xExtent, double* yExtent,
    int32_t* shape, double* diameter, double* squareSize, double* width, double* height, double* cornerRadius,
    double* cornerWidth, int16_t* corners, double* outerDiameter, double* innerDiameter, double* base,
    double* spokeAngle, int32_t* spokeCount, double* spokeWidth, double* airGap, double* ringWidth,
    double* ringGap, int32_t* ringCount, double* lineWidth, double* lineLength, double* moireRotation,
    uint8_t* flag, int32_t* value1, int32_t* value2, double* rotation) {
    TEngineAperture copy;
    TEngineAperture* a = ApertureOf(DocumentOf(document), index, mode, copy);
    if (!a) return 0;
    ExchangeText(mode, customName, a->CustomText, kCustomApertureTextSize);
    Exchange(mode, xExtent, a->XExtent);
    Exchange(mode, yExtent, a->YExtent);
    // The shape travels as a number here, not as a name as in ShapeList. A written 45 or -1 ends
    // up as kNoApertureShape through the check after the last exchange.
    Exchange(mode, shape, a->Shape);
    Exchange(mode, diameter, a->Diameter);
    Exchange(mode, squareSize, a->SquareSize);
    Exchange(mode, width, a->Width);
    Exchange(mode, height, a->Height);
    Exchange(mode, cornerRadius, a->CornerRadius);
    Exchange(mode, cornerWidth, a->CornerWidth);
    Exchange(mode, corners, a->Corners);
    Exchange(mode, outerDiameter, a->OuterDiameter);
    Exchange(mode, innerDiameter, a->InnerDiameter);
    Exchange(mode, base, a->Base);
    Exchange(mode, spokeAngle, a->SpokeAngle);
    Exchange(mode, spokeCount, a->SpokeCount);
    Exchange(mode, spokeWidth, a->SpokeWidth);
    Exchange(mode, airGap, a->AirGap);
    Exchange(mode, ringWidth, a->RingWidth);
    Exchange(mode, ringGap, a->RingGap);
    Exchange(mode, ringCount, a->RingCount);
    Exchange(mode, lineWidth, a->LineWidth);
    Exchange(mode, lineLength, a->LineLength);
    Exchange(mode, moireRotation, a->MoireRotation);
    Exchange(mode, flag, a->Flag);
    Exchange(mode, value1, a->Value1);
    Exchange(mode, value2, a->Value2);
    Exchange(mode, rotation, a->Rotation);
    // A record handed in with a type outside the table stays undefined.
    if (a->Shape < 0 || a->Shape > kNoApertureShape) a->Shape = kNoApertureShape;
    return 1;
}

int32_t TApertureBehaviour::CAMAPI_QueryDocumentData_MillList(int32_t mode, int32_t tool, void*, double* size,
                                                              double* comp, double* feed, double* speed,
                                                              double* zAxis, double* tab, int32_t* plate,
                                                              int32_t* dcode, char* comments, uint8_t* used) {
    TEngineDocument* document = Current();
    if (!document || !document->ValidTool(tool)) return 0;
    // Tools is subscripted with the tool number itself, without an offset, and the record is the
    // live one even for a read.
    TEngineTool& t = document->Tools[tool];
    Exchange(mode, size, t.Size);
    Exchange(mode, comp, t.Comp);
    Exchange(mode, feed, t.Feed);
    Exchange(mode, speed, t.Speed);
    Exchange(mode, zAxis, t.ZAxis);
    Exchange(mode, tab, t.Tab);
    Exchange(mode, plate, t.Plate);
    Exchange(mode, dcode, t.DCode);
    ExchangeText(mode, comments, t.Comments);
    // The engine keeps the used flag itself.
    if (mode == kRead) Exchange(kRead, used, t.Used);
    return 1;
}

int32_t TApertureBehaviour::My_ID_FILE_OPEN_APERTURE_EX(int32_t window, char*, char* aptFile,
                                                        uint8_t emptyExisting) {
    TEngineDocument* document = THookBehaviour::DocumentOfWindow(window);
    // With the error code, a path the file system cannot examine counts as no file instead of
    // throwing.
    std::error_code error;
    if (!document || !std::filesystem::is_regular_file(win::ResolvePath(ReadText(aptFile)), error)) return 0;
    // The table is emptied after the file was found, so a wrong path costs no apertures.
    if (emptyExisting) document->Apertures.Clear();
    return 1;
}

int32_t TApertureBehaviour::CAMAPI_IsToolTableEmpty(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    // A size other than 0 is what makes a tool count as present; its other fields are not looked
    // at. An unknown document answers 0, the same as a table with tools in it.
    for (int32_t tool = 1; tool <= kToolCount; ++tool)
        if (document->Tools[tool].Size != 0) return 0;
    return 1;
}

void TApertureBehaviour::CAMAPI_UpdateToolsUsedFlag(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return;
    for (int32_t tool = 1; tool <= kToolCount; ++tool) {
        TEngineTool& t = document->Tools[tool];
        // The flag is cleared before the primitives are searched, so a tool whose last primitive
        // has gone becomes unused again. D-code 0 means no D-code: such a tool stays unused even
        // where primitives carry 0 as well.
        t.Used = 0;
        for (const TEnginePrimitive& primitive : document->Primitives)
            if (t.DCode != 0 && primitive.DCode == t.DCode) t.Used = 1;
    }
}

// Searches in two passes, so that a match behind a gap wins over the gap. With slot 0 free and the
// same shape and size in slot 3, a search from 0 answers 3 and defines nothing. Sizes must be
// equal exactly, without a tolerance.
int32_t TApertureBehaviour::FindOrDefine(TEngineDocument& document, int32_t startIndex, int32_t shape,
                                         double x, double y) {
    const int32_t first = std::max(startIndex, 0);
    for (int32_t index = first; index < kApertureCount; ++index) {
        const TEngineAperture& a = std::as_const(document.Apertures)[size_t(index)];
        if (a.Shape == shape && a.XExtent == x && a.YExtent == y) return index;
    }
    // Free slots below startIndex are not used, so -1 can also mean that the table is full from
    // there on.
    for (int32_t index = first; index < kApertureCount; ++index) {
        if (std::as_const(document.Apertures)[size_t(index)].Defined()) continue;
        // The plain subscript, which may make a block, is used only once a free slot is found.
        TEngineAperture& a = document.Apertures[size_t(index)];
        // Starts from a default record, so no leftover field of the free slot survives. An x of
        // 600 and a y of 400 then give extents 600 by 400, Width, Diameter and OuterDiameter 600,
        // and Height 400.
        a = TEngineAperture{};
        a.Shape = shape;
        a.XExtent = a.Width = a.Diameter = a.OuterDiameter = x;
        a.YExtent = a.Height = y;
        return index;
    }
    return -1;
}

int32_t TApertureBehaviour::CAMAPI_ExecDocumentMethod_DCoder(int32_t handle, int32_t, int32_t startIndex,
                                                             int32_t, double* shapeBlock, uint8_t shape) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document || !shapeBlock || shape >= kNoApertureShape) return -1;
    // The block must hold at least two doubles, X size first. The answer is a table index, not a
    // D-code, so 0 is a valid result and -1 the failure.
    return FindOrDefine(*document, startIndex, shape, shapeBlock[0], shapeBlock[1]);
}

void TApertureBehaviour::CAMAPI_ExecDocumentMethod_AssignApers(int32_t handle, int32_t primitive, char* shape,
                                                               double x, double y) {
    TEngineDocument* document = DocumentOf(handle);
    TEnginePrimitive* found = document ? document->Primitive(primitive) : nullptr;
    const int32_t type = ShapeIndex(ReadText(shape));
    // Both checks come before FindOrDefine, so a call with an unknown primitive or shape name does
    // not leave a new aperture in the table.
    if (!found || type == kNoApertureShape) return;
    const int32_t index = FindOrDefine(*document, 0, type, x, y);
    if (index < 0) return;
    // Turns the table index into a D-code: index 0 is D10, index 5 is D15.
    found->DCode = index + 10;
    Engine().NotifyChanged(*document);
}

int32_t TApertureBehaviour::CAMAPI_ExecDocumentMethod_GetBlockListMatch(int32_t handle, char* block, char*) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    const std::string wanted = ReadText(block);
    // The whole text must be equal; unlike GetCustomRect, nothing is cut off at a star.
    for (const std::string& name : document->Blocks)
        if (name == wanted) return 1;
    return 0;
}

} // namespace camvyro
