#pragma once
// One drawing primitive (a "beam") of the engine with its path, points and design-rule sizes.
// Positions are in millionths of an inch. One object is pointed at primitive after primitive
// with SetBeam; its lists grow to the largest path read and are released only with it.
#include "camdata/CAMList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dialogs {

inline constexpr size_t kBeamTextRecordSize = 513;
inline constexpr size_t kBeamTextSize = 256;

// Primitive kinds the writers tell apart; any other kind is an ordinary primitive.
inline constexpr int32_t kBeamKindPolygon = 0;
inline constexpr int32_t kBeamKindPolygonCutOut = 11;

// Codes of a path entry.
enum TGCode : int32_t { kGCodeLine = 0, kGCodeArcStart = 1, kGCodeArcEnd = 2 };

struct TGCodeRecord {
    double X = 0;
    double Y = 0;
    double Bulge = 0;
    int32_t Code = kGCodeLine;
};

struct TPointRecord {
    int32_t X = 0;
    int32_t Y = 0;
};

class TBeamData;

// The path of the owning primitive: entries 0 to the upper bound are exchanged; an upper
// bound below 0 (no path, a flash) exchanges none.
template <class Record> class TBeamPathList : public TCAMAbstractList<Record> {
public:
    explicit TBeamPathList(TBeamData& Owner) : TCAMAbstractList<Record>(-1), owner(Owner) {}
    void Transfer(int32_t Direction) override;

private:
    void Exchange(int32_t Direction, int32_t Index, Record& Entry);
    TBeamData& owner;
};
using TGCodeList = TBeamPathList<TGCodeRecord>;
using TPointsList = TBeamPathList<TPointRecord>;

class TBeamData {
public:
    TBeamData(int32_t Document, int32_t Primitive);

    void SetBeam(int32_t Primitive) { this->Primitive = Primitive; }
    // Whether the next reads also read the design-rule sizes.
    void SetReadDRCSizes(bool Read) { WantDRCSizes = Read ? 1 : 0; }
    void Transfer(int32_t Direction);

    int32_t Document;
    int32_t Primitive;
    std::array<uint8_t, 16> Block{}; // exchanged as it is
    int32_t Value1 = 0;
    int32_t Kind = 0;
    int32_t DCode = 0;
    int32_t Layer = 0;
    int32_t ListItem = 0; // step-and-repeat table entry, 0 for none
    int32_t Step = 0;     // composite sub-layer
    int32_t SkipOutline = 0;
    std::array<char, kBeamTextRecordSize> TextRecord{};
    double X = 0;
    double Y = 0;
    TGCodeList GCodes{*this};
    TPointsList Points{*this};
    int32_t PathCount = 0; // below 1 for a flash
    int32_t DrawCode = 0;
    int32_t HoleSpan = 0;
    int32_t Value2 = 0;
    std::array<char, kBeamTextSize> Notes{};
    std::array<char, kBeamTextSize> Part{}; // name, board side and rotation joined by "|"
    std::array<char, kBeamTextSize> RefDes{};
    int32_t Net = 0;
    std::vector<int32_t> DRCSizes;
    uint8_t WantDRCSizes = 0; // set before a read to have the design-rule sizes read
    int32_t DRCSizeCount = 0;
    int32_t PadstackNo = -1;   // -1 until read
    int32_t PlaneLayerNo = -1; // -1 until read

private:
    void ReadExtras();
};

} // namespace dialogs
