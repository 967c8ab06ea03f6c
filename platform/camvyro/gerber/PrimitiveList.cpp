#include "platform/camvyro/gerber/PrimitiveList.h"

#include "platform/camvyro/gerber/ApertureTable.h"
#include "platform/camvyro/gerber/RegionContours.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace camvyro {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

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
    double sweep = arc.angle2 - arc.angle1;
    if (std::abs(sweep) > 180.0) {
        sweep /= 2;
        const double middle = (arc.angle1 + sweep) * kRadiansPerDegree;
        const double radius = arc.width / 2;
        vertices.push_back({arc.cp_x + radius * std::cos(middle), arc.cp_y + radius * std::sin(middle),
                            std::tan(sweep * kRadiansPerDegree / 4), code});
    }
    vertices.push_back({net.stop_x, net.stop_y, std::tan(sweep * kRadiansPerDegree / 4), code});
}

class NetConverter {
public:
    explicit NetConverter(const gerbv_image_t& image)
        : image_(image), isDrill_(image.layertype == GERBV_LAYERTYPE_DRILL) {}

    PrimitiveList Convert() {
        for (const gerbv_net_t* net = image_.netlist; net != nullptr; net = net->next) {
            if (net->interpolation == GERBV_INTERPOLATION_PAREA_START)
                net = ConvertRegion(net);
            else
                ConvertNet(*net);
            if (net == nullptr) break;
        }
        return std::move(list_);
    }

private:
    void ConvertNet(const gerbv_net_t& net) {
        if (net.interpolation == GERBV_INTERPOLATION_DELETED) return;
        if (net.aperture_state == GERBV_APERTURE_STATE_FLASH) ConvertFlash(net);
        if (net.aperture_state == GERBV_APERTURE_STATE_ON) ConvertPath(net);
    }

    void ConvertFlash(const gerbv_net_t& net) {
        PrimitiveRecord& record = Append(net);
        record.X = net.stop_x;
        record.Y = net.stop_y;
        if (isDrill_) {
            record.Kind = PrimitiveKind::DrillHit;
            record.DrawCode = kDrawCodeDrillHit;
        } else {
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
                net = net->next;
                contours.emplace_back();
                continue;
            }
            if (net->aperture_state != GERBV_APERTURE_STATE_ON) continue;
            Contour& contour = contours.back();
            if (contour.empty()) contour.push_back({net->start_x, net->start_y, 0.0, VertexCode::Start});
            AppendSegment(*net, contour);
        }
        AppendRegionContours(contours, common, list_.Primitives);
        return net;
    }

    PrimitiveRecord& Append(const gerbv_net_t& net) { return list_.Primitives.emplace_back(Common(net)); }

    PrimitiveRecord Common(const gerbv_net_t& net) {
        PrimitiveRecord record;
        const bool region = net.interpolation == GERBV_INTERPOLATION_PAREA_START;
        if (isDrill_)
            record.Tool = net.aperture;
        else if (!region)
            record.DCode = net.aperture;
        if (net.layer != nullptr) {
            const gerbv_polarity_t polarity = net.layer->polarity;
            if (polarity == GERBV_POLARITY_CLEAR || polarity == GERBV_POLARITY_NEGATIVE)
                record.Polarity = PrimitivePolarity::Clear;
            record.StepRepeatRef = StepRepeatRefOf(*net.layer);
        }
        return record;
    }

    // One entry per libgerbv layer group that repeats; nets of one group come together, so the
    // last group looked up is remembered.
    int32_t StepRepeatRefOf(const gerbv_layer_t& layer) {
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

    const gerbv_image_t& image_;
    const bool isDrill_;
    PrimitiveList list_;
    const gerbv_layer_t* lastLayer_ = nullptr;
    int32_t lastRef_ = 0;
    std::vector<const gerbv_layer_t*> repeatLayers_;
};

} // namespace

PrimitiveList ConvertPrimitives(const gerbv_image_t& image) {
    return NetConverter(image).Convert();
}

} // namespace camvyro
