#pragma once

namespace engine {

// Plane geometry for hit tests on outlines that are not display objects.
struct GeomUtil {
    // Which side of the line a -> b the point p lies on: +1, -1, or 0 on the line.
    static int crossSign(double ax, double ay, double bx, double by, double px, double py);
    // Strictly inside the quadrilateral 1-2-3-4 (either winding): a point on an edge's line is
    // outside, so outlines that only touch do not collide.
    static bool pointInQuad(double px, double py, double x1, double y1, double x2, double y2,
                            double x3, double y3, double x4, double y4);
};

} // namespace engine
