#pragma once
// Behaviour of the aperture table (D10 to D9999, index = D-code - 10) and the NC tool table
// (tools 1 to 99). ShapeList, XYList, CustomApt and AperturesList all read and write the same
// record: the shape name is the name of the record's shape type, the X and Y sizes are its
// extents, the custom text is its text.
// The stand-in reads no aperture-list format: opening an aperture file by name answers whether
// the file is there (emptying the table first when asked); the plain entry would ask for the
// file in a dialog of the engine's own, which the stand-in has not, and answers 0.
#include "platform/camvyro/BehaviourSupport.h"

namespace camvyro {

struct TApertureBehaviour {
    int32_t CAMAPI_QueryDocumentData_ShapeList(int32_t mode, int32_t aperture, char* shape);
    int32_t CAMAPI_QueryDocumentData_XYList(int32_t mode, int32_t aperture, double* x, double* y);
    int32_t CAMAPI_QueryDocumentData_CustomApt(int32_t mode, int32_t document, int32_t aperture, char* text);
    void CAMAPI_QueryDocumentData_GetCustomStr(int32_t aperture, char* text);
    int32_t CAMAPI_QueryDocumentData_XYListSize() { return Current() ? kApertureCount : 0; }
    int32_t CAMAPI_QueryDocumentData_GetCustomRect(int32_t document, char* text, int32_t aperture, double* x,
                                                   double* y);
    int32_t CAMAPI_QueryDocumentData_AperturesList(
        int32_t document, int32_t mode, int32_t aperture, char* customName, double* xExtent, double* yExtent,
        int32_t* shape, double* diameter, double* squareSize, double* width, double* height,
        double* cornerRadius, double* cornerWidth, int16_t* corners, double* outerDiameter,
        double* innerDiameter, double* base, double* spokeAngle, int32_t* spokeCount, double* spokeWidth,
        double* airGap, double* ringWidth, double* ringGap, int32_t* ringCount, double* lineWidth,
        double* lineLength, double* moireRotation, uint8_t* flag, int32_t* value1, int32_t* value2,
        double* rotation);
    int32_t CAMAPI_QueryDocumentData_MillList(int32_t mode, int32_t tool, void* record, double* size,
                                              double* comp, double* feed, double* speed, double* zAxis,
                                              double* tab, int32_t* plate, int32_t* dcode, char* comments,
                                              uint8_t* used);
    int32_t CAMAPI_IsToolTableEmpty(int32_t document);
    int32_t My_ID_FILE_OPEN_APERTURE_EX(int32_t window, char* aptWizFormat, char* aptFile,
                                        uint8_t emptyExisting);
    void CAMAPI_UpdateToolsUsedFlag(int32_t document);
    int32_t CAMAPI_ExecDocumentMethod_DCoder(int32_t document, int32_t mode, int32_t startIndex, int32_t flag,
                                             double* shapeBlock, uint8_t shape);
    void CAMAPI_ExecDocumentMethod_AssignApers(int32_t document, int32_t primitive, char* shape, double x,
                                               double y);
    int32_t CAMAPI_ExecDocumentMethod_GetBlockListMatch(int32_t document, char* block, char* name);

    // The index of an aperture of that shape and size from startIndex on, defining one in the
    // first free slot when none matches; -1 when the table is full.
    static int32_t FindOrDefine(TEngineDocument& document, int32_t startIndex, int32_t shape, double x,
                                double y);
    // The shape type whose name equals the text exactly; 30 (no aperture) when none does.
    static int32_t ShapeIndex(std::string_view name);
};

} // namespace camvyro
