// The status information: its figures from the system's numbers, and the image fields from
// the engine stand-in's document.
#include "dialogs/editing/status/StatusExports.h"
#include "dialogs/editing/status/StatusFigures.h"
#include "fixtures/EngineStandIn.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/FileSystem.h"

#include <string>
#include <vector>

namespace {

using ui::driver::Form;

TEST(StatusFigures, CountMegabytesOf1024000BytesAndPercentages) {
    // 2,048,000,000 / 1,024,000 is exactly 2000, and one byte less than a single unit gives 0, so
    // the division truncates. The third figure does not fit in 32 bits, which keeps the count 64
    // bits wide.
    EXPECT_EQ(dialogs::DiskSpaceText(2'048'000'000), "2000    Megabyte(s) free");
    EXPECT_EQ(dialogs::DiskSpaceText(1'023'999), "0    Megabyte(s) free");
    EXPECT_EQ(dialogs::DiskSpaceText(8'192'000'000'000), "8000000    Megabyte(s) free");
    EXPECT_EQ(dialogs::TotalMemoryText(33'554'432), "32mb    (32mb Min. Reccommended)");

    struct Case {
        win::MemoryStatus status;
        int32_t freePercent;
        int32_t virtualPercent;
    };
    // The first number is the load in percent and the last two are the virtual total and what is
    // available of it. A load of 65 leaves 35 free, 250 of 1000 is 25, and 2 of 3 is 66.67, cut to
    // 66. A total of 0 has to answer 0 instead of dividing by it.
    const Case cases[] = {
        {{65, 0, 0, 0, 0, 1000, 250}, 35, 25},
        {{0, 0, 0, 0, 0, 3, 2}, 100, 66}, // truncated
        {{100, 0, 0, 0, 0, 0, 0}, 0, 0},  // no virtual total known
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dialogs::FreeMemoryPercent(c.status), c.freePercent);
        EXPECT_EQ(dialogs::AvailableVirtualPercent(c.status), c.virtualPercent);
    }
    EXPECT_EQ(dialogs::PercentText(35), "35%");
}

class StatusInfoDlg : public EngineTest {
protected:
    struct Shown {
        std::string xSize, ySize, minimum, maximum;
    };
    // Opens the dialog once and copies the four captions before OK closes it. The script writes to
    // the local result by reference, which is sound because the export runs the script before it
    // returns.
    Shown Run() {
        Shown shown;
        driver.answer("Status Information", [&shown](Form& f) {
            shown = {f.find("XSize").Caption(), f.find("YSize").Caption(), f.find("MinExtents").Caption(),
                     f.find("MaxExtents").Caption()};
            f.ok();
        });
        EXPECT_EQ(QUILLON_RunStatusInfoDialog(), 1);
        return shown;
    }
    // A document with primitives at those points of engine units (1/10000 inch).
    camvyro::TEngineDocument& Document(const std::vector<std::pair<int32_t, int32_t>>& points) {
        const int32_t document = Control().CreateDocument();
        for (auto [x, y] : points) {
            camvyro::TEnginePrimitive p;
            p.X = x * 100.0;
            p.Y = y * 100.0;
            Control().AddPrimitive(document, p);
        }
        return *Control().Document(document);
    }

    ui::driver::TUserDriver driver;
};

TEST_F(StatusInfoDlg, ShowsTheImageSizeAndExtentsScaledByTheDocumentUnits) {
    struct Case {
        const char* name;
        int32_t units;
        double offsetX, offsetY;
        Shown expected;
    };
    // The size is the difference of the extents: 8000 - 1000 reads "7.000". Offsets are added to
    // both ends, so they move the extents (1000 + 500 reads "1.500") and leave the size alone.
    // Metric multiplies by 25.4, and 7.000 becomes "177.800".
    const Case cases[] = {
        {"inch", 0, 0, 0, {"7.000", "11.000", "1.000, 2.000", "8.000, 13.000"}},
        {"inch with offsets", 0, 500, -1000, {"7.000", "11.000", "1.500, 1.000", "8.500, 12.000"}},
        {"metric", 1, 0, 0, {"177.800", "279.400", "25.400, 50.800", "203.200, 330.200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camvyro::TEngineDocument& document = Document({{1000, 2000}, {8000, 13000}});
        document.Units = c.units;
        document.OffsetX = c.offsetX;
        document.OffsetY = c.offsetY;
        const Shown shown = Run();
        EXPECT_EQ(shown.xSize, c.expected.xSize);
        EXPECT_EQ(shown.ySize, c.expected.ySize);
        EXPECT_EQ(shown.minimum, c.expected.minimum);
        EXPECT_EQ(shown.maximum, c.expected.maximum);
    }
}

TEST_F(StatusInfoDlg, AnEmptyDocumentOrNoEngineShowsZeros) {
    // The bound pass has to come first: nothing here binds the engine again once it is released.
    for (bool bound : {true, false}) {
        SCOPED_TRACE(bound);
        Document({});
        // Released after the document is made, since making one needs the engine.
        if (!bound) TEngineStandIn::Unbind();
        const Shown shown = Run();
        EXPECT_EQ(shown.xSize, "0.000");
        EXPECT_EQ(shown.ySize, "0.000");
        EXPECT_EQ(shown.minimum, "0.000, 0.000");
        EXPECT_EQ(shown.maximum, "0.000, 0.000");
    }
}

TEST_F(StatusInfoDlg, ShowsTheSystemFiguresAndHasNoCloseBox) {
    driver.answer("Status Information", [](Form& f) {
        // The mask picks out the system menu flag, and 0 means that the title bar offers no close
        // box. With no Cancel button either, the script leaves by OK.
        EXPECT_EQ(f.form().BorderIcons() & ui::biSystemMenu, 0u);
        EXPECT_EQ(f.find("CurrentPath").Caption(), win::GetCurrentDirectory());
        EXPECT_TRUE(f.find("DiskSpace").Caption().ends_with("    Megabyte(s) free"));
        const auto& bar = static_cast<ui::TProgressBar&>(f.find("MemLoadProgBar"));
        // The memory load differs from one machine and moment to the next, so the label is held
        // against the bar beside it, not against a number.
        EXPECT_EQ(f.find("MemLoadPctLbl").Caption(), std::to_string(bar.Position()) + "%");
        EXPECT_EQ(bar.Max(), 100);
        EXPECT_EQ(f.tryFind("Cancel"), nullptr);
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunStatusInfoDialog(), 1);
}

} // namespace
