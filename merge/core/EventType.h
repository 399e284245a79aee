/*
 * Gives the merge game's events fixed numbers and a printable name for each. The enum is the key
 * type of the merge EventCenter, so senders and listeners meet through these members, and the
 * table below the enum turns a member into text. The two lists are kept by hand and have to change
 * together.
 */
#pragma once

#include "engine/text/EnumNames.h"

namespace zereziv::Qam_Cat {

// The merge game's event numbers; they never mix with the dress-up game's.
enum class EventType {
    // Each value is written out, so moving or removing a line does not shift the numbers of the
    // others. The names table repeats the spelling exactly, so a renamed member needs its text
    // changed there as well.
    LvUp = 0,
    ExpChange = 1,
    CoinChange = 2,
    CoinWeightChange = 3,
    DiamonChange = 4,
    EarningsChange = 5,
    SpeedChange = 6,
    SpeedTime = 7,
    SecChange = 8,
    NextMakeLvChange = 9,
    Init = 10,
    CubeMaxChange = 11,
    PriviegeMaxChange = 12,
    OnCompound = 13,
    SurpriseNum = 14,
    Discount = 15,
    TurnLimit = 16,
    TurnTimer = 17,
    SelectBall = 18,
    Power = 19,
    Music = 20,
    Shake = 21,
    FiveMuti = 22,
    Sign = 23,
    TaskRed = 24,
    TaskRedTitle = 25,
    StoreRed = 26,
    // The highest number in use; the values run from 0 to 27 without a gap, so 28 is the next free
    // one.
    SkinDes = 27,
};

// Printed texts of an event give its member name.
// clang-format off
ZZ_ENUM_NAMES(EventType,
              {EventType::LvUp, "LvUp"},
              {EventType::ExpChange, "ExpChange"},
              {EventType::CoinChange, "CoinChange"},
              {EventType::CoinWeightChange, "CoinWeightChange"},
              {EventType::DiamonChange, "DiamonChange"},
              {EventType::EarningsChange, "EarningsChange"},
              {EventType::SpeedChange, "SpeedChange"},
              {EventType::SpeedTime, "SpeedTime"},
              {EventType::SecChange, "SecChange"},
              {EventType::NextMakeLvChange, "NextMakeLvChange"},
              {EventType::Init, "Init"},
              {EventType::CubeMaxChange, "CubeMaxChange"},
              {EventType::PriviegeMaxChange, "PriviegeMaxChange"},
              {EventType::OnCompound, "OnCompound"},
              {EventType::SurpriseNum, "SurpriseNum"},
              {EventType::Discount, "Discount"},
              {EventType::TurnLimit, "TurnLimit"},
              {EventType::TurnTimer, "TurnTimer"},
              {EventType::SelectBall, "SelectBall"},
              {EventType::Power, "Power"},
              {EventType::Music, "Music"},
              {EventType::Shake, "Shake"},
              {EventType::FiveMuti, "FiveMuti"},
              {EventType::Sign, "Sign"},
              {EventType::TaskRed, "TaskRed"},
              {EventType::TaskRedTitle, "TaskRedTitle"},
              {EventType::StoreRed, "StoreRed"},
              {EventType::SkinDes, "SkinDes"})
// clang-format on

} // namespace zereziv::Qam_Cat
