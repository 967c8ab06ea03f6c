#pragma once
// Room for what an export reads and writes through its pointers: each call hands out a fresh,
// zeroed region larger than any export's buffer (texts of 256 or 260, flag arrays of 1001, the
// D-code filter of 9993), so no export reads or writes past one.
#include <cstdint>
#include <memory>
#include <vector>

namespace formshots {

class TAnswerRoom {
public:
    char* Text() { return Texts_.Fresh(); }
    int32_t* Int() { return Ints_.Fresh(); }
    double* Real() { return Reals_.Fresh(); }
    uint8_t* Byte() { return Bytes_.Fresh(); }

private:
    template <class T> class TRegions {
    public:
        T* Fresh() {
            Regions_.push_back(std::make_unique<T[]>(kElements));
            return Regions_.back().get();
        }

    private:
        std::vector<std::unique_ptr<T[]>> Regions_;
    };
    static constexpr size_t kElements = 16384;

    TRegions<char> Texts_;
    TRegions<int32_t> Ints_;
    TRegions<double> Reals_;
    TRegions<uint8_t> Bytes_;
};

} // namespace formshots
