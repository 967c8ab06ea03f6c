/*
 * Reads the layer, block and text style names of an ASCII DXF drawing with dxflib. The head of the
 * file is checked first, so that DWG and binary DXF get a refusal of their own; then dxflib parses
 * the file and calls TTableReader for the groups and tables it meets. The names are merged only
 * after parsing, and the result holds either tables or a message.
 */
#include "platform/camvyro/dxf/DxfTables.h"

#include "platform/win/AsciiCase.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>

namespace camvyro {
namespace {

constexpr unsigned kRecordCode = 0, kNameCode = 2, kLayerCode = 8;
constexpr const char* kBinaryDxfSentinel = "AutoCAD Binary DXF";
constexpr const char* kDefaultLayer = "0";

bool EndsWithNoCase(const std::string& text, std::string_view ending) {
    return text.size() >= ending.size() &&
           win::EqualsNoCase(std::string_view(text).substr(text.size() - ending.size()), ending);
}

// A DWG file starts with its version: "AC1015", "AC1032", "AC2.10" and the like.
bool HasDwgSignature(std::string_view head) {
    // Needs six characters: "AC" and four that are digits or dots. "AC1015" and "AC2.10" pass,
    // "ACME01" does not.
    if (head.size() < 6 || head.substr(0, 2) != "AC") return false;
    return std::all_of(head.begin() + 2, head.begin() + 6,
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; });
}

// An ASCII DXF file starts with a comment (group 999) or its first section ("0", "SECTION"),
// maybe after a byte order mark and blanks.
bool HasDxfStart(std::string_view head) {
    // For "  0\r\nSECTION" the blanks go first, then the "0", then the line break, and "SECTION"
    // remains to be matched.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (head.substr(0, kByteOrderMark.size()) == kByteOrderMark) head.remove_prefix(kByteOrderMark.size());
    const auto skipBlanks = [&head] {
        while (!head.empty() && std::isspace(static_cast<unsigned char>(head.front()))) head.remove_prefix(1);
    };
    skipBlanks();
    if (head.substr(0, 3) == "999") return true;
    if (head.substr(0, 1) != "0") return false;
    head.remove_prefix(1);
    skipBlanks();
    return head.substr(0, 7) == "SECTION";
}

std::string FileHead(std::ifstream& in) {
    std::string head(64, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than 64 bytes fills only part of the buffer; cutting to gcount keeps the
    // padding zeros out of the signature tests.
    head.resize(static_cast<size_t>(in.gcount()));
    return head;
}

// Keeps names in first-seen order, each once without regard to case.
class TNameList {
public:
    void Add(const std::string& name) {
        // The lowered name serves only as the key: after "Top", a later "TOP" is dropped and the
        // list keeps the spelling "Top".
        if (name.empty() || !Seen_.insert(win::LowerAscii(name)).second) return;
        Names_.push_back(name);
    }
    std::vector<std::string> Take() { return std::move(Names_); }

private:
    std::vector<std::string> Names_;
    std::set<std::string> Seen_;
};

class TTableReader : public DL_CreationAdapter {
public:
    void addLayer(const DL_LayerData& data) override { Layers.Add(data.name); }
    void addBlock(const DL_BlockData& data) override {
        // Names that begin with '*' are those DXF gives to model space, paper space and anonymous
        // blocks, not blocks a user named.
        if (!data.name.empty() && data.name.front() != '*') Blocks.push_back(data.name);
    }
    void addTextStyle(const DL_StyleData& data) override {
        if (!data.name.empty()) Styles.push_back(data.name);
    }
    // Every group of the file passes here: it tells the sections and the layers entities use.
    void processCodeValuePair(unsigned code, const std::string& value) override {
        // A section opens with group 0 "SECTION" followed by group 2 with its name. Another
        // record's group 0 clears the flag, so the group 2 names inside a section, such as a
        // block's, do not replace Section.
        if (code == kRecordCode) {
            AfterSectionStart = value == "SECTION";
            if (AfterSectionStart) SawSection = true;
        } else if (code == kNameCode && AfterSectionStart) {
            Section = value;
            AfterSectionStart = false;
        } else if (code == kLayerCode) {
            NoteEntityLayer(value);
        }
    }

    TNameList Layers;
    TNameList EntityLayers;
    std::vector<std::string> Blocks;
    std::vector<std::string> Styles;
    bool SawSection = false;

private:
    void NoteEntityLayer(const std::string& layer) {
        // In a block definition, layer "0" stands for the layer of the place where the block is
        // inserted, so it does not count as used there. In ENTITIES it does.
        if (Section == "ENTITIES" || (Section == "BLOCKS" && layer != kDefaultLayer)) EntityLayers.Add(layer);
    }

    std::string Section;
    bool AfterSectionStart = false;
};

TDxfReadResult Refused(const std::string& path, const std::string& why) {
    return {std::nullopt, "Cannot import " + path + ": " + why};
}

} // namespace

bool LooksLikeDxfOrDwg(const std::string& path) {
    // The ending alone is enough, so such a path answers true even when the file cannot be opened.
    if (EndsWithNoCase(path, ".dxf") || EndsWithNoCase(path, ".dwg")) return true;
    std::ifstream in(path, std::ios::binary);
    const std::string head = in ? FileHead(in) : std::string();
    return HasDwgSignature(head) || head.rfind(kBinaryDxfSentinel, 0) == 0 || HasDxfStart(head);
}

TDxfReadResult ReadDxfTables(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Refused(path, "the file cannot be opened.");
    const std::string head = FileHead(in);
    // Closed here because dxflib opens the file again by its path.
    in.close();
    if (EndsWithNoCase(path, ".dwg") || HasDwgSignature(head))
        return Refused(path, "DWG drawings are not read (a closed binary format). Save the drawing as "
                             "DXF in its CAD program and import the DXF file.");
    if (head.rfind(kBinaryDxfSentinel, 0) == 0)
        return Refused(path, "binary DXF files are not read. Save the drawing as ASCII DXF.");

    TTableReader reader;
    DL_Dxf dxf;
    try {
        if (!dxf.in(path, &reader)) return Refused(path, "the file cannot be read.");
    } catch (...) {
        return Refused(path, "the file is not a readable DXF drawing.");
    }
    // Parsing can end without an error on text that holds no section at all; that is refused
    // rather than answered with empty tables.
    if (!reader.SawSection) return Refused(path, "the file is not a DXF drawing.");

    TDxfTables tables;
    // Layers of the layer table come first, then those only entities use. Table "Top" with
    // entities on "TOP" and "Drill" gives "Top", "Drill".
    for (const std::string& layer : reader.EntityLayers.Take()) reader.Layers.Add(layer);
    tables.Layers = reader.Layers.Take();
    tables.Blocks = std::move(reader.Blocks);
    tables.Styles = std::move(reader.Styles);
    return {std::move(tables), {}};
}

} // namespace camvyro
