/*
 * Gives each merge panel a fixed number and a text name, so that a panel can state its type and
 * the type can be turned into text. The enumeration and the name table below list the same entries
 * and have to be changed together.
 */
#pragma once

#include "engine/text/EnumNames.h"

namespace zereziv {

// The merge game's panel types; each registers one panel with the merge panel stack.
enum class Qam_PanelType {
    // The numbers are written out and run from 0 to 20 without gaps, so reordering the lines
    // changes no value.
    Exit = 0,
    Store = 1,
    Main = 2,
    GM = 3,
    // The spelling is repeated in the name table, so a rename has to cover both.
    NewCubeRaward = 4,
    LvUp = 5,
    CompoundFreeUpLv = 6,
    AirDrop = 7,
    Offline = 8,
    SpeedDouble = 9,
    Signin = 10,
    Turn = 11,
    Probability = 12,
    TimeProp = 13,
    Task = 14,
    Set = 15,
    Skin = 16,
    Energy = 17,
    FreeCoin = 18,
    HighAir = 19,
    // The highest value in use; a further type can take 21 without moving the others.
    PropertiesCatPanel = 20,
};

// clang-format off
ZZ_ENUM_NAMES(Qam_PanelType,
              {Qam_PanelType::Exit, "Exit"},
              {Qam_PanelType::Store, "Store"},
              {Qam_PanelType::Main, "Main"},
              {Qam_PanelType::GM, "GM"},
              {Qam_PanelType::NewCubeRaward, "NewCubeRaward"},
              {Qam_PanelType::LvUp, "LvUp"},
              {Qam_PanelType::CompoundFreeUpLv, "CompoundFreeUpLv"},
              {Qam_PanelType::AirDrop, "AirDrop"},
              {Qam_PanelType::Offline, "Offline"},
              {Qam_PanelType::SpeedDouble, "SpeedDouble"},
              {Qam_PanelType::Signin, "Signin"},
              {Qam_PanelType::Turn, "Turn"},
              {Qam_PanelType::Probability, "Probability"},
              {Qam_PanelType::TimeProp, "TimeProp"},
              {Qam_PanelType::Task, "Task"},
              {Qam_PanelType::Set, "Set"},
              {Qam_PanelType::Skin, "Skin"},
              {Qam_PanelType::Energy, "Energy"},
              {Qam_PanelType::FreeCoin, "FreeCoin"},
              {Qam_PanelType::HighAir, "HighAir"},
              {Qam_PanelType::PropertiesCatPanel, "PropertiesCatPanel"})
// clang-format on

} // namespace zereziv
