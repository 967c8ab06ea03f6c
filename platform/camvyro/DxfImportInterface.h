#pragma once
// What the engine and the dialogs library agree on for a DXF import: the table names, the
// separator of list texts and the sizes of the buffers. The entries carry no sizes, so the
// engine passes buffers of these sizes, the table reads fill at most size - 1 characters, and
// the dialogs refuse a text that would not fit rather than write past one.
#include <cstddef>

namespace camvyro {

// CAMAPI_DxfReadTable's table names.
inline constexpr const char* kDxfLayerTable = "LayerTable";
inline constexpr const char* kDxfBlockTable = "BlockTable";
inline constexpr const char* kDxfStyleTable = "StyleTable";
// Between the entries of a table text and of the import dialog's list texts.
inline constexpr const char* kDxfListSeparator = "<NEXT>";

// CAMAPI_DxfReadTable: the dialog's buffer for one table, entries joined by "<NEXT>".
inline constexpr size_t kDxfTableBufferSize = 2000;

// QUILLON_RunOpenDxfDialog: the engine's buffers for what the dialog hands back. The seventh
// result, the units code, is one int32.
struct TOpenDxfBufferSizes {
    size_t Merges;
    size_t Styles;
    size_t Layers;
    size_t OnOff;
    size_t Options;
    size_t Scale;
};
inline constexpr TOpenDxfBufferSizes kOpenDxfBufferSizes{32768, kDxfTableBufferSize, 32768, 32768, 32768,
                                                         256};

// QUILLON_RunDxfWizardDialog: the per-layer preset.
inline constexpr size_t kDxfPresetBufferSize = 256;

} // namespace camvyro
