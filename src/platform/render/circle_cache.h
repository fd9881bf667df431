#pragma once
// Discs as rows of pixel spans, one shape per radius in quarter output pixels, worked out on
// first use. A disc filled span by span costs its own pixels once; the triangle fan it
// replaces visited each thin triangle's whole bounding box.
#include <map>
#include <vector>

namespace platform {

class CircleCache {
  public:
    /// One row of a disc: pixels [x, x + w) of row `y`, in the disc's square.
    struct Span {
        int x = 0, y = 0, w = 0;
    };
    struct Disc {
        std::vector<Span> rows;
        int size = 0;  ///< width and height of the square, in output pixels
    };
    /// The disc of `radius` output pixels [> 0, at most 1024], centred in its square; null
    /// if the radius is out of range.
    const Disc* of(float radius);

  private:
    static Disc make(int quarters);

    std::map<int, Disc> discs_;  // by radius in quarter pixels
};

}  // namespace platform
