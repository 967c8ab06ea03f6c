#pragma once
// The Gerber export options: the advanced settings kept in a settings-file section, and the
// export data exchanged with the engine.
#include "camdata/GerbSettings.h"
#include "camdata/TransferDirection.h"

#include <cstdint>
#include <string_view>

namespace dialogs {

class TGerbExptSettings {
public:
    // Keys "Step", "Composite", "Circular", "FireRes", "Vector" of Section, default 0.
    void LoadFromIni(std::string_view Section);
    void SaveToIni(std::string_view Section) const;

    void SetStep(int32_t Value) { Step = Value; }
    void SetComposite(int32_t Value) { Composite = Value; }
    void SetCircular(int32_t Value) { Circular = Value; }
    void SetVector(int32_t Value) { Vector = Value; }

    int32_t Step = 0;      // 1: step-and-repeat codes
    int32_t Composite = 0; // 1: composite sub-layers to separate files
    int32_t Circular = 0;  // 1: arcs as circular interpolation
    int32_t FireRes = 0;   // Fire9000 resolution: 0 1/4 mil, 1 1/8 mil, 2 1/16 mil
    int32_t Vector = 0;    // 1: filled polygons as vector fill
};

// Gerber dialects.
enum TGerberType : int32_t { kRS274 = 0, kRS274X = 1, kFire9000 = 2 };

class TGerberExportInfo {
public:
    TGerberExportInfo(int32_t Document, int32_t OptionsOnly);
    // Nothing when the object edits the advanced options alone.
    void Transfer(int32_t Direction);
    void LoadFromIni(std::string_view Section);
    void SaveToIni(std::string_view Section) const;

    int32_t Document;
    TGerbSettings Settings;
    TGerbExptSettings ExportSettings;
    int32_t GerberType = kRS274;
    int32_t OptionsOnly; // 1: never talks to the engine
};

} // namespace dialogs
