#pragma once

#include "engine/text/EnumNames.h"

namespace zereziv::tools {

// What a picture is used for; each kind has its own shape, colour and size.
enum class ArtKind {
    OutfitThumb,  // an outfit item's cell in the grid
    OutfitWorn,   // the item worn on the doll
    OutfitLine,   // the line art over a tintable item
    OutfitWhite,  // the white layer that a colour tints
    RoomThumb,    // a room item's cell in the grid
    RoomItem,     // the room item placed in the room
    SuitThumb,    // a suit's cell in the shop
    SuitPicture,  // a suit's large picture
    Icon,         // currencies and store offers
    Flag,         // a country's flag
    Avatar,       // a player's head picture
    UiPiece,      // a sprite that a scene or template names
};

ZZ_ENUM_NAMES(ArtKind, {ArtKind::OutfitThumb, "outfit-thumb"}, {ArtKind::OutfitWorn, "outfit-worn"},
              {ArtKind::OutfitLine, "outfit-line"}, {ArtKind::OutfitWhite, "outfit-white"},
              {ArtKind::RoomThumb, "room-thumb"}, {ArtKind::RoomItem, "room-item"}, {ArtKind::SuitThumb, "suit-thumb"},
              {ArtKind::SuitPicture, "suit-picture"}, {ArtKind::Icon, "icon"}, {ArtKind::Flag, "flag"},
              {ArtKind::Avatar, "avatar"}, {ArtKind::UiPiece, "ui-piece"})

} // namespace zereziv::tools
