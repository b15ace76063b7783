/*
 * Tests a point against a four-sided outline by comparing which side of each edge it lies on.
 */
#include "engine/GeomUtil.h"

namespace engine {

int GeomUtil::crossSign(double ax, double ay, double bx, double by, double px, double py) {
    // The cross product of a -> b and a -> p: for a (0,0), b (1,0) and p (0,1) it is 1 * 1 - 0 * 0
    // = 1, so the sign is +1.
    double c = (bx - ax) * (py - ay) - (px - ax) * (by - ay);
    return c > 0 ? 1 : c < 0 ? -1 : 0;
}

bool GeomUtil::pointInQuad(double px, double py, double x1, double y1, double x2, double y2,
                           double x3, double y3, double x4, double y4) {
    int s1 = crossSign(x1, y1, x2, y2, px, py);
    int s2 = crossSign(x2, y2, x3, y3, px, py);
    int s3 = crossSign(x3, y3, x4, y4, px, py);
    int s4 = crossSign(x4, y4, x1, y1, px, py);
    // Testing s1 alone for 0 is enough, as the equalities carry it over to the other three. The
    // edges must be given in order around a convex outline, since an inner point of a dented one
    // can lie on different sides.
    return s1 != 0 && s1 == s2 && s2 == s3 && s3 == s4;
}

} // namespace engine
