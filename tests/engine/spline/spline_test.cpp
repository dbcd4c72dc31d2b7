/*
 * Checks the spline's measures against curves whose answers are known: length, projection, sample
 * axes, travel and the behaviour of splines without length. Percent means share of the length, not
 * of the points, and most expectations rest on that. MakeSpline builds each spline on a fresh
 * object; the circle and winding builders supply points that are closed or bent enough to show
 * errors which a straight line would hide.
 */
#include "engine/spline/spline.h"
#include "support/engine_test.h"

namespace test {
namespace {

constexpr float Handle = 0.5522848f;  ///< Bezier handles that bend four quarters into a circle.

// The spline belongs to the object created here, so the returned reference is good just as long as
// that object lives.
Spline& MakeSpline(std::vector<SplinePoint> points, SplineType type = SplineType::CatmullRom, bool isClosed = false) {
    auto& spline = GameObject::Create("road").Add<Spline>();
    spline.SetType(type);
    spline.SetClosed(isClosed);
    spline.SetPoints(std::move(points));
    return spline;
}

// The tangents are offsets from their point, not places, and run opposite ways along the circle.
// For radius 5 each is about 2.76 long. The four points meet in a circle only if the spline is
// closed.
std::vector<SplinePoint> BezierCircle(float radius) {
    std::vector<SplinePoint> points;
    for (int i = 0; i < 4; ++i) {
        const float angle = Pi / 2 * i;
        const Vec3 outward(std::cos(angle), 0, std::sin(angle));
        const Vec3 along(-std::sin(angle), 0, std::cos(angle));
        points.push_back({.position = outward * radius,
                          .tangentIn = -along * radius * Handle,
                          .tangentOut = along * radius * Handle});
    }
    return points;
}

// The first point is not repeated at the end, so the caller has to close the spline.
std::vector<SplinePoint> CatmullRomCircle(float radius, int count) {
    std::vector<SplinePoint> points;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * Pi * i / count;
        points.push_back({.position = Vec3(std::cos(angle), 0, std::sin(angle)) * radius});
    }
    return points;
}

/// A road that bends left and right and climbs.
std::vector<SplinePoint> Winding() {
    return {{.position = {0, 0, 0}}, {.position = {3, 0, 10}}, {.position = {-2, 1, 20}}, {.position = {0, 2, 35}}};
}

using SplineTest = EngineTest;

// The tolerance is in metres and applies to the whole length, the half and the short step near the
// start alike.
struct LengthCase {
    std::string name;
    std::vector<SplinePoint> points;
    SplineType type;
    bool isClosed;
    float scale;
    double length;
    double tolerance;
};

// The uneven straight has gaps of 2 and 8 m, so a percent counted by points would put 0.01 at a
// wrong distance instead of 0.1 m. The circles compare with 2 * Pi * 5, and the looser of their
// tolerances is for Catmull-Rom, which only comes near a circle.
TEST_F(SplineTest, LengthMatchesTheAnalyticCurve) {
    const LengthCase cases[] = {
        {"straight, uneven points",
         {{.position = {0, 0, 0}}, {.position = {0, 0, 2}}, {.position = {0, 0, 10}}},
         SplineType::CatmullRom,
         false,
         1,
         10,
         1e-3},
        {"straight, linear", {{.position = {1, 1, 1}}, {.position = {4, 5, 1}}}, SplineType::Linear, false, 1, 5, 1e-4},
        {"straight, scaled object",
         {{.position = {0, 0, 0}}, {.position = {0, 0, 5}}},
         SplineType::Linear,
         false,
         2,
         10,
         1e-4},
        {"bezier circle", BezierCircle(5), SplineType::Bezier, true, 1, 2 * Pi * 5, 2 * Pi * 5 * 3e-4},
        {"catmull-rom circle", CatmullRomCircle(5, 24), SplineType::CatmullRom, true, 1, 2 * Pi * 5, 2 * Pi * 5 * 2e-3},
    };
    for (const LengthCase& each : cases) {
        Spline& spline = MakeSpline(each.points, each.type, each.isClosed);
        // Scaled after the points are set, so the length has to be measured in the world: 5 m at
        // scale 2 count as 10.
        spline.Object().SetLocalScale(each.scale);
        EXPECT_NEAR(spline.Length(), each.length, each.tolerance) << each.name;
        EXPECT_NEAR(spline.Length(0.25, 0.75), each.length / 2, each.tolerance) << each.name;
        // The ends may be given in either order; the length stays positive.
        EXPECT_NEAR(spline.Length(0.75, 0.25), each.length / 2, each.tolerance) << each.name;
        // Percents are shares of the length.
        EXPECT_NEAR(glm::distance(spline.EvaluatePosition(0), spline.EvaluatePosition(0.01)), each.length / 100,
                    each.tolerance + each.length * 1e-4)
            << each.name;
    }
}

// Each change comes after a length was already read, so a value kept from the earlier read would
// show up: 5 m, then 8 m with the point moved, then 4 m with z scaled by a half.
TEST_F(SplineTest, LengthFollowsChangesOfPointsAndPose) {
    Spline& spline = MakeSpline({{.position = {0, 0, 0}}, {.position = {0, 0, 5}}}, SplineType::Linear);
    EXPECT_NEAR(spline.Length(), 5, 1e-4);
    spline.SetPoint(1, {.position = {0, 0, 8}});
    EXPECT_NEAR(spline.Length(), 8, 1e-4);
    spline.Object().SetLocalScale({1, 1, 0.5f});
    EXPECT_NEAR(spline.Length(), 4, 1e-4);
    spline.Object().SetPosition({10, 0, 0});
    EXPECT_NEAR(spline.EvaluatePosition(1).x, 10, 1e-4);
}

TEST_F(SplineTest, ProjectionOfAPlaceOnTheCurveGivesItsPercentBack) {
    const Spline& winding = MakeSpline(Winding());
    const Spline& circle = MakeSpline(BezierCircle(5), SplineType::Bezier, true);
    for (const Spline* spline : {&winding, &circle})
        for (double percent = 0; percent <= 1; percent += 0.05) {
            const SplineSample sample = spline->Evaluate(percent);
            EXPECT_NEAR(spline->Project(sample.position), percent, 1e-4) << percent;
            // A point beside the road, on the side away from the bend, comes back to the same place.
            const Vec3 beside = sample.position + sample.up * 0.5f;
            EXPECT_NEAR(spline->Project(beside), percent, 1e-3) << percent;
        }
    // Places beyond an end come back as that end, with no percent above 1 or below 0.
    EXPECT_NEAR(winding.Project({0, 2, 80}), 1, 1e-6);
    EXPECT_NEAR(winding.Project({0, 0, -5}), 0, 1e-6);
    // The spline's start is nearest, but the search is limited to the second half, so it gives
    // that half's beginning.
    EXPECT_NEAR(winding.Project({0, 0, 0}, 0.5, 1), 0.5, 1e-6);
}

TEST_F(SplineTest, SampleAxesAreSquareAndFollowTheCurveAndItsUp) {
    std::vector<SplinePoint> banked = Winding();
    banked[1].up = Normalized({1, 1, 0});
    const Spline& spline = MakeSpline(banked);
    for (double percent = 0; percent <= 1; percent += 0.1) {
        const SplineSample sample = spline.Evaluate(percent);
        // The direction is measured from two points 0.002 of the length apart, independently of
        // the sample's own forward. At either end one of them lies outside 0 to 1, and the chord
        // must still run forward.
        const Vec3 chord = spline.EvaluatePosition(percent + 0.001) - spline.EvaluatePosition(percent - 0.001);
        EXPECT_GT(glm::dot(sample.forward, Normalized(chord)), 0.9999f) << percent;
        EXPECT_NEAR(glm::dot(sample.forward, sample.up), 0, 1e-5f);
        // This order of the cross product gives the right side; swapped, it would give the left.
        EXPECT_LT(glm::distance(sample.right, glm::cross(sample.up, sample.forward)), 1e-5f);
        EXPECT_LT(glm::distance(sample.Rotation() * AxisZ, sample.forward), 1e-5f);
    }
    // Up leans to the right there, so the right side dips.
    EXPECT_LT(spline.Evaluate(1.0 / 3).right.y, -0.3f);
    const SplineSample straight = MakeSpline({{.position = {0, 0, 0}}, {.position = {0, 0, 5}}}).Evaluate(0.5);
    EXPECT_EQ(straight.right, AxisX);
}

// On 10 m of road, 3 m are 0.3, so 0.2 becomes 0.5. From 0.9, 5 m would reach 1.4 and stop at 1 on
// the open spline, while on the closed one 0.9 plus 0.2 wraps round to 0.1.
TEST_F(SplineTest, TravelMovesByMetresAndStopsOrWrapsAtTheEnds) {
    const Spline& open = MakeSpline({{.position = {0, 0, 0}}, {.position = {0, 0, 10}}}, SplineType::Linear);
    EXPECT_NEAR(open.Travel(0.2, 3), 0.5, 1e-9);
    EXPECT_NEAR(open.Travel(0.5, -4), 0.1, 1e-9);
    EXPECT_DOUBLE_EQ(open.Travel(0.9, 5), 1);
    EXPECT_DOUBLE_EQ(open.Travel(0.1, -5), 0);
    EXPECT_NEAR(open.PercentAtDistance(2.5), 0.25, 1e-9);
    const Spline& closed = MakeSpline(CatmullRomCircle(5, 12), SplineType::CatmullRom, true);
    EXPECT_NEAR(closed.Travel(0.9, closed.Length() * 0.2), 0.1, 1e-9);
    EXPECT_NEAR(closed.Travel(0.1, -closed.Length() * 0.2), 0.9, 1e-9);
}

// None, one and two equal points all have length 0, where turning metres into a share would divide
// by zero. Travel therefore has to leave the percent as it was, and Project has to give 0.
TEST_F(SplineTest, DegenerateSplinesStayFinite) {
    const Spline& empty = MakeSpline({});
    const Spline& single = MakeSpline({{.position = {1, 2, 3}}});
    const Spline& doubled = MakeSpline({{.position = {1, 2, 3}}, {.position = {1, 2, 3}}});
    for (const Spline* spline : {&empty, &single, &doubled}) {
        EXPECT_EQ(spline->Length(), 0);
        const SplineSample sample = spline->Evaluate(0.5);
        EXPECT_TRUE(std::isfinite(sample.position.x) && std::isfinite(sample.forward.z));
        EXPECT_EQ(spline->Travel(0.5, 3), 0.5);
        EXPECT_EQ(spline->Project({5, 5, 5}), 0);
    }
    EXPECT_EQ(single.EvaluatePosition(0.7), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace test
