/*
 * Walks libgerbv's linked net list once and turns flashes, strokes and region blocks into
 * primitive records. A single net is first mapped into the image's plane and then appended with
 * its shared attributes, while a region consumes a run of nets and yields one polygon per contour.
 * The converter remembers the last transformation, the last layer group and the aperture variants
 * made so far, so repeated nets reuse them. Drill images take the same path but keep their
 * coordinates and carry a tool number instead of a D-code.
 */
#include "platform/camvyro/gerber/PrimitiveList.h"

#include "platform/camvyro/gerber/ApertureTable.h"
#include "platform/camvyro/gerber/ImageTransform.h"
#include "platform/camvyro/gerber/RegionContours.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace camvyro {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// A circular net without arc data counts as straight, so code behind this test may dereference
// cirseg.
bool IsArc(const gerbv_net_t& net) {
    return net.cirseg != nullptr && (net.interpolation == GERBV_INTERPOLATION_CW_CIRCULAR ||
                                     net.interpolation == GERBV_INTERPOLATION_CCW_CIRCULAR);
}

// Appends the vertices that reach the net's end point from its start (the start is already there).
void AppendSegment(const gerbv_net_t& net, Contour& vertices) {
    if (!IsArc(net)) {
        vertices.push_back({net.stop_x, net.stop_y, 0.0, VertexCode::Straight});
        return;
    }
    const gerbv_cirseg_t& arc = *net.cirseg;
    const VertexCode code = net.interpolation == GERBV_INTERPOLATION_CW_CIRCULAR
                                ? VertexCode::ClockwiseArc
                                : VertexCode::CounterClockwiseArc;
    // The signed sweep becomes a bulge, tan(sweep / 4): 90 degrees gives about 0.414, 180 gives 1.
    // Past 180 the arc is split at its middle, which keeps the bulge within 1 and lets a full
    // circle work: its ends coincide and tan(90) is unbounded, whereas two halves of 180 give 1
    // each.
    double sweep = arc.angle2 - arc.angle1;
    if (std::abs(sweep) > 180.0) {
        sweep /= 2;
        const double middle = (arc.angle1 + sweep) * kRadiansPerDegree;
        // The width is a diameter, and the height is not read, so the arc is taken as circular.
        const double radius = arc.width / 2;
        vertices.push_back({arc.cp_x + radius * std::cos(middle), arc.cp_y + radius * std::sin(middle),
                            std::tan(sweep * kRadiansPerDegree / 4), code});
    }
    vertices.push_back({net.stop_x, net.stop_y, std::tan(sweep * kRadiansPerDegree / 4), code});
}

class NetConverter {
public:
    NetConverter(const gerbv_image_t& image, std::vector<ApertureRecord>& apertures)
        : image_(image), isDrill_(image.layertype == GERBV_LAYERTYPE_DRILL), apertures_(apertures) {}

    PrimitiveList Convert() {
        for (const gerbv_net_t* net = image_.netlist; net != nullptr; net = net->next) {
            if (net->interpolation == GERBV_INTERPOLATION_PAREA_START)
                net = ConvertRegion(net);
            else
                ConvertNet(*net);
            // ConvertRegion answers null when the list ends inside a block; leaving here keeps the
            // loop from reading next through it.
            if (net == nullptr) break;
        }
        // A member is not moved implicitly on return. The move empties list_, so a converter
        // serves for one call.
        return std::move(list_);
    }

private:
    void ConvertNet(const gerbv_net_t& net) {
        if (net.interpolation == GERBV_INTERPOLATION_DELETED) return;
        // Mapped changes points, arc and interpolation but keeps state, layer and aperture, so
        // Common can still look these up from the mapped net.
        if (net.aperture_state == GERBV_APERTURE_STATE_FLASH) ConvertFlash(Mapped(net));
        if (net.aperture_state == GERBV_APERTURE_STATE_ON) ConvertPath(Mapped(net));
    }

    const PlaneMap& MapOf(const gerbv_net_t& net) {
        if (isDrill_) return identity_;
        // The state pointer is the cache key. haveMap_ is needed because a first net with a null
        // state would match the initial mappedState_ and get the identity, losing the image
        // rotation and offset.
        if (net.state != mappedState_ || !haveMap_) {
            map_ = ImageTransformOf(image_, net.state);
            mappedState_ = net.state;
            haveMap_ = true;
        }
        return map_;
    }

