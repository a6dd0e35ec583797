// The work storage: the band and the packed matrices accept the shapes the
// storage plan can choose, refuse any other, and check every subscript
// against the shape in hand.
#include "slab/band_storage.hpp"

#include <gtest/gtest.h>

#include "platform/io/stops.hpp"

namespace pave::slab {
namespace {

// The band has storage of its own sized for the problem: any half band
// width up to the whole matrix of 420 nodes, which the work area never held.
TEST(BandStorage, BandFitsAnyProblemWithinTheNodeLimit) {
  EXPECT_TRUE(Band::fits(1260, 56));
  EXPECT_TRUE(Band::fits(1260, 1260));
  EXPECT_TRUE(Band::fits(12, 12));
  EXPECT_FALSE(Band::fits(12, 0));
  EXPECT_FALSE(Band::fits(1263, 1));  // more equations than 420 nodes have
  EXPECT_FALSE(Band::fits(1260, 1261));
  Band band;
  band.shape(1260, 1260);
  band(1260, 1260) = 1.0;
  EXPECT_EQ(band(1260, 1260), 1.0);
  EXPECT_THROW(band.shape(1263, 1), RangeFailure);
}

TEST(BandStorage, BandSubscriptsAreCheckedAgainstTheShape) {
  Band band;
  band.shape(6, 3);
  band(6, 3) = 2.5f;
  EXPECT_EQ(band(6, 3), 2.5f);
  EXPECT_THROW(band(7, 1), RangeFailure);
  EXPECT_THROW(band(1, 4), RangeFailure);  // a column past the half band width
  EXPECT_THROW(band(0, 1), RangeFailure);
  band.shape(6, 3);  // a new shape starts from zeros
  EXPECT_EQ(band(6, 3), 0.0f);
}

TEST(BandStorage, TheTwoBandsAndThePackedMatricesAreApart) {
  BandStorage w;
  w.BAND.shape(1260, 55);
  w.BAND2.shape(1260, 55);
  w.PACK1.shape(420);
  w.PACK2.shape(420);
  w.BAND(1260, 55) = 1.0f;
  w.BAND2(1, 1) = 2.0f;
  w.PACK1(420, 420) = 3.0f;
  w.PACK2(1, 1) = 4.0f;
  w.F(1260) = 5.0f;
  EXPECT_EQ(w.BAND(1260, 55), 1.0f);
  EXPECT_EQ(w.BAND2(1, 1), 2.0f);
  EXPECT_EQ(w.PACK1(420, 420), 3.0f);
  EXPECT_EQ(w.PACK2(1, 1), 4.0f);
  EXPECT_EQ(w.BAND(1, 1), 0.0f);
  EXPECT_EQ(w.BAND2(1260, 55), 0.0f);
}

TEST(BandStorage, PackedElementsLieByColumnsOfTheUpperTriangle) {
  PackedMatrix m;
  m.shape(4);
  EXPECT_EQ(m.size(), 10);
  m(2, 3) = 7.0f;  // offset 3 * 2 / 2 + 2 = 5
  EXPECT_EQ(m(3, 2), 7.0f);
  EXPECT_EQ(m.at(5), 7.0f);
  m.at(10) = 1.5f;  // (4, 4)
  EXPECT_EQ(m(4, 4), 1.5f);
  EXPECT_THROW(m(5, 1), RangeFailure);
  EXPECT_THROW(m.at(11), RangeFailure);
  EXPECT_FALSE(PackedMatrix::fits(421));
  EXPECT_THROW(m.shape(421), RangeFailure);
}

}  // namespace
}  // namespace pave::slab
