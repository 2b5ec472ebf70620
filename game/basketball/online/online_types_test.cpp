// Each bit-field of the records is set to all ones on a zeroed record; exactly its own bits of the
// stored bytes must change.

// Straight-line probe code gains nothing from optimisation and compiles much faster without it.
#pragma GCC optimize("O0")

#include "game/basketball/online/online_types.h"

#include <gtest/gtest.h>

#include "game/common/testing/bit_field_probe.h"

namespace {

TEST(OnlineTypesLayout, BitFieldsOf_ONLINE_STORE_ITEM_BOOST) {
    fc_testing::BitFieldProbe<ONLINE_STORE_ITEM_BOOST> probe;
    FC_PROBE_BIT_FIELD(probe, Attribute, 0, 0, 5);
    FC_PROBE_BIT_FIELD(probe, Value, 4, 0, 4);
}

TEST(OnlineTypesLayout, BitFieldsOf_ONLINE_STORE_ITEM_INFO) {
    fc_testing::BitFieldProbe<ONLINE_STORE_ITEM_INFO> probe;
    FC_PROBE_BIT_FIELD(probe, OriginPrice, 336, 0, 26);
    FC_PROBE_BIT_FIELD(probe, DisplayFlag, 336, 26, 4);
    FC_PROBE_BIT_FIELD(probe, Type, 336, 30, 2);
    FC_PROBE_BIT_FIELD(probe, Price, 340, 0, 26);
    FC_PROBE_BIT_FIELD(probe, CountRemaining, 340, 26, 3);
    FC_PROBE_BIT_FIELD(probe, NumContentGUIDs, 340, 29, 3);
    FC_PROBE_BIT_FIELD(probe, PriceOverride, 344, 0, 16);
    FC_PROBE_BIT_FIELD(probe, StoreCategory, 344, 16, 8);
    FC_PROBE_BIT_FIELD(probe, ClosetCategory, 344, 24, 8);
    FC_PROBE_BIT_FIELD(probe, TeamId, 348, 0, 11);
    FC_PROBE_BIT_FIELD(probe, EndorsementTier, 348, 11, 4);
    FC_PROBE_BIT_FIELD(probe, Brand, 348, 15, 5);
    FC_PROBE_BIT_FIELD(probe, FreeAfterContractTier, 348, 20, 5);
    FC_PROBE_BIT_FIELD(probe, RequiredRepLevel, 348, 25, 6);
    FC_PROBE_BIT_FIELD(probe, IsNew, 348, 31, 1);
    FC_PROBE_BIT_FIELD(probe, LookCategory, 352, 0, 5);
    FC_PROBE_BIT_FIELD(probe, ItemCategory, 352, 5, 6);
    FC_PROBE_BIT_FIELD(probe, ItemSubCategory, 352, 11, 5);
    FC_PROBE_BIT_FIELD(probe, OwnedCount, 352, 16, 7);
    FC_PROBE_BIT_FIELD(probe, GroupItemOwnedCount, 352, 23, 7);
    FC_PROBE_BIT_FIELD(probe, HasBoostAbility, 352, 30, 1);
    FC_PROBE_BIT_FIELD(probe, HasAnimatedTexture, 352, 31, 1);
    FC_PROBE_BIT_FIELD(probe, SeasonLevelUnlock, 356, 0, 4);
}

TEST(OnlineTypesLayout, BitFieldsOf_ZT_WORLD_HORDEMODE_WAVES_TUNING) {
    fc_testing::BitFieldProbe<ZT_WORLD::HORDEMODE_WAVES::TUNING> probe;
    FC_PROBE_BIT_FIELD(probe, NumberOfWaves, 24800, 0, 8);
    FC_PROBE_BIT_FIELD(probe, NumberOfStrikes, 24800, 8, 8);
    FC_PROBE_BIT_FIELD(probe, StartingWave, 24800, 16, 8);
    FC_PROBE_BIT_FIELD(probe, EndingWave, 24800, 24, 8);
    FC_PROBE_BIT_FIELD(probe, WaveDelta, 24804, 0, 8);
    FC_PROBE_BIT_FIELD(probe, ClobberInitialValues, 24804, 8, 1);
}

TEST(OnlineTypesLayout, BitFieldsOf_ZT_WORLD_HORDEMODE_WAVES_TUNING_WAVE) {
    fc_testing::BitFieldProbe<ZT_WORLD::HORDEMODE_WAVES::TUNING::WAVE> probe;
    FC_PROBE_BIT_FIELD(probe, ID, 0, 0, 8);
    FC_PROBE_BIT_FIELD(probe, UniqueId, 0, 8, 8);
}

}  // namespace
