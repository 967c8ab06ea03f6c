#pragma once
// The reports of the Info tab: the object query (each queried primitive described row by row),
// the grouped query, the net query, the three measurements and the annular ring. Each reads
// what it shows from the engine's current document and hands every row it adds to the engine.
#include "camdata/QuillonUtils.h"

#include <cstdint>

namespace plotwise {

class TPLOTWISEPanel;

// A measured point, in mils.
using TMeasurePoint = dialogs::TFloatPoint;

class TInfoReports {
public:
    explicit TInfoReports(TPLOTWISEPanel& panel) : Panel(panel) {}

    void ShowObjectQuery(int32_t vertexIndex);
    void ShowQueryGroup();
    void ShowNetQuery(double length);
    void ShowMeasurePoints(TMeasurePoint start, TMeasurePoint end);
    void ShowMeasureObjects(TMeasurePoint start, TMeasurePoint end);
    void ShowMeasureNets(TMeasurePoint start, TMeasurePoint end);
    void ShowAnnularRing(double x, double y);

private:
    TPLOTWISEPanel& Panel;

    bool StartFlatReport();
    void ObjectQueryReport(int32_t vertexIndex);
    void GroupQueryReport();
    void AddMeasureRows(TMeasurePoint start, TMeasurePoint end, bool overwrite);
    void MeasureWithTouch(TMeasurePoint start, TMeasurePoint end, const char* touch);
};

} // namespace plotwise
