// Vector to outline and fill boundaries as a user works them, against the engine stand-in: the
// layer and D-code the new objects get, and what the settings file keeps of them.
#include "ToolsDialogTest.h"
#include "camdata/ApertureShapes.h"
#include "dialogs/editing/tools/ToolsExports.h"

#include <functional>

namespace {

using ui::driver::Form;

// Each test scripts one of the two dialogs through Outline or Fill, which gather everything the
// exported function hands back into one struct. The document's aperture table persists between
// runs within a test, so a later run can find what an earlier one made.
class VectorToolDialogs : public ToolsDialogTest {
protected:
    void SetUp() override {
        ToolsDialogTest::SetUp();
        NameLayer(1, "TOP");
        NameLayer(12, "SILK", "Silk Top");
    }
    // Plants a round aperture directly in the document's table. Slot 0 is D10, so a D-code below
    // 10 has no slot. The size counts tenths of a mil: 50 is listed as 0.0050 inches.
    void Round(int32_t dcode, double size) {
        camvyro::TEngineAperture& a = Document().Apertures[size_t(dcode - 10)];
        a.Shape = dialogs::kShapeRound;
        a.XExtent = a.YExtent = a.Diameter = size;
    }
    // The D-code must be at least 10. Tests check a handed-back code for that first, because a
    // marker such as -9 would index outside the table.
    const camvyro::TEngineAperture& Aperture(int32_t dcode) {
        return Document().Apertures[size_t(dcode - 10)];
    }
    // Counting the used slots shows whether a run added an aperture or reused one that was there.
    int32_t DefinedApertures() {
        int32_t count = 0;
        for (const camvyro::TEngineAperture& a : Document().Apertures) count += a.Defined();
        return count;
    }

