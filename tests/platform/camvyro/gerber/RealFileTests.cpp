/*
 * Reads the board files of a fixture folder and checks each layer in two ways. First the
 * references and paths inside the layer must agree with one another, whatever the file. Then its
 * totals are compared with a table keyed by the path relative to the folder; a file without an
 * entry just has to yield some primitive. Without the folder the test is skipped.
 */
#include "platform/camvyro/gerber/GerberReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace camvyro {
namespace {

namespace fs = std::filesystem;

struct Expected {
    LayerFileKind kind;
    size_t table; // apertures of a Gerber layer, tools of a drill layer
    size_t primitives;
    // Counts outlines and voids together, as IsPolygon does.
    size_t polygons;
    size_t clear;
    size_t arcVertices; // vertices with a bulge
};

// Counts of the files as read today; a change means the conversion changed.
const std::map<std::string, Expected> kExpected = {
    {"board-a/drill0.exc", {LayerFileKind::Drill, 18, 2704, 0, 0, 0}},
    {"board-a/drill20.exc", {LayerFileKind::Drill, 18, 202, 0, 0, 0}},
    {"board-a/gnd.grb", {LayerFileKind::Gerber, 139, 7641, 0, 0, 0}},
    {"board-a/l0.grb", {LayerFileKind::Gerber, 139, 14371, 0, 0, 0}},
    {"board-a/l1.grb", {LayerFileKind::Gerber, 139, 15547, 0, 0, 0}},
    {"board-a/pow.grb", {LayerFileKind::Gerber, 139, 10530, 0, 0, 0}},
    {"board-a/stp0.grb", {LayerFileKind::Gerber, 139, 6653, 0, 0, 0}},
    {"board-b/componentmask.grb", {LayerFileKind::Gerber, 16, 85, 0, 0, 0}},
    {"board-b/componentsilk.grb", {LayerFileKind::Gerber, 16, 471, 0, 0, 3}},
    {"board-b/group1.grb", {LayerFileKind::Gerber, 16, 188, 0, 0, 0}},
    {"board-b/group2.grb", {LayerFileKind::Gerber, 16, 89, 0, 0, 0}},
    {"board-b/plated-drill.grb", {LayerFileKind::Drill, 4, 85, 0, 0, 0}},
    {"features/arcs.grb", {LayerFileKind::Gerber, 77, 3039, 191, 76, 116}},
    {"features/exposure.grb", {LayerFileKind::Gerber, 3, 3, 0, 0, 0}},
    {"features/macro-full.grb", {LayerFileKind::Gerber, 4, 4, 0, 0, 0}},
    {"features/macro-test.gbx", {LayerFileKind::Gerber, 10, 23, 0, 0, 0}},
    {"features/polarity.gbr", {LayerFileKind::Gerber, 254, 4920, 0, 2703, 0}},
    {"features/step-repeat.gbx", {LayerFileKind::Gerber, 26, 457, 0, 0, 0}},
    {"features/thermal.gp1", {LayerFileKind::Gerber, 127, 907, 0, 0, 0}},
    {"large/front.gbr", {LayerFileKind::Gerber, 3, 2205, 1845, 0, 0}},
    {"large/plated-drill.cnc", {LayerFileKind::Drill, 1, 360, 0, 0, 0}},
};

// Both kinds are filled contours; the checks below treat them alike where no aperture is needed.
bool IsPolygon(const PrimitiveRecord& p) {
    return p.Kind == PrimitiveKind::Polygon || p.Kind == PrimitiveKind::PolygonVoid;
}

// What every layer must hold, whatever its file.
void ExpectConsistent(const LayerRecord& layer) {
    // The tables are searched by number, because a DCode is a name in the file and not an index
    // into the list.
    auto hasAperture = [&](int32_t dcode) {
        return std::ranges::any_of(layer.Apertures,
                                   [&](const ApertureRecord& a) { return a.DCode == dcode; });
    };
    auto hasTool = [&](int32_t tool) {
        return std::ranges::any_of(layer.Tools, [&](const ToolRecord& t) { return t.Number == tool; });
    };
    for (size_t i = 0; i < layer.Primitives.size(); ++i) {
        const PrimitiveRecord& p = layer.Primitives[i];
        SCOPED_TRACE("primitive " + std::to_string(i));
        if (layer.Kind == LayerFileKind::Drill) {
            ASSERT_TRUE(hasTool(p.Tool));
        } else if (!IsPolygon(p)) {
            // Flashes, draws and arcs need an aperture for their shape. Polygons are left out
            // because their contour is the shape.
            ASSERT_TRUE(hasAperture(p.DCode));
        }
        if (p.Kind == PrimitiveKind::PolygonVoid) {
            // A void belongs to the contour before it. Since a void may follow another void, a run
            // of them must lead back to an ordinary polygon, and the first primitive can never be
            // one.
            ASSERT_TRUE(i > 0 && IsPolygon(layer.Primitives[i - 1]));
        }
        // References count from 1 with 0 for none, so a value equal to the table's size is still
        // valid.
        ASSERT_LE(p.StepRepeatRef, static_cast<int32_t>(layer.StepRepeats.size()));
        // A primitive without a path, such as a flash or a drill hit, has nothing more to check.
        if (p.Vertices.empty()) continue;
        ASSERT_GE(p.Vertices.size(), 2u);
        ASSERT_EQ(p.Vertices[0].Code, VertexCode::Start);
        ASSERT_EQ(p.X, p.Vertices[0].X);
        for (size_t v = 1; v < p.Vertices.size(); ++v) {
            // One primitive holds one continuous path, so a second start would mean that two were
            // run together.
            ASSERT_NE(p.Vertices[v].Code, VertexCode::Start);
            // A bulge of 1 is a half turn, the longest piece an arc is split into; the small
            // excess allows for rounding in the tangent.
            ASSERT_LE(std::abs(p.Vertices[v].Bulge), 1.0 + 1e-12);
        }
    }
}

TEST(GerberRealFiles, EveryFileLoadsWithItsCounts) {
    const fs::path folder = PROJECT_GERBER_FIXTURES;
    // Skipping keeps the suite usable on a machine without the board files.
    if (!fs::is_directory(folder)) GTEST_SKIP() << "no Gerber fixtures at " << folder;
    size_t read = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
        // The generic form uses forward slashes on any platform, which the keys of the table need.
        const std::string name = fs::relative(entry.path(), folder).generic_string();
        SCOPED_TRACE(name);
        const LayerReadResult result = ReadLayerFile(entry.path().string());
        // Stops the whole test, because the layer is dereferenced next and exists only after a
        // successful read.
        ASSERT_TRUE(result.Succeeded()) << result.Message;
        const LayerRecord& layer = *result.Layer;
        ++read;
        ExpectConsistent(layer);
        const auto expected = kExpected.find(name);
        // New files can be put in the folder before their counts are known: they must load, be
        // consistent and not be empty.
        if (expected == kExpected.end()) {
            EXPECT_FALSE(layer.Primitives.empty());
            continue;
        }
        const Expected& e = expected->second;
        EXPECT_EQ(layer.Kind, e.kind);
        // The size table depends on the kind: a drill layer lists tools, a Gerber layer apertures.
        EXPECT_EQ(layer.Kind == LayerFileKind::Drill ? layer.Tools.size() : layer.Apertures.size(), e.table);
        EXPECT_EQ(layer.Primitives.size(), e.primitives);
        EXPECT_EQ(std::ranges::count_if(layer.Primitives, IsPolygon), static_cast<long>(e.polygons));
        EXPECT_EQ(std::ranges::count_if(
                      layer.Primitives,
                      [](const PrimitiveRecord& p) { return p.Polarity == PrimitivePolarity::Clear; }),
                  static_cast<long>(e.clear));
        size_t arcVertices = 0;
        for (const PrimitiveRecord& p : layer.Primitives)
            arcVertices += std::ranges::count_if(p.Vertices, [](const Vertex& v) { return v.Bulge != 0; });
        // Counts vertices, not arcs: a full circle split into two halves adds 2.
        EXPECT_EQ(arcVertices, e.arcVertices);
    }
    // At least, not exactly, because files without an entry are counted too. A folder that has
    // lost files would otherwise pass unnoticed.
    EXPECT_GE(read, kExpected.size());
}

} // namespace
} // namespace camvyro
