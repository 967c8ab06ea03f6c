/*
 * Moves the cached fields of each primitive between the model and the PCB editor. A Transfer hands
 * its mode to TransferBitFields, then passes the same mode, the object's handle and the addresses
 * of its fields to one query, whose answer it returns unchanged. Texts cross as short-string
 * copies held by TPcbTextField for the length of the call.
 */
#include "host/pcb/PcbPrimitives.h"

#include "host/pcb/PcbProcs.h"
#include "host/pcb/PcbTransfer.h"

namespace host {

int32_t TPcbTrack::Transfer(uint8_t mode) {
    TransferBitFields(mode);
    return PcbApi_QueryTrack(mode, ObjectHandle, &FlagsA, &ObjectWord, &Layer, &NetHandle, &ObjectByte,
                             &SecondHandle, &X, &Y, &X2, &Y2, &Width, &ExtraIntA, &ExtraIntB, &ExtraIntC);
}

int32_t TPcbVia::Transfer(uint8_t mode) {
    TransferBitFields(mode);
    return PcbApi_QueryVia(mode, ObjectHandle, &FlagsA, &ObjectWord, &Layer, &NetHandle, &ObjectByte,
                           &SecondHandle, &X, &Y, &Size, &HoleSize, &StartLayer, &EndLayer);
}

int32_t TPcbVia::GetSizeOnLayer(uint8_t layer) {
    int32_t sizeX = 0, sizeY = 0;
    // sizeY is asked for but dropped, so the X size stands for the via. Both start at 0 because an
    // unbound wrapper writes nothing, which makes the result 0 whatever that wrapper answers.
    return PcbApi_QueryPadOrViaSizeOnLayer(ObjectHandle, layer, &sizeX, &sizeY) == 0 ? sizeX : 0;
}

int32_t TPcbVia::GetExtraFlagOnLayer(uint8_t layer) {
    uint8_t shape = 0;
    return PcbApi_QueryPadOrViaShapeOnLayer(ObjectHandle, layer, &shape) == 0 ? shape : 0;
}

int32_t TPcbFill::Transfer(uint8_t mode) {
    TransferBitFields(mode);
    return PcbApi_QueryFill(mode, ObjectHandle, &FlagsA, &ObjectWord, &Layer, &NetHandle, &ObjectByte,
                            &SecondHandle, &X, &Y, &X2, &Y2, &ExtraIntA, &Rotation);
}

int32_t TPcbArc::Transfer(uint8_t mode) {
    TransferBitFields(mode);
    return PcbApi_QueryArc(mode, ObjectHandle, &FlagsA, &ObjectWord, &Layer, &NetHandle, &ObjectByte,
                           &SecondHandle, &X, &Y, &Radius, &StartAngle, &EndAngle, &LineWidth, &ExtraIntA);
}

int32_t TPcbText::Transfer(uint8_t mode) {
    TransferBitFields(mode);
    TPcbTextField text(Text);
    const int32_t answer = PcbApi_QueryText(
        mode, ObjectHandle, &FlagsA, &ObjectWord, &Layer, &NetHandle, &ObjectByte, &SecondHandle, &X, &Y,
        &Size, &TextIntAttr, &Rotation, &TextByteAttr, text.Data(), &Width, &ExtraIntB, &ExtraIntC);
    // Must follow the query: in mode 1 it copies the short string back into Text, in other modes
    // it leaves Text alone. It runs whatever the answer was.
    text.Finish(mode);
    return answer;
}

int32_t TPcbFromTo::Transfer(uint8_t mode) {
    TransferBitFields(mode);
    // This query takes no Layer; the two ends carry their own in FromLayer and ToLayer.
    return PcbApi_QueryFromTo(mode, ObjectHandle, &ObjectWord, &X, &Y, &FromLayer, &X2, &Y2, &ToLayer,
                              &NetHandle);
}

int32_t TPcbManualFromTo::Transfer(uint8_t mode) {
    TransferBitFields(mode);
    TPcbTextField a(TextA), b(TextB), c(TextC);
    const int32_t answer =
        PcbApi_QueryManualFromTo(mode, ObjectHandle, &ObjectWord, a.Data(), b.Data(), c.Data(), &Value);
    a.Finish(mode);
    b.Finish(mode);
    c.Finish(mode);
    return answer;
}

} // namespace host
