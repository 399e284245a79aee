/*
 * Defines the key identifiers that input events carry and the table that pairs each with its
 * spelling. The enumerators and the table are written out separately, so a new key needs an entry
 * in both. No enumerator has an explicit value, so inserting one in the middle shifts the numbers
 * of all that follow.
 */
#pragma once

#include "engine/text/EnumNames.h"

namespace engine {

// The keys the game reads. Escape is the Android back key.
enum class KeyCode {
    // Value 0, which is also what a value-initialized KeyCode holds.
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    // The digits are contiguous and ascending: digit d is Alpha0 + d, so with Alpha0 at 11, Alpha7
    // is 18.
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    // The letters are contiguous too, from A at 21 to Z at 46.
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
};

// Names as scripts and the host spell them ("Escape", "Space", "T").
ZZ_ENUM_NAMES(KeyCode, {KeyCode::None, "None"}, {KeyCode::Backspace, "Backspace"}, {KeyCode::Tab, "Tab"},
              {KeyCode::Return, "Return"}, {KeyCode::Escape, "Escape"}, {KeyCode::Space, "Space"},
              {KeyCode::Delete, "Delete"}, {KeyCode::UpArrow, "UpArrow"}, {KeyCode::DownArrow, "DownArrow"},
              {KeyCode::RightArrow, "RightArrow"}, {KeyCode::LeftArrow, "LeftArrow"},
              {KeyCode::Alpha0, "Alpha0"}, {KeyCode::Alpha1, "Alpha1"}, {KeyCode::Alpha2, "Alpha2"},
              {KeyCode::Alpha3, "Alpha3"}, {KeyCode::Alpha4, "Alpha4"}, {KeyCode::Alpha5, "Alpha5"},
              {KeyCode::Alpha6, "Alpha6"}, {KeyCode::Alpha7, "Alpha7"}, {KeyCode::Alpha8, "Alpha8"},
              {KeyCode::Alpha9, "Alpha9"}, {KeyCode::A, "A"}, {KeyCode::B, "B"}, {KeyCode::C, "C"},
              {KeyCode::D, "D"}, {KeyCode::E, "E"}, {KeyCode::F, "F"}, {KeyCode::G, "G"}, {KeyCode::H, "H"},
              {KeyCode::I, "I"}, {KeyCode::J, "J"}, {KeyCode::K, "K"}, {KeyCode::L, "L"}, {KeyCode::M, "M"},
              {KeyCode::N, "N"}, {KeyCode::O, "O"}, {KeyCode::P, "P"}, {KeyCode::Q, "Q"}, {KeyCode::R, "R"},
              {KeyCode::S, "S"}, {KeyCode::T, "T"}, {KeyCode::U, "U"}, {KeyCode::V, "V"}, {KeyCode::W, "W"},
              {KeyCode::X, "X"}, {KeyCode::Y, "Y"}, {KeyCode::Z, "Z"})

} // namespace engine
