#pragma once
// What the aperture table editor edits: every aperture of the current document as an editor
// row, which D-codes the drawing uses, the table of blocks (custom apertures described by
// text), and how changed rows go back to the engine, re-pointing the drawing that uses them.
#include "camdata/ApertureList.h"
#include "camdata/CAMList.h"
#include "camdata/GlobalDocumentData.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace dialogs {

inline constexpr size_t kSizeTextSize = 50;
inline constexpr size_t kBlockNameSize = 50;

// One row of the editor.
struct TApertElement {
    TApertElement();
    std::array<char, kSizeTextSize> SizeText{' '}; // "X:Y" in the display unit
    int32_t Used = 0;                              // 1: some primitive uses the D-code
    uint8_t Modified = 0;                          // set by the editor when the row changed
    TApertureRecord Record;
};

struct TBlockRecord {
    std::array<char, kBlockNameSize> Name{}; // the text before the first "*"
    std::string Text;                        // the whole block text, up to 32,768 characters
};

class TApertureInfo;

class TCAMApertureEditList : public TCAMAbstractList<TApertElement> {
public:
    explicit TCAMApertureEditList(TApertureInfo& Owner);
    void Transfer(int32_t Direction) override;

private:
    bool Read();
    bool Write();
    bool MarkUsedDCodes();
    bool Repoint(int32_t Index, TApertureRecord& Record);
    void SendCustomText(int32_t Index, const TApertElement& Element);
    void RecordMacroStep(int32_t Index, const TApertElement& Element);
    TApertureInfo& owner;
    TCustomTextBuffer text;
};

class TCAMBlockTableList : public TCAMAbstractList<TBlockRecord> {
public:
    explicit TCAMBlockTableList(TApertureInfo& Owner) : TCAMAbstractList(0), owner(Owner) {}
    // Reads in either direction; appends the engine's blocks on every call.
    void Transfer(int32_t Direction) override;

private:
    TApertureInfo& owner;
};

class TApertureInfo {
public:
    TApertureInfo(int32_t Document, uint8_t ImportMode, uint8_t RecordMacro);
    TApertureInfo(const TApertureInfo&) = delete;
    TApertureInfo& operator=(const TApertureInfo&) = delete;

    void Transfer(int32_t Direction);
    // The first block whose name equals Name without regard to case, with its text; -1 and an
    // empty text when none does.
    int32_t FindBlock(std::string_view Name, std::string& Text) const;

    int32_t Document;
    int32_t CurrentDocument = 0;
    TGlobalDocumentData DocumentData;
    TCAMApertureEditList EditList{*this};
    int32_t Mils = 1; // sizes shown in mils
    TCAMBlockTableList BlockTable{*this};
    uint8_t ImportMode;
    uint8_t RecordMacro;
};

// The D-code of a primitive, 0 when the engine does not know it.
int32_t PrimitiveDCode(int32_t Primitive);
// Calls Visit with every primitive of the document's main list and of its blocks 0 to 99.
// False when the engine's walk cursor cannot be read: the caller stops at once.
bool ForEachDocumentPrimitive(int32_t Document, const std::function<void(int32_t Primitive)>& Visit);

} // namespace dialogs