    // The net with its points in the image's plane; valid until the next call. A mirror turns
    // the sense of an arc.
    const gerbv_net_t& Mapped(const gerbv_net_t& net) {
        const PlaneMap& map = MapOf(net);
        mappedNet_ = net;
        const PlanePoint start = map({net.start_x, net.start_y}), stop = map({net.stop_x, net.stop_y});
        mappedNet_.start_x = start.X, mappedNet_.start_y = start.Y;
        mappedNet_.stop_x = stop.X, mappedNet_.stop_y = stop.Y;
        if (net.cirseg == nullptr) return mappedNet_;
        mappedArc_ = *net.cirseg;
        const PlanePoint centre = map({net.cirseg->cp_x, net.cirseg->cp_y});
        mappedArc_.cp_x = centre.X, mappedArc_.cp_y = centre.Y;
        mappedArc_.width *= map.LengthScale();
        mappedArc_.height *= map.LengthScale();
        const double sweep = net.cirseg->angle2 - net.cirseg->angle1;
        // Angle answers within -180 to 180, so the second angle is rebuilt from the sweep; mapping
        // 0 and 360 separately would collapse a full circle. Mirrored in x, an arc from 0 to 90
        // starts at 180 and, with its sweep negated, ends at 90.
        mappedArc_.angle1 = map.Angle(net.cirseg->angle1);
        mappedArc_.angle2 = mappedArc_.angle1 + (map.Mirrors() ? -sweep : sweep);
        mappedNet_.cirseg = &mappedArc_;
        if (map.Mirrors() && net.interpolation == GERBV_INTERPOLATION_CW_CIRCULAR)
            mappedNet_.interpolation = GERBV_INTERPOLATION_CCW_CIRCULAR;
        else if (map.Mirrors() && net.interpolation == GERBV_INTERPOLATION_CCW_CIRCULAR)
            mappedNet_.interpolation = GERBV_INTERPOLATION_CW_CIRCULAR;
        return mappedNet_;
    }

    // The D-code of the aperture as the map draws it.
    int32_t ApertureUnder(int32_t dcode, const PlaneMap& map) {
        if (map.IsLinearIdentity()) return dcode;
        // The shift does not alter an aperture's shape, so states that differ in offset alone
        // share one variant.
        const PlaneMap linear = map.Linear();
        for (const Variant& v : variants_)
            if (v.Source == dcode && v.Map == linear) return v.DCode;
        const auto source = std::find_if(apertures_.begin(), apertures_.end(),
                                         [&](const ApertureRecord& a) { return a.DCode == dcode; });
        if (source == apertures_.end()) return dcode;
        // The variant is built before push_back, which may reallocate the vector and invalidate
        // source.
        ApertureRecord variant = TransformedAperture(*source, linear);
        // The new code is free only if the last entry holds the highest D-code; appending last + 1
        // keeps that order, so after 20 comes 21.
        variant.DCode = apertures_.back().DCode + 1;
        apertures_.push_back(std::move(variant));
        variants_.push_back({dcode, linear, apertures_.back().DCode});
        return apertures_.back().DCode;
    }

    void ConvertFlash(const gerbv_net_t& net) {
        PrimitiveRecord& record = Append(net);
        record.X = net.stop_x;
        record.Y = net.stop_y;
        if (isDrill_) {
            record.Kind = PrimitiveKind::DrillHit;
            record.DrawCode = kDrawCodeDrillHit;
        } else {
            // The lookup takes the net's own aperture number, because a variant's D-code is added
            // to apertures_ and is unknown to image_.
            record.Kind =
                IsMacroAperture(image_, net.aperture) ? PrimitiveKind::CustomFlash : PrimitiveKind::Flash;
        }
    }

    void ConvertPath(const gerbv_net_t& net) {
        PrimitiveRecord& record = Append(net);
        record.X = net.start_x;
        record.Y = net.start_y;
        record.Vertices.reserve(2);
        record.Vertices.push_back({net.start_x, net.start_y, 0.0, VertexCode::Start});
        AppendSegment(net, record.Vertices);
        if (isDrill_) {
            record.Kind = PrimitiveKind::DrillSlot;
            record.DrawCode = kDrawCodeDrillSlot;
        } else {
            record.Kind = IsArc(net) ? PrimitiveKind::Arc : PrimitiveKind::Draw;
        }
    }

    // libgerbv closes the region at every D02 inside a G36 block and opens the next one at once;
    // such a close has the aperture off, the close of G37 has it on after the last edge.
    static bool ContinuesBlock(const gerbv_net_t& end) {
        return end.aperture_state == GERBV_APERTURE_STATE_OFF && end.next != nullptr &&
               end.next->interpolation == GERBV_INTERPOLATION_PAREA_START;
    }

