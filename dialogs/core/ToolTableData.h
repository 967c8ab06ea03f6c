#pragma once
// What the NC tool table edits: the tools 1 to 99 and the apertures that hold drill sizes
// (indexes 9490 to 9989, D9500 to D9999), with the document's units.
#include "camdata/CAMList.h"
#include "camdata/GlobalDocumentData.h"
#include "camdata/MillList.h"
#include "platform/camvyro/EngineConstants.h"

#include <array>
#include <cstdint>

namespace dialogs {

// Drill tools are placed as Round apertures from this index upward.
using camvyro::kFirstToolAperture;
inline constexpr int32_t kLastToolAperture = 9989;
inline constexpr int32_t kToolApertureUpperBound = 9992;

struct TToolShapeName {
    std::array<char, 256> Text{' '};
    uint8_t Modified = 0;
};

struct TToolApertureSize {
    double X = 0;
    double Y = 0;
    uint8_t Modified = 0;
};

// Transfer modes: read everything; write what changed within the ranges the last read found;
// write what changed in the full ranges.
enum TToolTransferMode : int32_t { kToolWriteFound = 0, kToolRead = 1, kToolWriteAll = 2 };

class TToolListData {
public:
    explicit TToolListData(uint8_t Kind);
    void Transfer(int32_t Mode);

    // Upper bounds start at 0: no name, size or tool found yet.
    TCAMList<TToolShapeName> Names{0};
    TCAMList<TToolApertureSize> Sizes{0};
    TCAMList<TNCToolRecord> Tools{0};
    uint8_t Filled = 0;
    uint8_t Kind;
    int32_t Document = 0;

private:
    void TransferNames(int32_t Mode, int32_t Last);
    void TransferSizes(int32_t Mode, int32_t Last);
    void TransferTools(int32_t Mode, int32_t Last);
};

class TToolTableData {
public:
    TToolTableData(int32_t Document, int32_t Kind);
    void Transfer(int32_t Direction);

    int32_t Document;
    TToolListData ListData;
    TGlobalDocumentData DocumentData;
    int32_t Kind;
};

} // namespace dialogs
