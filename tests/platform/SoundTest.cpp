// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound output that spares a missing device: a seconds chime on a machine without sound must not
// look for the device every second, and a device that comes later must still be heard soon.
#include "tests/FakeClock.h"
#include "tests/FakeSound.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Outcome = platform::SoundDevice::Outcome;

class SparingOutput : public ::testing::Test {
protected:
    // One chime a second, as the seconds chime plays.
    void ChimeEachSecondFor(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            output.Play({}, chime);
            clock.Advance(1000);
        }
    }

    platform::FakeClock clock{{2026, 12, 13, 9, 0, 0, 0}};
    platform::ScopedClock useClock{clock};
    platform::FakeSoundDevice device;
    platform::SparingSoundOutput output{device};
    std::array<uint8_t, 4> chime{1, 2, 3, 4};
};

TEST_F(SparingOutput, AnAbsentDeviceIsLookedForAgainOnlyAfterAWhile) {
    ChimeEachSecondFor(90);
    // At 0, 30 and 60 s: never more often than once in kRetryAfterMs.
    EXPECT_EQ(device.Attempts(), 3);
    EXPECT_EQ(device.PlayedCount(), 0u);
}

TEST_F(SparingOutput, ADeviceThatComesLaterIsHeardWithinAMinute) {
    // Whether or not the system notices it come: a sound card's nodes appear at once, a sound
    // server started later changes nothing the output can see.
    for (const bool noticed : {true, false}) {
        SCOPED_TRACE(noticed);
        platform::FakeSoundDevice later;
        platform::SparingSoundOutput spared(later);
        spared.Play({}, chime);
        for (int second = 1; second <= 60 && later.PlayedCount() == 0; ++second) {
            clock.Advance(1000);
            if (second == 5) later.Answer(Outcome::Played, noticed);
            spared.Play({}, chime);
            if (noticed && second == 5) {
                EXPECT_EQ(later.PlayedCount(), 1u) << "a new card is tried at once";
            }
        }
        EXPECT_EQ(later.PlayedCount(), 1u);
        const int attempts = later.Attempts();
        clock.Advance(1000);
        spared.Play({}, chime);
        EXPECT_EQ(later.Attempts(), attempts + 1) << "a device that plays is used for every sound";
    }
}

TEST_F(SparingOutput, ABusyDeviceIsTriedAgainAtTheNextSound) {
    device.Answer(Outcome::Refused, false);
    ChimeEachSecondFor(5);
    EXPECT_EQ(device.Attempts(), 5);
    device.Answer(Outcome::Played, false);
    ChimeEachSecondFor(1);
    EXPECT_EQ(device.PlayedCount(), 1u);
}

TEST_F(SparingOutput, TheWaitEndsAlsoAcrossTheTickCountsWrap) {
    clock.SetTickCount(2147483647 - 10000);  // found absent 10 s before the counter wraps
    ChimeEachSecondFor(61);
    EXPECT_EQ(device.Attempts(), 3);
}

}  // namespace
