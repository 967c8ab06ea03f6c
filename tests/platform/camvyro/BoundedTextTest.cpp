// Texts the engine writes never pass the caller's buffer, however long the stored text.
#include "fixtures/EngineStandIn.h"

#include <functional>

using namespace CAMApi;

namespace {

// Stores a 700-character text in the layer, aperture, net, info, step and primitive fields, then
// reads each back through an engine call into a buffer followed by guard bytes. The document and
// primitive are set up first because the cases capture their handles. A case passes if its text is
// cut but not empty, ends within the stated size and leaves the guard bytes as they were.
TEST_F(EngineTest, LongTextsAreCutToTheBuffer) {
    const int32_t document = Control().CreateDocument();
    const std::string longText(700, 'x');
    camvyro::TEngineDocument& data = *Control().Document(document);
    data.Layers[1].Name = data.Layers[1].TypeName = longText;
    data.Apertures[0].CustomText = longText;
    data.Nets = {longText};
    data.Info = {{longText, 2}};
    data.InfoTitle = longText;
    data.Steps = {{longText, {}, false}};
    camvyro::TEnginePrimitive primitive;
    primitive.TextRecord = primitive.Notes = longText;
    const int32_t handle = Control().AddPrimitive(document, primitive);

    // The size counts the closing zero, so the longest text that passes is 255 characters for 256
    // and 512 for 513.
    struct Case {
        const char* entry;
        size_t size;
        std::function<void(char*)> read;
    };
    const Case cases[] = {
        {"QueryLayerName", 256, [](char* b) { CAMAPI_QueryLayerName(1, 1, b); }},
        {"QueryLayerNameEx", 256, [&](char* b) { CAMAPI_QueryLayerNameEx(1, document, 1, b); }},
        {"QueryLayerType", 256, [&](char* b) { CAMAPI_QueryLayerType(1, document, 1, b); }},
        {"CustomApt", 256, [&](char* b) { CAMAPI_QueryDocumentData_CustomApt(1, document, 0, b); }},
        {"GetCustomStr", 256, [](char* b) { CAMAPI_QueryDocumentData_GetCustomStr(0, b); }},
        {"GetNetNameFromNetNo", 256, [&](char* b) { CAMAPI_GetNetNameFromNetNo(document, 1, b); }},
        {"GetInfoQueryTitle", 256, [&](char* b) { CAMAPI_GetInfoQueryTitle(document, b); }},
        {"StepName", 256, [&](char* b) { CAMAPI_QueryDocumentData_StepName(1, document, 0, b); }},
        {"GetNextBeamEx", 256,
         [&](char* b) {
             // Starts the walk over the primitives that the next call continues; the text comes
             // from that second step.
             CAMAPI_QueryDocumentData_GetFirstBeamEx(document, 0, 0);
             CAMAPI_QueryDocumentData_GetNextBeamEx(document, 0, 0, b);
         }},
        {"InfoLine", 256,
         [&](char* b) {
             int32_t level = 0;
             CAMAPI_GetInfoQueryData(document, b, &level, 0);
         }},
        {"QueryBeamData text record", 513,
         [&](char* b) {
             // The remaining arguments only need somewhere to be written. The text record goes to
             // the guarded buffer b, while notes is checked by length: 700 characters cut to 255
             // and a closing zero.
             uint8_t block[16];
             int32_t i[12];
             double x, y;
             char notes[256], part[256], refDes[256];
             CAMAPI_QueryBeamData(1, document, handle, block, &i[0], &i[1], &i[2], &i[3], &i[4], &i[5], &i[6],
                                  b, &x, &y, &i[7], &i[8], &i[9], &i[10], notes, part, refDes, &i[11]);
             EXPECT_EQ(std::strlen(notes), 255u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The 64 extra bytes catch an overrun inside memory the test owns, where the loop below
        // can see it.
        std::vector<char> buffer(c.size + 64, '#');
        c.read(buffer.data());
        const size_t length = std::strlen(buffer.data());
        // Rules out a call that stays within the buffer merely by writing nothing.
        EXPECT_GT(length, 0u);
        EXPECT_LT(length, c.size);
        for (size_t i = c.size; i < buffer.size(); ++i)
            ASSERT_EQ(buffer[i], '#') << "written past the buffer";
    }
}

} // namespace
