// Stepping the current layer from a command: the engine's layer walk, the panel's layer list
// rebuilt, the layer drawn, and the step recorded by its direction while the panel records.
#include "fixtures/PanelTest.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class SetCurrentLayerEx : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        Document.Document = EngineDocument;
        NameLayers({{2, "top"}, {4, "silk"}, {6, "bottom"}});
        Engine().Layers[2].TypeName = "Top";
        Engine().Layers[4].TypeName = "Silk Top";
        Engine().Layers[6].TypeName = "Bottom";
        Document.Panel = &MakePanel();
        Panel->MacroRecording = true;
    }
    void Step(const std::string& parameters) {
        Control().ClearLog();
        Engine().Macro.clear();
        std::string buffer = parameters;
        buffer.resize(256, '\0');
        Document.Commands().SetCurrentLayerEx(nullptr, buffer.data());
    }
    Strings LayerRows() {
        Strings rows;
        for (int32_t i = 0; i < Panel->dxLayersTList->Count(); ++i)
            rows.push_back(Panel->dxLayersTList->Items(i)->Text());
        return rows;
    }
};

TEST_F(SetCurrentLayerEx, StepsShowsDrawsAndRecordsTheLayerByItsDirection) {
    struct Case {
        int32_t From;
        const char* Parameters;
        int32_t To;
        const char* Recorded;
    };
    const Case cases[] = {
        {1, "LayerName=Next", 2, "Next"},         // the top layer lies above the current one
        {4, "LayerName=next", 4, "Next"},         // no step up from above the top layer
        {6, "LayerName=Previous", 4, "Previous"}, // any layer in use
        {1, "LayerName=Previous", 1, "Previous"}, // layer 1 stays, and is still shown
        {2, "LayerName=Up", 6, "NextSignalPlane"}, {2, "LayerName=", 6, "NextSignalPlane"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Parameters);
        Engine().CurrentLayer = c.From;
        Engine().Layers[c.To].Off = 1;
        Panel->dxLayersTList->ClearNodes();
        Step(c.Parameters);
        EXPECT_EQ(Engine().CurrentLayer, c.To);
        EXPECT_EQ(Engine().Layers[c.To].Off, 0);
        EXPECT_EQ(LayerRows().size(), 3u);
        const auto drawn = CallsOf("CAMAPI_DrawSingleLayer");
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].Arguments[0].Integer, c.To);
        EXPECT_EQ(Macro(),
                  (Strings{"0 ", std::string("1 LayerName=") + c.Recorded, "4 PLOTWISE:SetCurrentLayerEx"}));
    }
}

TEST_F(SetCurrentLayerEx, RecordsNothingWhileThePanelDoesNotRecord) {
    Panel->MacroRecording = false;
    Engine().CurrentLayer = 2;
    Step("LayerName=Next");
    EXPECT_TRUE(Engine().Macro.empty());
    EXPECT_EQ(CallCount("CAMAPI_DrawSingleLayer"), 1u);
}

TEST_F(SetCurrentLayerEx, DoesNothingWithoutTheParameter) {
    Step("LayerNo=4");
    EXPECT_TRUE(Control().Calls().empty());
    EXPECT_TRUE(Engine().Macro.empty());
}

} // namespace
