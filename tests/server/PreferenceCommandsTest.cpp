// The preference commands and their view-menu twins: values, defaults and argument order.
#include "fixtures/CommandCalls.h"

namespace {

using Strings = std::vector<std::string>;

// Adds nothing to its base and serves to group these tests under a name of their own.
class PreferenceCommands : public CommandTest {};

TEST_F(PreferenceCommands, HandTheirSettingsToTheEngine) {
    // Each row gives an operation, its parameter text and the engine call expected from it.
    // Switches count as set for "true" in any case; "Yes" gives 0, as ApertureListInMils shows.
    // SortLayers is passed as text: "No" when it is missing, but empty when it is given without a
    // value. ArcDirection gives 1 for "c - clockwise" and 0 for "Clockwise", and unknown snap
    // names give 0.
    const TSingleCallCase cases[] = {
        {&IPlotwiseCommands::PreferencesGeneral, "",
         R"(My_ID_PREF_GENERAL(0, 0, 0, 0, "", "", 0, 0, "", "", 0, 0, "No"))"},
        // SortLayers is read before DrawTextLanguage and passed last.
        {&IPlotwiseCommands::PreferencesGeneral,
         "CenterImageInDatabase=True|AutoRepeatFunctions=true|ApertureListInMils=Yes|ObjectSnapWithinPickbox="
         "TRUE|"
         "DefaultPCBWidth=10|DefaultPCBHeight=8|DefaultViewTanslucent=True|DrawCurrentLayerLast=True|"
         "ArcResolution=0.5|SortLayers=Yes|DrawTextLanguage=English|IgnoreSingleNets=True|ValidateNets=True",
         R"(My_ID_PREF_GENERAL(1, 1, 0, 1, "10", "8", 1, 1, "0.5", "English", 1, 1, "Yes"))"},
        {&IPlotwiseCommands::PreferencesGeneral, "SortLayers=|DefaultViewTranslucent=True",
         R"(My_ID_PREF_GENERAL(0, 0, 0, 0, "", "", 0, 0, "", "", 0, 0, ""))"},
        {&IPlotwiseCommands::PreferencesDrawMode, "", R"(My_ID_PREF_DRAWMODE(0, "", "", 0, 0, 0, 0, 0))"},
        {&IPlotwiseCommands::PreferencesDrawMode,
         "GridOn=True|XGridSize=0.05|YGridSize=0.1|OrthoMode=True|BlipMode=True|ArcDirection=c - clockwise|"
         "ObjectSnap=mid|Units=metric",
         R"(My_ID_PREF_DRAWMODE(1, "0.05", "0.1", 1, 1, 1, 8, 1))"},
        {&IPlotwiseCommands::PreferencesDrawMode, "ArcDirection=Clockwise|ObjectSnap=Snap|Units=Inch",
         R"(My_ID_PREF_DRAWMODE(0, "", "", 0, 0, 0, 0, 0))"},
        {&IPlotwiseCommands::ViewGrid, "GridOn=True|XGridSize=1|ObjectSnap=Text-Insert",
         R"(My_ID_VIEW_GRID(1, "1", "", 0, 0, 0, 11, 0))"},
        {&IPlotwiseCommands::PreferencesBox, "CurrentFilmBox=24 X 18|DisplayFimBoxAtStartUp=True",
         R"(My_ID_PREF_BOX("24 X 18", 1))"},
        // Only the name as the menus spell it counts.
        {&IPlotwiseCommands::EditBoundBox, "CurrentFilmBox=A|DisplayFilmBoxAtStartUp=True",
         R"(My_ID_EDIT_BOUNDBOX("A", 0))"},
    };
    ExpectSingleCalls(cases);
}

TEST_F(PreferenceCommands, EveryObjectSnapNameHasItsCode) {
    // The order matters: a name's code is its index plus one, so "Mid" at index 7 has code 8, the
    // value the draw mode row above expects for "mid".
    const char* names[] = {"Grid", "Auto(Cen+End)", "Center",   "CenterLine", "Edge", "End", "Intersection",
                           "Mid",  "Object-Center", "Quadrant", "Text-Insert"};
    for (int32_t code = 1; code <= 11; ++code) {
        SCOPED_TRACE(names[code - 1]);
        Run(&IPlotwiseCommands::ViewGrid, std::string("ObjectSnap=") + names[code - 1]);
        ASSERT_EQ(Control().Calls().size(), 1u);
        // The snap code is the seventh value in the call texts above, yet index 7 here, because
        // the log holds one more argument in front of those values.
        EXPECT_EQ(Control().Calls()[0].Arguments[7].Integer, code);
    }
}

TEST_F(PreferenceCommands, FocusTheEditorFirstAndLeaveTheModifiedFlag) {
    // Settings commands change the engine's preferences and not the document, so none of these may
    // set its modified flag.
    const TOperation operations[] = {&IPlotwiseCommands::PreferencesGeneral,
                                     &IPlotwiseCommands::PreferencesDrawMode, &IPlotwiseCommands::ViewGrid,
                                     &IPlotwiseCommands::PreferencesBox, &IPlotwiseCommands::EditBoundBox};
    ExpectOneCallAfterTheFocusAndNoChange(operations);
}

} // namespace
