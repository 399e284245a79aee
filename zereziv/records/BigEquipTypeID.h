/*
 * Numbers the outfit categories and pairs each with its text. BodyJsonObject records carry these
 * values and MyColor picks its two tint targets by them, so existing numbers must keep their
 * meaning.
 */
#pragma once

#include "engine/text/EnumNames.h"

#include <cstdint>

namespace zereziv {

// Outfit item category: the tab of the dress-up grid; member names double as texts in object and event names.
enum class BigEquipTypeID : std::int32_t {
    ZiTi = -2,
    None = -1,
    // Zero, so a default BodyJsonObject falls in this category, not in None, which is -1.
    ShenTi = 0,
    WuGuan = 1,
    LiuHai = 2,
    BeiJing = 3,
    // No member has the value 4; check that a number read from data has a member.
    BanShenQun = 5,
    HouTouFa = 6,
    LianShangZhuangShi = 7,
    ShangYi = 8,
    KuZi = 9,
    WaiTao = 10,
    WaZi = 11,
    XieZi = 12,
    BaoBao = 13,
    ZhuangBan = 14,
    Lian1 = 15,
    Lian2 = 16,
    Lian3 = 17,
    Cat = 18,
};

// A new member needs its pair here too. The texts can differ from the identifiers: LiuHai gives
// "刘海".
ZZ_ENUM_NAMES(BigEquipTypeID, {BigEquipTypeID::ZiTi, "字体"}, {BigEquipTypeID::None, "None"},
              {BigEquipTypeID::ShenTi, "身体"}, {BigEquipTypeID::WuGuan, "五官"},
              {BigEquipTypeID::LiuHai, "刘海"}, {BigEquipTypeID::BeiJing, "背景"},
              {BigEquipTypeID::BanShenQun, "半身裙"}, {BigEquipTypeID::HouTouFa, "后头发"},
              {BigEquipTypeID::LianShangZhuangShi, "脸上装饰"}, {BigEquipTypeID::ShangYi, "上衣"},
              {BigEquipTypeID::KuZi, "裤子"}, {BigEquipTypeID::WaiTao, "外套"},
              {BigEquipTypeID::WaZi, "袜子"}, {BigEquipTypeID::XieZi, "鞋子"},
              {BigEquipTypeID::BaoBao, "包包"}, {BigEquipTypeID::ZhuangBan, "装扮"},
              {BigEquipTypeID::Lian1, "脸1"}, {BigEquipTypeID::Lian2, "脸2"}, {BigEquipTypeID::Lian3, "脸3"},
              {BigEquipTypeID::Cat, "Cat"})

} // namespace zereziv
