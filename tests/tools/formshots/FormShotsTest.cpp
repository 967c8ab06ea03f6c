// Every form of the catalogue comes up the way the system brings it up, on the example board's
// document, paints at its design size and, closed as a user cancels, leaves the settings files
// and the document as they were. CheckForm is where the rules every form must keep are
// checked; it receives each form once per tab while the form is up.
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Raster.h"
#include "tests/tools/formshots/LayoutExpectations.h"
#include "tools/formshots/FormShowing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace formshots;

namespace {

// The form paints every pixel of a raster of its own size: painted over two backgrounds, the
// two pictures are the same.
void CheckPaints(const FormShot& shot) {
    const int32_t width = shot.Form.Width(), height = shot.Form.Height();
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);
    gdi::Raster white(width, height, 0xFFFFFF), black(width, height, 0x000000);
    for (gdi::Raster* raster : {&white, &black}) {
        gdi::DeviceContext dc(*raster);
        shot.Form.PaintTo(dc, 0, 0);
    }
    int32_t unpainted = 0;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) unpainted += white.Pixel(x, y) != black.Pixel(x, y);
    EXPECT_EQ(unpainted, 0) << "pixels the form leaves unpainted";
}

void CheckForm(const FormShot& shot) {
    SCOPED_TRACE(shot.Name());
    CheckPaints(shot);
    ExpectLayoutKept(shot);
}

// Every file under the folder with its contents: the settings files of the session.
std::map<std::string, std::string> FilesUnder(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        std::ifstream in(file.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        files[file.path().string()] = text.str();
    }
    return files;
}

std::vector<std::string> CatalogueClassNames() {
    std::vector<std::string> names;
    for (const TFormEntry& entry : FormCatalogue()) names.push_back(entry.ClassName);
    return names;
}

class Forms : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { session = std::make_unique<TFormSession>(); }
    void TearDown() override { session.reset(); }

    std::unique_ptr<TFormSession> session;
};

TEST_P(Forms, ComeUpPaintAndCloseWithoutChanges) {
    const TFormEntry* entry = FindFormEntry(GetParam());
    ASSERT_NE(entry, nullptr);
    const auto settings = FilesUnder(session->ScratchRoot());
    const camvyro::TEngineDocument& document = *session->Engine().Document(session->EngineDocument());
    const bool changed = document.Changed;

    const TShowOutcome outcome = ShowForm(*session, *entry, CheckForm);
    EXPECT_TRUE(outcome.Failure.empty()) << outcome.Failure;
    EXPECT_GT(outcome.Shots, 0);
    EXPECT_EQ(FilesUnder(session->ScratchRoot()), settings) << "cancelling changed the settings files";
    EXPECT_EQ(document.Changed, changed) << "cancelling changed the document";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Forms, ::testing::ValuesIn(CatalogueClassNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
