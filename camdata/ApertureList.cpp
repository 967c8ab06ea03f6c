/*
 * Moves aperture records between a list and the engine, and works out the sizes shown for them.
 * Transfer visits the indexes in turn and hands each record to ExchangeApertureRecord, where one
 * call serves both reading and writing, as Direction says. Custom names pass through a single
 * buffer shared by all records, so it is set before each call and, on a read, copied out before
 * the next.
 */
#include "camdata/ApertureList.h"

#include "binding/CAMApi.h"
#include "camdata/ApertureShapes.h"
#include "camdata/QuillonUtils.h"
#include "platform/win/Buffer.h"

#include <algorithm>

namespace dialogs {

std::string_view TCustomTextBuffer::Text() const {
    // Most apertures have no text: spare the search of the whole buffer.
    return text[0] == '\0' ? std::string_view() : win::BufferText(text.get(), kCustomTextSize);
}

void TCustomTextBuffer::Assign(std::string_view value) {
    win::CopyToBuffer(text.get(), kCustomTextSize, value);
}

void ExchangeApertureRecord(int32_t Document, int32_t Direction, int32_t Index, TApertureRecord& Record,
                            TCustomTextBuffer& Text) {
    TApertureRecord& r = Record;
    // The arguments are matched by position only. Most neighbours are pointers to double, so the
    // compiler would not notice two of them swapped.
    CAMApi::CAMAPI_QueryDocumentData_AperturesList(
        Document, Direction, Index, Text.Data(), &r.XExtent, &r.YExtent, &r.Shape, &r.Diameter, &r.SquareSize,
        &r.Width, &r.Height, &r.CornerRadius, &r.CornerWidth, &r.Corners, &r.OuterDiameter, &r.InnerDiameter,
        &r.Base, &r.SpokeAngle, &r.SpokeCount, &r.SpokeWidth, &r.AirGap, &r.RingWidth, &r.RingGap,
        &r.RingCount, &r.LineWidth, &r.LineLength, &r.MoireRotation, reinterpret_cast<uint8_t*>(&r.Flag),
        &r.Value1, &r.Value2, &r.Rotation);
}

void TCAMApertureList::Transfer(int32_t Direction) {
    int32_t document = 0;
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    FillOnFirstRead(Direction);
    // Bounded by the records that exist as well as by the upper bound. A list never read or filled
    // has a count of 0, so last is -1 and a write sends nothing; after a read with the default
    // bound, last is 9990.
    const int32_t last = std::min(List.UpperBound, List.Count() - 1);
    for (int32_t index = 0; index <= last; ++index) {
        TApertureRecord& record = List.Items[index];
        // Cleared so that the name of the previous record cannot carry over to one for which the
        // engine writes no text.
        if (Direction == kEngineFills)
            text.Clear();
        else
            text.Assign(record.CustomName);
        ExchangeApertureRecord(document, Direction, index, record, text);
        if (Direction == kEngineFills) record.CustomName = text.Text();
    }
}

void CustomApertureSizeText(int32_t Document, std::string_view CustomText, int32_t ApertureIndex, bool Metric,
                            bool Mils, std::string& Text) {
    // A mil is ten units of 1/10000 inch, so a box 50 mils wide is 500 units.
    constexpr double kMilsToInternal = 10;
    // The view may lack a terminating null and must not be written to, so the call gets a
    // shortened copy of its own.
    std::string text(CustomText.substr(0, kShortTextLimit));
    double x = 0, y = 0;
    CAMApi::CAMAPI_QueryDocumentData_GetCustomRect(Document, text.data(), ApertureIndex, &x, &y);
    FormatSizePair(Metric, Mils, true, x, y, kMilsToInternal, Text);
}

void ApertureXYSize(const TApertureRecord& Record, double& X, double& Y, bool PoexPoinByExtent) {
    const TApertureRecord& r = Record;
    if (PoexPoinByExtent && (r.Shape == kShapePoex || r.Shape == kShapePoin)) {
        X = r.XExtent, Y = r.YExtent;
        return;
    }
    const TShapeRow& shape = ShapeRow(r.Shape);
    if (shape.SizeX == TSizeField::None) return; // Custom and no aperture keep the caller's values
    X = SizeFieldValue(r, shape.SizeX);
    // SizeFieldValue answers 0 for None, so a shape that names only SizeX sets Y to 0.
    Y = SizeFieldValue(r, shape.SizeY);
}

} // namespace dialogs
