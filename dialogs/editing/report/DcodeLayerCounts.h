#pragma once
// What the D-code and layer report counts: per layer and per D-code, the flashes and draws of
// the primitives on the chosen layers. A D-code outside D10 to D10002 or a layer outside 1 to
// 500 is not counted: the arrays have no place for it.
#include <array>
#include <cstddef>
#include <cstdint>

namespace dialogs {

inline constexpr int32_t kReportFirstDcode = 10;
inline constexpr int32_t kReportDcodeCount = 9993; // D10 to D10002, index = D-code - 10
inline constexpr int32_t kReportLayerCount = 500;  // layers 1 to 500

class TDcodeLayerCounts {
public:
    struct TFlashesDraws {
        int32_t Flashes = 0, Draws = 0;
    };

    void Clear();
    // The layers counted; a layer outside 1 to 500 cannot be chosen.
    void SelectLayer(int32_t Layer);
    bool Selected(int32_t Layer) const;
    // One primitive: counted when its layer is chosen and both numbers are in range.
    void Count(int32_t Dcode, int32_t Layer, bool Flash);

    bool Used(int32_t Index) const { return InDcodes(Index) && used[size_t(Index)]; }
    TFlashesDraws OfDcode(int32_t Index) const {
        return InDcodes(Index) ? dcodes[size_t(Index)] : TFlashesDraws{};
    }
    TFlashesDraws OfLayer(int32_t Layer) const {
        return InLayers(Layer) ? layers[size_t(Layer)] : TFlashesDraws{};
    }
    TFlashesDraws Total() const { return layers[0]; }

private:
    std::array<uint8_t, kReportLayerCount + 1> selected{};
    std::array<TFlashesDraws, kReportLayerCount + 1> layers{}; // entry 0: the total
    std::array<uint8_t, kReportDcodeCount> used{};
    std::array<TFlashesDraws, kReportDcodeCount> dcodes{};

    static bool InDcodes(int32_t Index) { return Index >= 0 && Index < kReportDcodeCount; }
    static bool InLayers(int32_t Layer) { return Layer >= 1 && Layer <= kReportLayerCount; }
};

} // namespace dialogs
