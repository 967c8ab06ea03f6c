/*
 * Maps a size field named in the shape table to the matching member of an aperture record.
 * SizeFieldValue and SizeFieldOf share this one mapping, so reading and writing cannot disagree
 * about a field.
 */
#include "camdata/ApertureShapeTable.h"

namespace dialogs {
namespace {

// One mapping for both the reading and the writing side.
template <class Record> auto FieldPlace(Record& r, TSizeField Field) -> decltype(&r.Width) {
    // The return type follows Record: a const record yields a pointer to const double, a plain one
    // a writable pointer. There is no default case, so a compiler can warn when a new enumerator
    // is not handled.
    switch (Field) {
    case TSizeField::XExtent:
        return &r.XExtent;
    case TSizeField::YExtent:
        return &r.YExtent;
    case TSizeField::Diameter:
        return &r.Diameter;
    case TSizeField::SquareSize:
        return &r.SquareSize;
    case TSizeField::Width:
        return &r.Width;
    case TSizeField::Height:
        return &r.Height;
    case TSizeField::OuterDiameter:
        return &r.OuterDiameter;
    case TSizeField::InnerDiameter:
        return &r.InnerDiameter;
    case TSizeField::Base:
        return &r.Base;
    case TSizeField::LineLength:
        return &r.LineLength;
    case TSizeField::None:
        break;
    }
    return nullptr;
}

} // namespace

double SizeFieldValue(const TApertureRecord& Record, TSizeField Field) {
    const double* place = FieldPlace(Record, Field);
    return place ? *place : 0;
}

double* SizeFieldOf(TApertureRecord& Record, TSizeField Field) {
    return FieldPlace(Record, Field);
}

} // namespace dialogs
