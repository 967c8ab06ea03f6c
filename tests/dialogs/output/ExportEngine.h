#pragma once
// The engine for the writer tests: the stand-in CAMVyro.so with a current document whose number
// format, polygon apertures and image polarity the test sets before each export.
#include "dialogs/output/gerber/GerberExportLogic.h"
#include "dialogs/output/gerber/GerberExportTasks.h"
#include "fixtures/DialogEngineTest.h"

#include <array>
#include <string>

struct TDocumentFormat {
    int32_t AbsInc = 0, Units = 0, Zero = 0, Lead = 2, Trail = 3;
    std::array<int32_t, 4> PolyApertures{20, 21, 22, 23};
    int32_t Negative = -1; // the exported layer's image polarity; -1 keeps it as loaded
};

// A progress that always goes on and counts its steps.
class TCountingProgress : public dialogs::IExportProgress {
public:
    bool Continue() const override { return StepsLeft != 0; }
    void Step(int32_t, int32_t) override {
        ++Steps;
        if (StepsLeft > 0) --StepsLeft;
    }
    int32_t Steps = 0;
    int32_t StepsLeft = -1; // steps before Cancel, -1 never
};

class ExportEngineTest : public DialogEngineTest {
public:
    // What the next export finds in the document, reset for each test.
    TDocumentFormat& Format() { return format; }

protected:
    void SetUp() override;
    void TearDown() override;

    // Loads a Gerber file as a new layer; answers its number, 0 when it cannot be read.
    int32_t LoadLayer(const std::string& path);
    // Puts Format() into the document for a writer of Layer; Export does it itself.
    void ApplyFormat(int32_t Layer);
    // Runs the export of Layer as the engine would; answers its failure, "" when it wrote its files.
    std::string Export(int32_t Layer, const std::string& FileName, uint8_t Mode, int32_t ArcsAsLines = 0,
                       int32_t FireRes = 0);
    void SetAperture(int32_t DCode, const camvyro::TEngineAperture& aperture);
    int32_t AddPrimitive(const camvyro::TEnginePrimitive& primitive) {
        return Control().AddPrimitive(document, primitive);
    }

    TCountingProgress progress;
    TDocumentFormat format;
};

// Engine primitives in inches, as the tests think of them.
camvyro::TEnginePrimitive Flash(int32_t DCode, double X, double Y, int32_t Layer = 1);
camvyro::TEnginePrimitive Track(int32_t DCode, std::initializer_list<std::pair<double, double>> Points,
                                int32_t Layer = 1);
camvyro::TEngineAperture RoundAperture(double Diameter);
