#pragma once
// What the engine's entries do, by area. An export runs the member of the same name when one
// exists; an entry without one answers 0 (or nothing) and changes nothing.
#include "platform/camvyro/ApertureBehaviour.h"
#include "platform/camvyro/BeamBehaviour.h"
#include "platform/camvyro/DrillSaveBehaviour.h"
#include "platform/camvyro/DxfImportBehaviour.h"
#include "platform/camvyro/FileBehaviour.h"
#include "platform/camvyro/GerberWriteBehaviour.h"
#include "platform/camvyro/HookBehaviour.h"
#include "platform/camvyro/LayerBehaviour.h"
#include "platform/camvyro/LayerStackBehaviour.h"
#include "platform/camvyro/MouseBehaviour.h"
#include "platform/camvyro/NCBehaviour.h"
#include "platform/camvyro/OutputBehaviour.h"
#include "platform/camvyro/PanelizeBehaviour.h"
#include "platform/camvyro/PcbExportBehaviour.h"
#include "platform/camvyro/QuoteBehaviour.h"
#include "platform/camvyro/ReportBehaviour.h"

namespace camvyro {

struct TBehaviour : THookBehaviour,
                    TPanelizeBehaviour,
                    TLayerBehaviour,
                    TLayerStackBehaviour,
                    TApertureBehaviour,
                    TBeamBehaviour,
                    TReportBehaviour,
                    TQuoteBehaviour,
                    TFileBehaviour,
                    TDxfImportBehaviour,
                    TGerberWriteBehaviour,
                    TMouseBehaviour,
                    TOutputBehaviour,
                    TPcbExportBehaviour,
                    TNCBehaviour,
                    TDrillSaveBehaviour {};

} // namespace camvyro
