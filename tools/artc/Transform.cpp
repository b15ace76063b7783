/*
 * Turns SVG transform strings into affine matrices and converts between a matrix and the
 * translate, rotate, scale form. Both parsers share one tokenizer that splits the string into
 * named functions with their numbers; they then check names and argument counts themselves and
 * throw std::invalid_argument on bad input. The general parser multiplies everything into one
 * matrix, while the strict one fills the fields directly and insists on a fixed order. Splitting a
 * matrix is the inverse of building one from a node transform, so both must keep the same order of
 * factors.
 */
#include "Transform.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace artc {

// The right operand acts on a point first: translate(10,0) * scale(2) takes x = 3 to 6 and then to
// 16.
Matrix Matrix::operator*(const Matrix& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
}

bool Matrix::isIdentity() const {
    return isTranslation() && e == 0 && f == 0;
}
bool Matrix::isTranslation() const {
    return a == 1 && b == 0 && c == 0 && d == 1;
}

void Matrix::apply(double& x, double& y) const {
    // The new x waits in nx because the next line still needs the old one.
    double nx = a * x + c * y + e;
    y = b * x + d * y + f;
    x = nx;
}

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

Matrix rotationMatrix(double deg) {
    double r = deg * kDeg, cs = std::cos(r), sn = std::sin(r);
    // Exact values for the right angles keep the manifests free of 6e-17 noise.
    if (std::fmod(deg, 90.0) == 0.0) {
        cs = std::round(cs);
        sn = std::round(sn);
    }
    return {cs, sn, -sn, cs, 0, 0};
}

struct Fn {
    std::string name;
    std::vector<double> args;
};

// Commas count as blanks between functions and between numbers. A blank string gives an empty
// list, which both parsers turn into the identity.
std::vector<Fn> tokenize(std::string_view s) {
    std::vector<Fn> out;
    std::size_t i = 0;
    auto skip = [&] {
        while (i < s.size() && (std::isspace(static_cast<unsigned char>(s[i])) || s[i] == ','))
            ++i;
    };
    skip();
    while (i < s.size()) {
        std::size_t start = i;
        while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i])))
            ++i;
        Fn fn{std::string(s.substr(start, i - start)), {}};
        if (fn.name.empty())
            throw std::invalid_argument("unexpected '" + std::string(1, s[i]) + "'");
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
        if (i >= s.size() || s[i] != '(')
            throw std::invalid_argument("'(' expected after " + fn.name);
        ++i;
        std::size_t close = s.find(')', i);
        if (close == std::string_view::npos) throw std::invalid_argument("')' missing");
        // strtod needs a terminated string, which a string_view does not promise, hence the copy.
        // It stops where a number ends, so "10-5" reads as 10 and -5 with no separator.
        std::string body(s.substr(i, close - i));
        const char* p = body.c_str();
        while (true) {
            while (*p && (std::isspace(static_cast<unsigned char>(*p)) || *p == ','))
                ++p;
            if (!*p) break;
            char* end = nullptr;
            double v = std::strtod(p, &end);
            if (end == p)
                throw std::invalid_argument("bad number in " + fn.name + "(" + body + ")");
            fn.args.push_back(v);
            p = end;
        }
        out.push_back(std::move(fn));
        i = close + 1;
        skip();
    }
    return out;
}

void arity(const Fn& fn, std::size_t lo, std::size_t hi) {
    if (fn.args.size() < lo || fn.args.size() > hi)
        throw std::invalid_argument(fn.name + " takes " + std::to_string(lo) +
                                    (hi != lo ? "-" + std::to_string(hi) : "") + " numbers");
}

} // namespace

// Scale touches the point first and translation last. With x = 5, rotation 90 and scale 2, the
// point (1,0) goes to (2,0), then (0,2), then (5,2).
Matrix NodeTransform::matrix() const {
    Matrix t{1, 0, 0, 1, x, y};
    return t * rotationMatrix(rotation) * Matrix{scaleX, 0, 0, scaleY, 0, 0};
}

