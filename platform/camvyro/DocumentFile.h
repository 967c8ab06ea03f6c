#pragma once
// The engine's own document file, a text file that FileSave writes and FileLoad reads back to
// the same database.
//
// Format: the first line is "CAMVYRO DOCUMENT 1", the last "END". Every other line is one
// record: a tag and its fields, separated by tabs. Texts escape "\" as "\\", a tab as "\t",
// a line feed as "\n" and a carriage return as "\r"; numbers are written in full precision
// with "." as the decimal point. Records, in this order:
//   DOC units aperture editorMode activeTab gridSnap currentLayer gerberType offsetX offsetY
//       currentStep netlist infoType infoTitle recording macroFile
//   SWITCH name value
//   LAYER number name type colour flashColour off locked drawOrder fileName negative
//         (layers in use; a file without the last field reads as a positive layer)
//   APERTURE index <the 27 fields in exchange order> customText               (defined ones)
//   TOOL number size comp feed speed zAxis tab plate dcode comments used      (tools with a size)
//   PRIM kind dcode layer listItem step skipOutline value1 value2 block(32 hex digits)
//        textRecord x y drawCode holeSpan notes part refDes net padstack planeLayer
//        blockIndex selected
//   V x y bulge code       (a vertex of the PRIM before it)
//   P x y                  (a point of the PRIM before it)
//   DRC size...            (the design-rule sizes of the PRIM before it)
//   OUTLINE position       (the outline head, by its position among the PRIM records from 0)
//   QUERY position         (one object of the last query)
//   BLOCK name / SR text / NET name / INFO level text / MACRO kind name value
//   STEP name nested, INSERT text (an insert of the STEP before it)
//   DRCERR check fixed text
// Primitive handles are not stored: a loaded document hands out new ones.
#include "platform/camvyro/Engine.h"

#include <optional>
#include <string>

namespace camvyro {

inline constexpr const char* kDocumentFileHeader = "CAMVYRO DOCUMENT 1";

std::string WriteDocumentText(const TEngineDocument& document);
// Whether the text starts as a document file does.
bool IsDocumentText(const std::string& text);
// Replaces the document's contents with the text's; false (document unchanged) when the text
// is not a well-formed document file.
bool ReadDocumentText(TEngine& engine, TEngineDocument& document, const std::string& text);
// The records of a well-formed document text as a document apart from the engine: primitives in
// file order without handles, no outline head or query; nothing when the text is not one.
std::optional<TEngineDocument> ParseDocumentText(const std::string& text);

} // namespace camvyro
