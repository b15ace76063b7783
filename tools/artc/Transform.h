// 2D affine transforms as SVG writes them, and the node transform the runtime applies.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace artc {

// | a c e |
// | b d f |
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Matrix operator*(const Matrix& o) const;
    bool isIdentity() const;
    bool isTranslation() const;
    void apply(double& x, double& y) const;
};

// What a display node carries: translate, then rotate (degrees), then scale.
struct NodeTransform {
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    Matrix matrix() const;
};

// Any SVG transform list; throws std::invalid_argument with a reason.
Matrix parseTransformList(std::string_view s);
// The strict form allowed on named objects: [translate(x[,y])] [rotate(a)] [scale(sx[,sy])].
NodeTransform parseNodeTransform(std::string_view s);
// Splits a matrix into a node transform; nullopt when it skews.
std::optional<NodeTransform> decompose(const Matrix& m);

} // namespace artc
