#pragma once

// The rows of the tables the server reads: the game's own records.

#include "zereziv/records/Country.h"
#include "zereziv/records/Customer.h"
#include "zereziv/records/Facility.h"
#include "zereziv/records/Food.h"
#include "zereziv/records/Global.h"
#include "zereziv/records/GreenSign.h"
#include "zereziv/records/LikeReward.h"
#include "zereziv/records/Pay.h"
#include "zereziv/records/Sign.h"
#include "zereziv/records/UnlockGrid.h"
