#pragma once
// The engine's aperture table as the dialogs read it: one record per aperture index
// (D-code - 10), exchanged with the engine's current document.
#include "camdata/ApertureRecord.h"
#include "camdata/CAMList.h"
#include "platform/camvyro/EngineConstants.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace dialogs {

inline constexpr int32_t kApertureUpperBound = 9990; // D10 to D10000
inline constexpr size_t kCustomTextSize = camvyro::kCustomApertureTextSize;

// The engine's custom aperture text of one record; one buffer serves every record of a list.
class TCustomTextBuffer {
public:
    TCustomTextBuffer() : text(std::make_unique<char[]>(kCustomTextSize)) {}
    char* Data() { return text.get(); }
    std::string_view Text() const;
    void Clear() { text[0] = '\0'; }
    void Assign(std::string_view value);

private:
    std::unique_ptr<char[]> text;
};

// One record with the engine, field by field; the custom text passes through Text.
void ExchangeApertureRecord(int32_t Document, int32_t Direction, int32_t Index, TApertureRecord& Record,
                            TCustomTextBuffer& Text);

class TCAMApertureList : public TCAMAbstractList<TApertureRecord> {
public:
    explicit TCAMApertureList(int32_t UpperBound = kApertureUpperBound) : TCAMAbstractList(UpperBound) {}
    void Transfer(int32_t Direction) override;

private:
    TCustomTextBuffer text;
};

// The size of a custom aperture's bounding box, which the engine answers in mils, as the
// text "X:Y" in the display unit.
void CustomApertureSizeText(int32_t Document, std::string_view CustomText, int32_t ApertureIndex, bool Metric,
                            bool Mils, std::string& Text);

// The size pair a record shows, chosen by its shape; X and Y stay as they are for Custom and
// codes above Moire. PoexPoinByExtent takes the extents for Poex and Poin, as the editor does.
void ApertureXYSize(const TApertureRecord& Record, double& X, double& Y, bool PoexPoinByExtent = false);

} // namespace dialogs
