#pragma once
// Reads the tables of a DXF drawing that an import asks about before it converts anything:
// the layers, the blocks and the text styles. dxflib parses the file; nothing of it shows
// through.
//
// Rules, written once:
// - Layers: the LAYER table's entries in file order, then every layer that an entity names
//   but the table lacks (writers of R12 drawings often leave the table out), in the order
//   they first appear. Names are compared without regard to case, as CAD programs do; the
//   first spelling wins. Layer "0" named inside a block definition is not counted: an entity
//   there on layer "0" takes the layer of the insert that draws it.
// - Blocks: the block definitions in file order, without the drawing's own ones whose names
//   start with "*" (model and paper space, anonymous hatch and dimension blocks).
// - Text styles: the STYLE table's named entries in file order (shape-file entries carry no
//   name and are left out).
// - Refused, with a message that says why: a file that cannot be opened, a DWG drawing (a
//   closed binary format: by its ".dwg" extension or its "AC1..." signature), a binary DXF
//   file and a file that holds no DXF section.
#include <optional>
#include <string>
#include <vector>

namespace camvyro {

struct TDxfTables {
    std::vector<std::string> Layers;
    std::vector<std::string> Blocks;
    std::vector<std::string> Styles;
    friend bool operator==(const TDxfTables&, const TDxfTables&) = default;
};

struct TDxfReadResult {
    std::optional<TDxfTables> Tables;
    std::string Error; // why the file was refused, naming it; empty when read
};

// Path: a file name as the file system has it.
TDxfReadResult ReadDxfTables(const std::string& path);

// True for a name ending in ".dxf" or ".dwg" (any case), or a file that starts like a DWG, a
// binary DXF or an ASCII DXF file: the files an import hands to this reader rather than to the
// Gerber reader.
bool LooksLikeDxfOrDwg(const std::string& path);

} // namespace camvyro
