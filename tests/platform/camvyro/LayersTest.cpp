// Layers 1 to 500: their values, the layer walks, deletion, and the plug-in told of changes.
#include "PluginRecorder.h"
#include "fixtures/EngineStandIn.h"

using namespace CAMApi;

namespace {

// Works on a document of its own whose plug-in number, 77, is set by hand, so a test can tell
// which number the plug-in is given.
class EngineLayers : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        document = Control().CreateDocument();
        Control().Document(document)->PluginDocument = 77;
    }
    // Naming a layer is what puts it in use for the counts and walks below; the type decides
    // whether it is a signal layer.
    void Name(int32_t layer, const char* name, const char* type = "Top") {
        camvyro::TEngineLayer& l = Control().Document(document)->Layers[layer];
        l.Name = name;
        l.TypeName = type;
    }
    int32_t document = 0;
};

TEST_F(EngineLayers, ValuesReadBackAsWrittenOnlyForLayersOneToFiveHundred) {
    using Exchange = int32_t (*)(int32_t, int32_t, int32_t, int32_t*);
    // The four exchanges share one signature, where a first argument of 0 writes and 1 reads, so
    // one loop covers them all.
    const Exchange exchanges[] = {&CAMAPI_QueryDocumentData_LayerColor, &CAMAPI_QueryDocumentData_FlashColor,
                                  &CAMAPI_QueryDocumentData_OnOff, &CAMAPI_QueryDocumentData_LockUnlock};
    for (Exchange exchange : exchanges) {
        for (int32_t layer : {1, 500}) {
            // The value depends on the layer, so layers 1 and 500 hold different numbers and a
            // mix-up between them would show.
            int32_t value = 0x00FF8040 + layer;
            EXPECT_EQ(exchange(0, document, layer, &value), 1);
            value = 0;
            exchange(1, document, layer, &value);
            EXPECT_EQ(value, 0x00FF8040 + layer);
        }
        for (int32_t layer : {0, 501, -1}) {
            int32_t value = 9;
            EXPECT_EQ(exchange(1, document, layer, &value), 0);
            // A refused read leaves the caller's variable as it was.
            EXPECT_EQ(value, 9);
        }
    }
    char text[256] = "Drill Top";
    EXPECT_EQ(CAMAPI_QueryLayerType(0, document, 12, text), 1);
    // Empties the buffer, so the text compared below must come from the read.
    text[0] = 0;
    CAMAPI_QueryLayerType(1, document, 12, text);
    EXPECT_STREQ(text, "Drill Top");
}

TEST_F(EngineLayers, LayerNamesForPickListsAndBareNames) {
    Name(3, "top_copper");
    char buffer[256] = {};
    // Here 0 means success, unlike the exchanges above. A second argument of 1 adds the layer
    // number in front, and 0 gives the bare name.
    EXPECT_EQ(CAMAPI_QueryLayerName(3, 1, buffer), 0);
    EXPECT_STREQ(buffer, "L3: top_copper");
    EXPECT_EQ(CAMAPI_QueryLayerName(3, 0, buffer), 0);
    EXPECT_STREQ(buffer, "top_copper");
    std::strcpy(buffer, "untouched");
    // Layer 4 has no name: the result is not 0 and the buffer is left alone.
    EXPECT_NE(CAMAPI_QueryLayerName(4, 0, buffer), 0);
    EXPECT_STREQ(buffer, "untouched");
    EXPECT_EQ(CAMAPI_CountValidLayers(document), 1);
    EXPECT_EQ(CAMAPI_QueryDocumentData_FindEmptyLayer(document, 1), 1);
    char name[256] = "top_copper";
    // The last argument is the layer that asks, and its own name is no clash. Layer 3 holds the
    // name, so layer 5 is told it is used and layer 3 is not.
    EXPECT_EQ(CAMAPI_QueryDocumentData_LayerNameUsed(document, name, 5), 1);
    EXPECT_EQ(CAMAPI_QueryDocumentData_LayerNameUsed(document, name, 3), 0);
}

TEST_F(EngineLayers, WalksVisitTheLayersInUse) {
    Name(2, "top", "Top");
    Name(5, "silk", "Silk Top");
    Name(9, "bottom", "Bottom");
    EXPECT_EQ(CAMAPI_GetTopLayer(document, 0), 2);
    EXPECT_EQ(CAMAPI_GetNextValidLayer(document, 2, 2), 5);
    EXPECT_EQ(CAMAPI_GetNextValidLayer(document, 9, 2), 2); // past the last: back to the top
    EXPECT_EQ(CAMAPI_GetPrevValidLayer(document, 5), 2);
    // Going back from the first layer wraps round to the last one.
    EXPECT_EQ(CAMAPI_GetPrevValidLayer(document, 2), 9);
    // Skips the silk layer 5, which the plain walk above does visit.
    EXPECT_EQ(CAMAPI_GetNextSignalLayer(document, 2, 2), 9);
    char type[256] = "Bottom";
    EXPECT_EQ(CAMAPI_QueryDocumentData_StringMatch(document, 0, type), 1);
}

TEST_F(EngineLayers, DeletingALayerDropsItsPrimitivesAndTellsThePanel) {
    BindPluginFakes(Control());
    Name(1, "top");
    Name(2, "bottom");
    camvyro::TEnginePrimitive primitive;
    primitive.Layer = 1;
    Control().AddPrimitive(document, primitive);
    primitive.Layer = 2;
    const int32_t kept = Control().AddPrimitive(document, primitive);
    EXPECT_EQ(CAMAPI_QueryDocumentData_DeleteLayer(document, 1, 1), 1);
    const camvyro::TEngineDocument& data = *Control().Document(document);
    ASSERT_EQ(data.Primitives.size(), 1u);
    // The remaining primitive moves to the front of the list but keeps its handle.
    EXPECT_EQ(data.Primitives[0].Handle, kept);
    EXPECT_FALSE(data.Layers[1].InUse());
    // The order counts: the document is reported as changed before the panel updates its tree.
    EXPECT_EQ(PluginCallNames(),
              (std::vector<std::string>{"SetState_DocumentHasChanged", "CAMPanelUpdateLayerTree"}));
    // The plug-in is told its own number for the document, not the engine's.
    EXPECT_EQ(PluginCalls()[0].Document, 77);
}

} // namespace