Matrix parseTransformList(std::string_view s) {
    Matrix m;
    for (const Fn& fn : tokenize(s)) {
        const auto& v = fn.args;
        if (fn.name == "matrix") {
            arity(fn, 6, 6);
            m = m * Matrix{v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (fn.name == "translate") {
            arity(fn, 1, 2);
            m = m * Matrix{1, 0, 0, 1, v[0], v.size() > 1 ? v[1] : 0};
        } else if (fn.name == "scale") {
            arity(fn, 1, 2);
            m = m * Matrix{v[0], 0, 0, v.size() > 1 ? v[1] : v[0], 0, 0};
        } else if (fn.name == "rotate") {
            if (fn.args.size() != 1 && fn.args.size() != 3)
                throw std::invalid_argument("rotate takes 1 or 3 numbers");
            if (v.size() == 3) {
                // Moves the centre to the origin, turns, and moves it back, so the centre itself
                // stays put: rotate(90,10,0) leaves (10,0) where it was.
                m = m * Matrix{1, 0, 0, 1, v[1], v[2]} * rotationMatrix(v[0]) *
                    Matrix{1, 0, 0, 1, -v[1], -v[2]};
            } else {
                m = m * rotationMatrix(v[0]);
            }
        } else if (fn.name == "skewX") {
            arity(fn, 1, 1);
            m = m * Matrix{1, 0, std::tan(v[0] * kDeg), 1, 0, 0};
        } else if (fn.name == "skewY") {
            arity(fn, 1, 1);
            m = m * Matrix{1, std::tan(v[0] * kDeg), 0, 1, 0, 0};
        } else {
            throw std::invalid_argument("unknown transform " + fn.name);
        }
    }
    return m;
}

NodeTransform parseNodeTransform(std::string_view s) {
    NodeTransform t;
    // A function is accepted only while stage is below its own number, so parts may be skipped but
    // not repeated or reordered: "scale(2)" passes, "rotate(30) translate(5)" throws.
    int stage = 0; // 1 translate seen, 2 rotate seen, 3 scale seen
    for (const Fn& fn : tokenize(s)) {
        const auto& v = fn.args;
        if (fn.name == "translate" && stage < 1) {
            arity(fn, 1, 2);
            t.x = v[0];
            t.y = v.size() > 1 ? v[1] : 0;
            stage = 1;
        } else if (fn.name == "rotate" && stage < 2) {
            arity(fn, 1, 1);
            t.rotation = v[0];
            stage = 2;
        } else if (fn.name == "scale" && stage < 3) {
            arity(fn, 1, 2);
            t.scaleX = v[0];
            t.scaleY = v.size() > 1 ? v[1] : v[0];
            stage = 3;
        } else {
            throw std::invalid_argument(
                "only translate(x,y), then rotate(a), then scale(sx,sy) place a named object");
        }
    }
    return t;
}

std::optional<NodeTransform> decompose(const Matrix& m) {
    double sx = std::hypot(m.a, m.b);
    double det = m.a * m.d - m.b * m.c;
    // A zero determinant flattens the plane to a line or point, and a zero sx would be divided by
    // below.
    if (sx == 0 || det == 0) return std::nullopt;
    double size = std::abs(m.a) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d);
    // The columns of a rotated scale are perpendicular, so their dot product must vanish. The
    // tolerance grows with size squared because the product does too; skewX(45) gives 1 against
    // 9e-9 and is refused.
    if (std::abs(m.a * m.c + m.b * m.d) > 1e-9 * size * size) return std::nullopt;
    NodeTransform t;
    t.x = m.e;
    t.y = m.f;
    t.rotation = std::atan2(m.b, m.a) / kDeg;
    t.scaleX = sx;
    // The determinant carries any mirroring into scaleY, as sx is never negative: scale(-1,1)
    // comes back as rotation 180 with scales 1 and -1, which is the same matrix.
    t.scaleY = det / sx;
    return t;
}

} // namespace artc