    // Converts the G36 block starting at start; answers its last net (nullptr at the end of the list).
    const gerbv_net_t* ConvertRegion(const gerbv_net_t* start) {
        PrimitiveRecord common = Common(*start);
        std::vector<Contour> contours(1);
        const gerbv_net_t* net = start->next;
        for (; net != nullptr; net = net->next) {
            if (net->interpolation == GERBV_INTERPOLATION_PAREA_END) {
                if (!ContinuesBlock(*net)) break;
                // Steps onto the start net of the next contour; the loop's own step then moves
                // past it to the first edge.
                net = net->next;
                contours.emplace_back();
                continue;
            }
            if (net->aperture_state != GERBV_APERTURE_STATE_ON) continue;
            Contour& contour = contours.back();
            const gerbv_net_t& edge = Mapped(*net);
            // Only the first edge gives its start point. Later edges add just their ends, so they
            // are taken to begin where the previous one stopped.
            if (contour.empty()) contour.push_back({edge.start_x, edge.start_y, 0.0, VertexCode::Start});
            AppendSegment(edge, contour);
        }
        // Also reached when the list ends without a closing net, so edges gathered until then
        // still become polygons.
        AppendRegionContours(contours, common, list_.Primitives);
        return net;
    }

    // The reference holds until the next append, which may move the records.
    PrimitiveRecord& Append(const gerbv_net_t& net) { return list_.Primitives.emplace_back(Common(net)); }

    PrimitiveRecord Common(const gerbv_net_t& net) {
        PrimitiveRecord record;
        const bool region = net.interpolation == GERBV_INTERPOLATION_PAREA_START;
        if (isDrill_)
            record.Tool = net.aperture;
        else if (!region)
            record.DCode = ApertureUnder(net.aperture, MapOf(net));
        if (net.layer != nullptr) {
            const gerbv_polarity_t polarity = net.layer->polarity;
            // Negative polarity is treated as clear; other values keep the record's default.
            if (polarity == GERBV_POLARITY_CLEAR || polarity == GERBV_POLARITY_NEGATIVE)
                record.Polarity = PrimitivePolarity::Clear;
            record.StepRepeatRef = StepRepeatRefOf(*net.layer);
        }
        return record;
    }

    // One entry per libgerbv layer group that repeats; nets of one group come together, so the
    // last group looked up is remembered.
    int32_t StepRepeatRefOf(const gerbv_layer_t& layer) {
        // References count from 1, with 0 for a group that does not repeat. repeatLayers_ and
        // StepRepeats grow together, so reference 3 means StepRepeats[2].
        if (&layer == lastLayer_) return lastRef_;
        lastLayer_ = &layer;
        lastRef_ = 0;
        const gerbv_step_and_repeat_t& repeat = layer.stepAndRepeat;
        if (repeat.X <= 1 && repeat.Y <= 1) return lastRef_;
        for (size_t i = 0; i < repeatLayers_.size(); ++i)
            if (repeatLayers_[i] == &layer) return lastRef_ = static_cast<int32_t>(i + 1);
        repeatLayers_.push_back(&layer);
        list_.StepRepeats.push_back({repeat.X, repeat.Y, repeat.dist_X, repeat.dist_Y});
        return lastRef_ = static_cast<int32_t>(repeatLayers_.size());
    }

    struct Variant {
        int32_t Source;
        PlaneMap Map;
        int32_t DCode;
    };

    const gerbv_image_t& image_;
    const bool isDrill_;
    std::vector<ApertureRecord>& apertures_;
    std::vector<Variant> variants_;
    const PlaneMap identity_{};
    PlaneMap map_;
    const gerbv_netstate_t* mappedState_ = nullptr;
    bool haveMap_ = false;
    gerbv_net_t mappedNet_{};
    gerbv_cirseg_t mappedArc_{};
    PrimitiveList list_;
    const gerbv_layer_t* lastLayer_ = nullptr;
    int32_t lastRef_ = 0;
    std::vector<const gerbv_layer_t*> repeatLayers_;
};

} // namespace

// Variants are remembered per call, so converting again with the same apertures adds new entries
// for transformed ones.
PrimitiveList ConvertPrimitives(const gerbv_image_t& image, std::vector<ApertureRecord>& apertures) {
    return NetConverter(image, apertures).Convert();
}

} // namespace camvyro