    struct TOutline {
        int32_t Result, Layer, DCode, Mode, Delete;
    };
    // The handed-back fields start at -9, which no accepted run in these tests yields, so a field
    // the dialog left alone stands out. Result is overwritten by the call.
    TOutline Outline(std::function<void(Form&)> user) {
        driver.answer("TVect2OutDlg", std::move(user));
        TOutline r{0, -9, -9, -9, -9};
        r.Result = QUILLON_RunVect2OutDialog(&r.Layer, &r.DCode, &r.Mode, &r.Delete);
        return r;
    }
    struct TFill {
        int32_t Result, Layer, DCode, Delete, Offset, Single, Snake;
    };
    // Works like Outline, with the fill dialog's larger set of results.
    TFill Fill(std::function<void(Form&)> user) {
        driver.answer("TVectorFillDlg", std::move(user));
        TFill r{0, -9, -9, -9, -9, -9, -9};
        r.Result = QUILLON_RunVectorFillDialog(&r.Layer, &r.DCode, &r.Delete, &r.Offset, &r.Single, &r.Snake);
        return r;
    }
};

// Codes of two, three and four digits are picked, so the number has to be taken from the item
// whatever its length.
TEST_F(VectorToolDialogs, AnApertureItemHandsBackItsDCode) {
    Round(12, 50);
    Round(100, 80);
    Round(1000, 120);
    struct Case {
        const char* item;
        int32_t dcode;
    } cases[] = {{"D1000    Round    0.0120 : 0.0120", 1000},
                 {"D100    Round    0.0080 : 0.0080", 100},
                 {"D12    Round    0.0050 : 0.0050", 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const TOutline r = Outline([&c](Form& f) {
            f.select("DCodeCbx", c.item);
            f.ok();
        });
        EXPECT_EQ(r.Result, 1);
        EXPECT_EQ(r.DCode, c.dcode);
    }
    // Picking an existing aperture adds none to the three planted ones.
    EXPECT_EQ(DefinedApertures(), 3);
    // What is stored is the item's place in the list, not its D-code. D12 was picked last, and it
    // is the first aperture after the two fixed items, so its place is 2.
    EXPECT_EQ(Stored("Vect2Out", "Dcode"), "2");
}

TEST_F(VectorToolDialogs, TheDefaultItemFindsOrMakesTheRoundOfTheDocumentsUnits) {
    Round(10, 50);
    // Place 2 is the first aperture, D10. Opening on it makes the choice of the default item below
    // a real change.
    WriteSetting("Vect2Out", "Dcode", "2");
    struct Case {
        int32_t units;
        const char* aperture;
        double size;
    } cases[] = {{0, "D10    Round    0.0050 : 0.0050", 0.005},
                 {1, "D10    Round    0.1270 : 0.1270", 0.127},
                 {2, "D10    Round    0.1270 : 0.1270", 0.127}};
    // Unit 0 gives a default of 0.005, and units 1 and 2 both give 0.127. The planted D10, with an
    // extent of 50, is not taken for either.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        Document().Units = c.units;
        const TOutline r = Outline([&c](Form& f) {
            EXPECT_EQ(f.find("DCodeCbx").Text(), c.aperture);
            f.select("DCodeCbx", "0.005in (0.127mm) Default");
            f.ok();
        });
        ASSERT_GE(r.DCode, 10);
        EXPECT_EQ(Aperture(r.DCode).Shape, dialogs::kShapeRound);
        EXPECT_DOUBLE_EQ(Aperture(r.DCode).XExtent, c.size);
        EXPECT_EQ(Stored("Vect2Out", "Dcode"), "0");
        // OK has just stored 0 for the default item, so the setting is put back for the next case
        // to open on D10 again.
        WriteSetting("Vect2Out", "Dcode", "2");
    }
    // Found again, not made twice.
    EXPECT_EQ(DefinedApertures(), 3);
}

TEST_F(VectorToolDialogs, PolygonFindsOrMakesAnEmptyPolygonAperture) {
    // The first pass makes the aperture and the second must find it, which leaves one defined at
    // the end.
    for (int run = 0; run < 2; ++run) {
        const TOutline r = Outline([](Form& f) {
            f.select("DCodeCbx", "Polygon");
            f.ok();
        });
        ASSERT_GE(r.DCode, 10);
        EXPECT_EQ(Aperture(r.DCode).Shape, dialogs::kShapePoex);
        EXPECT_EQ(Aperture(r.DCode).XExtent, 0);
    }
    EXPECT_EQ(DefinedApertures(), 1);
}

// The buttons are numbered from 1 but the mode from 0, so Mode1RadioBtn yields 0 and Mode2RadioBtn
// yields 1.
TEST_F(VectorToolDialogs, OutlineModeAndDeleteAreHandedBackAndKept) {
    const TOutline first = Outline([](Form& f) {
        EXPECT_EQ(f.form().Caption(), "Vector to Outline");
        EXPECT_TRUE(Checked(f, "Mode3RadioBtn"));
        EXPECT_TRUE(Checked(f, "DeleteChckBox"));
        EXPECT_EQ(f.find("LayerCbx").Text(), "Same Layer");
        EXPECT_EQ(f.find("DCodeCbx").Text(), "0.005in (0.127mm) Default");
        f.click("Mode1RadioBtn");
        f.click("DeleteChckBox");
        f.ok();
    });
    EXPECT_EQ(first.Result, 1);
    EXPECT_EQ(first.Mode, 0);
    EXPECT_EQ(first.Delete, 0);
    EXPECT_EQ(first.Layer, 0);
    EXPECT_EQ(Stored("Vect2Out", "Mode"), "0");
    EXPECT_EQ(Stored("Vect2Out", "Delete"), "0");
    // The second run starts from the first one's stored choices, which shows that they are read
    // back as well as written.
    const TOutline second = Outline([](Form& f) {
        EXPECT_TRUE(Checked(f, "Mode1RadioBtn"));
        EXPECT_FALSE(Checked(f, "DeleteChckBox"));
        f.click("Mode2RadioBtn");
        f.ok();
    });
    EXPECT_EQ(second.Mode, 1);
}

TEST_F(VectorToolDialogs, ALayerIsHandedBackButOnlySameOrNewLayerIsKept) {
    using TRun = std::function<int32_t(std::function<void(Form&)>)>;
    // Wrapping each dialog in a function that returns just the layer lets one sequence of steps
    // serve both.
    struct Case {
        const char* section;
        TRun run;
    } cases[] = {
        {"Vect2Out", [this](auto user) { return Outline(std::move(user)).Layer; }},
        {"VectFill", [this](auto user) { return Fill(std::move(user)).Layer; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        // The result and the setting use different codes. A new layer is handed back as -1 but
        // stored as 1; the same layer is 0 in both.
        EXPECT_EQ(c.run([](Form& f) {
            f.select("LayerCbx", "New Layer");
            f.ok();
        }),
                  -1);
        EXPECT_EQ(Stored(c.section, "Layer"), "1");
        EXPECT_EQ(c.run([](Form& f) {
            EXPECT_EQ(f.find("LayerCbx").Text(), "New Layer");
            f.select("LayerCbx", "L12: SILK");
            f.ok();
        }),
                  12);
        // Layer 12 reaches the caller, but the setting keeps the earlier 1. That is why the next
        // run opens on "New Layer" rather than on the layer just used.
        EXPECT_EQ(Stored(c.section, "Layer"), "1");
        EXPECT_EQ(c.run([](Form& f) {
            EXPECT_EQ(f.find("LayerCbx").Text(), "New Layer");
            f.select("LayerCbx", "Same Layer");
            f.ok();
        }),
                  0);
        EXPECT_EQ(Stored(c.section, "Layer"), "0");
    }
}

TEST_F(VectorToolDialogs, CancelHandsBackAndKeepsNothing) {
    const TOutline outline = Outline([](Form& f) {
        f.click("Mode1RadioBtn");
        f.cancel();
    });
    EXPECT_EQ(outline.Result, 0);
    EXPECT_EQ(outline.Mode, -9);
    const TFill fill = Fill([](Form& f) {
        f.type("ToolSizeEdt", "0.020");
        f.cancel();
    });
    EXPECT_EQ(fill.Result, 0);
    EXPECT_EQ(fill.DCode, -9);
    EXPECT_EQ(Stored("Vect2Out", "Mode"), "(none)");
    EXPECT_EQ(Stored("VectFill", "ToolSize"), "(none)");
    // The aperture for a tool size is made on OK, not while typing: 0.020 was entered and the
    // table is still empty.
    EXPECT_EQ(DefinedApertures(), 0);
}

// The first run makes a round aperture of the typed size. The second opens with that size stored
// and must come back with the same D-code.
TEST_F(VectorToolDialogs, FillFindsOrMakesTheRoundOfTheToolSize) {
    const TFill made = Fill([](Form& f) {
        EXPECT_EQ(f.form().Caption(), "Fill Boundaries");
        EXPECT_EQ(f.find("ToolSizeEdt").Text(), "0.005");
        EXPECT_TRUE(Checked(f, "DeleteChckBox"));
        EXPECT_TRUE(Checked(f, "OffsetChckBox"));
        EXPECT_TRUE(Checked(f, "SingleToolChckBox"));
        EXPECT_FALSE(Checked(f, "PatternChckBox"));
        f.type("ToolSizeEdt", "0.010");
        f.click("OffsetChckBox");
        f.click("PatternChckBox");
        f.ok();
    });
    ASSERT_EQ(made.Result, 1);
    ASSERT_GE(made.DCode, 10);
    EXPECT_EQ(Aperture(made.DCode).Shape, dialogs::kShapeRound);
    EXPECT_DOUBLE_EQ(Aperture(made.DCode).XExtent, 0.010);
    // The order is delete, offset, single, snake. Offset is 0 and snake 1 because their boxes were
    // clicked away from their defaults. The extra parentheses keep the macro from splitting its
    // arguments at the commas inside the braces.
    EXPECT_EQ((std::vector<int32_t>{made.Delete, made.Offset, made.Single, made.Snake}),
              (std::vector<int32_t>{1, 0, 1, 1}));
    EXPECT_EQ(Stored("VectFill", "ToolSize"), "0.010");
    EXPECT_EQ(Stored("VectFill", "Offset"), "0");
    EXPECT_EQ(Stored("VectFill", "Snake"), "1");

    const TFill found = Fill([](Form& f) {
        EXPECT_EQ(f.find("ToolSizeEdt").Text(), "0.010");
        EXPECT_FALSE(Checked(f, "OffsetChckBox"));
        f.ok();
    });
    EXPECT_EQ(found.DCode, made.DCode);
    EXPECT_EQ(DefinedApertures(), 1);
}

// The run's result is ignored, since the script does all the checking and ends in Cancel.
TEST_F(VectorToolDialogs, AnInvalidToolSizeKeepsOKDisabled) {
    Fill([](Form& f) {
        // Each text is typed anew: the edit selects all when it takes the focus.
        for (const char* text : {"1-", "0.01x", "-0.01", "0..1"}) {
            f.focus("LayerCbx");
            f.type("ToolSizeEdt", text);
            EXPECT_FALSE(f.find("OKBtn").Enabled()) << text;
        }
        // A good size after the bad ones shows that OK comes back on and does not stay off after
        // an error.
        f.focus("LayerCbx");
        f.type("ToolSizeEdt", "0.02");
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.cancel();
    });
}

} // namespace
