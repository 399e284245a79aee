/*
 * Names the panels and pairs each one with its text. EnumToString turns a value into that text for
 * the controller's log lines and for the event name sent when a panel opens, so changing a string
 * in the table changes the reported event. The values run from 0 to 33 without a gap, and the
 * table below has one entry for each, so a new member needs an entry there too.
 */
#pragma once

#include "engine/text/EnumNames.h"

namespace zereziv {

// The panels of the dress-up game, the key of the panel registry. A member name is program text:
// opening a panel reports "OpenPanel_" followed by it.
enum class PanelType {
    // The value a PanelButtonBase starts with when the scene data sets no other.
    Dress = 0,
    Room = 1,
    ScreenBody = 2,
    ScreenHead = 3,
    ScreenRoom = 4,
    Start = 5,
    Signin = 6,
    Detail = 7,
    HitFace = 8,
    Shop = 9,
    // Opened by the controller when a close is asked for with just the hub on the stack; it
    // reports "OpenPanel_Exit".
    Exit = 10,
    Buy = 11,
    BuyLose = 12,
    Convert = 13,
    BuySucceed = 14,
    BBS = 15,
    Email = 16,
    Modify = 17,
    Login = 18,
    Subscription = 19,
    Store = 20,
    Rate = 21,
    Lost = 22,
    FirstRecharge = 23,
    Like = 24,
    Feedback = 25,
    GreenSign = 26,
    Ads = 27,
    Week = 28,
    Wish = 29,
    TurnTable = 30,
    Award = 31,
    Order = 32,
    // The highest value in use, so a member added after it without a number gets 34.
    ConvertTicket = 33,
};

// clang-format off
ZZ_ENUM_NAMES(PanelType,
              {PanelType::Dress, "Dress"},
              {PanelType::Room, "Room"},
              {PanelType::ScreenBody, "ScreenBody"},
              {PanelType::ScreenHead, "ScreenHead"},
              {PanelType::ScreenRoom, "ScreenRoom"},
              {PanelType::Start, "Start"},
              {PanelType::Signin, "Signin"},
              {PanelType::Detail, "Detail"},
              {PanelType::HitFace, "HitFace"},
              {PanelType::Shop, "Shop"},
              {PanelType::Exit, "Exit"},
              {PanelType::Buy, "Buy"},
              {PanelType::BuyLose, "BuyLose"},
              {PanelType::Convert, "Convert"},
              {PanelType::BuySucceed, "BuySucceed"},
              {PanelType::BBS, "BBS"},
              {PanelType::Email, "Email"},
              {PanelType::Modify, "Modify"},
              {PanelType::Login, "Login"},
              {PanelType::Subscription, "Subscription"},
              {PanelType::Store, "Store"},
              {PanelType::Rate, "Rate"},
              {PanelType::Lost, "Lost"},
              {PanelType::FirstRecharge, "FirstRecharge"},
              {PanelType::Like, "Like"},
              {PanelType::Feedback, "Feedback"},
              {PanelType::GreenSign, "GreenSign"},
              {PanelType::Ads, "Ads"},
              {PanelType::Week, "Week"},
              {PanelType::Wish, "Wish"},
              {PanelType::TurnTable, "TurnTable"},
              {PanelType::Award, "Award"},
              {PanelType::Order, "Order"},
              {PanelType::ConvertTicket, "ConvertTicket"})
// clang-format on

} // namespace zereziv
