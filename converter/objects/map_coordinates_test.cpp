/*
 * Runs a table of values through decimal_degrees and compares the exact text returned, so a lost
 * zero or a wrong sign fails as surely as a wrong number.
 */
#include "map_coordinates.h"

#include <gtest/gtest.h>

namespace kfo {
namespace {

struct degrees_case {
  const char* value;
  coordinate_axis axis;
  const char* degrees;  // nullptr: no number of degrees
};

constexpr auto lat = coordinate_axis::latitude;
constexpr auto lon = coordinate_axis::longitude;

// Limits come in pairs: "N90.0" is kept and "N90.5" refused. "E10" as a latitude fails because its
// letter belongs to the other axis.
constexpr degrees_case degrees_cases[] = {
    {"N51.5", lat, "51.5"},
    {"S33.8688", lat, "-33.8688"},
    {"W0.1275", lon, "-0.1275"},
    {"E2", lon, "2"},
    {"n10.25", lat, "10.25"},
    {"51.5N", lat, "51.5"},
    {"-12.5", lat, "-12.5"},
    {"+12.5", lon, "12.5"},
    {" N 51.5 ", lat, "51.5"},
    {"N51,5", lat, "51.5"},
    {"S0", lat, "0"},
    {"W180", lon, "-180"},
    {"N90.0", lat, "90.0"},
    {"N90.5", lat, nullptr},
    {"E181", lon, nullptr},
    {"E10", lat, nullptr},
    {"N10", lon, nullptr},
    {"N", lat, nullptr},
    {"", lat, nullptr},
    {"N5.1.2", lat, nullptr},
    {"N-5", lat, nullptr},
    {"12 30 N", lat, nullptr},
    {"N51.5x", lat, nullptr},
};

TEST(MapCoordinates, DecimalDegreesOfGedcomValues) {
  for (const degrees_case& c : degrees_cases) {
    SCOPED_TRACE(c.value);
    std::optional<std::string> degrees = decimal_degrees(c.value, c.axis);
    // Tested first, because a std::string can't be built from a null pointer.
    if (c.degrees == nullptr) {
      EXPECT_EQ(degrees, std::nullopt);
    } else {
      EXPECT_EQ(degrees, std::optional<std::string>(c.degrees));
    }
  }
}

}  // namespace
}  // namespace kfo
