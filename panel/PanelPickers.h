#pragma once
// The aperture (or NC tool) picker, the snap and units pickers and the coordinate field below
// the tabs. A user's choice goes to the engine's current document and is recorded as a macro
// step; the engine sets what they show through the panel exports without running the
// pickers' own change handling.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plotwise {

class TPLOTWISEPanel;

// The D-code number of an aperture item: the 4, 3 or 2 characters after its first "D".
std::optional<int32_t> DCodeOfItem(const std::string& text);
// The tool number of a tool item: between "Tool# " and the next ":".
std::optional<int32_t> ToolOfItem(const std::string& text);

class TPanelPickers {
public:
    explicit TPanelPickers(TPLOTWISEPanel& panel);

    void SetCurrentDcode(const std::string& text);
    void SetCurrentUnit(int32_t index);
    void SetCurrentSnap(int32_t index);
    void SetCoordinates(const std::string& text);
    std::string Coordinates() const;

    void AperturesDropDown();
    void AperturesChange();
    void SnapDropDown();
    void SnapChange();
    void UnitsDropDown();
    void UnitsChange();
    void CoordsEditKeyPress(char key);
    void CoordsEditDblClick();

private:
    TPLOTWISEPanel& Panel;

    std::vector<std::string> ApertureItems(bool toolMode);
    void WriteUnitsAndAperture(int32_t apertureIndex);
    void ShowOnly(const std::string& text);
    template <class Change> void Suppressed(Change change);
};

} // namespace plotwise
