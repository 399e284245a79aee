/*
 * Builds the server's database from SQL texts, one per group of features, and hands them out in
 * the order they are to be applied. kAccounts stands first because it creates players, which each
 * later text references by pid. Limits are kept by the tables themselves through CHECK, UNIQUE and
 * key constraints, so a statement that breaks one fails instead of storing the value: taking 8
 * from a gold of 5 is an error and leaves 5.
 */
#include "server/Schema.h"

namespace zereziv::server {

namespace {

// Times are epoch seconds of the server's clock; `day` columns are game-day indexes.
constexpr std::string_view kAccounts = R"sql(
CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE players(
  pid INTEGER PRIMARY KEY, created_at INTEGER NOT NULL,
  name TEXT NOT NULL, avatar TEXT NOT NULL, country TEXT NOT NULL,
  gold INTEGER NOT NULL CHECK(gold BETWEEN 0 AND 2147483647),
  diamond INTEGER NOT NULL CHECK(diamond BETWEEN 0 AND 2147483647),
  ticket INTEGER NOT NULL CHECK(ticket BETWEEN 0 AND 2147483647),
  guide INTEGER NOT NULL DEFAULT 0, modify_name INTEGER NOT NULL DEFAULT 0,
  recharge INTEGER NOT NULL DEFAULT 0, subscribe INTEGER NOT NULL DEFAULT 0,
  skip_ad INTEGER NOT NULL DEFAULT 0, bound_account TEXT UNIQUE,
  day INTEGER NOT NULL,
  videos_left INTEGER NOT NULL, gold_video_step INTEGER NOT NULL DEFAULT 0,
  free_likes INTEGER NOT NULL, uploads_left INTEGER NOT NULL, feedback_today INTEGER NOT NULL DEFAULT 0,
  sign_day INTEGER NOT NULL DEFAULT 0, sign_last INTEGER NOT NULL DEFAULT -1,
  first_day INTEGER NOT NULL DEFAULT 0, first_last INTEGER NOT NULL DEFAULT -1,
  relogin_until INTEGER NOT NULL DEFAULT 0, relogin_uses INTEGER NOT NULL DEFAULT 0,
  relogin_token BLOB);
CREATE TABLE tokens(hash BLOB PRIMARY KEY, pid INTEGER NOT NULL REFERENCES players,
  issued_at INTEGER NOT NULL, last_seen INTEGER NOT NULL, revoked INTEGER NOT NULL DEFAULT 0,
  renew_until INTEGER NOT NULL DEFAULT 0);
CREATE INDEX tokens_pid ON tokens(pid, issued_at);
CREATE TABLE owned_items(pid INTEGER REFERENCES players, item_id INTEGER, source TEXT NOT NULL,
  PRIMARY KEY(pid, item_id));
CREATE TABLE owned_suits(pid INTEGER REFERENCES players, suit_id INTEGER, source TEXT NOT NULL,
  PRIMARY KEY(pid, suit_id));
CREATE TABLE slots(pid INTEGER REFERENCES players, kind INTEGER CHECK(kind IN (0,1)), slot_id INTEGER,
  data TEXT, saved_at INTEGER, PRIMARY KEY(pid, kind, slot_id));
CREATE TABLE ad_reports(pid INTEGER REFERENCES players, day INTEGER, kind INTEGER, count INTEGER NOT NULL,
  PRIMARY KEY(pid, day, kind));
)sql";

// AUTOINCREMENT keeps an eid from being given out again, even after the row with the highest one
// is removed; a plain INTEGER PRIMARY KEY could reuse it. The index on (pid, eid) yields one
// player's mails in eid order without a sort.
constexpr std::string_view kMail = R"sql(
CREATE TABLE mails(eid INTEGER PRIMARY KEY AUTOINCREMENT, pid INTEGER NOT NULL REFERENCES players,
  title TEXT NOT NULL, content TEXT NOT NULL, reward TEXT NOT NULL, created_at INTEGER NOT NULL,
  status INTEGER NOT NULL DEFAULT 0, deleted INTEGER NOT NULL DEFAULT 0);
CREATE INDEX mails_pid ON mails(pid, eid);
)sql";

// A task has one row per player, so progress is an update of that row and a second plain insert
// fails. Timed orders have their own id instead, so a player can hold several with the same
// template. claimed_day and claimed_at stay NULL until they are set.
constexpr std::string_view kTasksAndTimedOrders = R"sql(
CREATE TABLE tasks(pid INTEGER REFERENCES players, task_id INTEGER, progress INTEGER NOT NULL,
  status INTEGER NOT NULL CHECK(status IN (0,1,2)), PRIMARY KEY(pid, task_id));
CREATE TABLE timed_orders(id INTEGER PRIMARY KEY, pid INTEGER NOT NULL REFERENCES players,
  template INTEGER NOT NULL, starts_at INTEGER NOT NULL, ends_at INTEGER NOT NULL,
  status INTEGER NOT NULL CHECK(status IN (0,2)), claimed_day INTEGER, claimed_at INTEGER);
CREATE INDEX timed_orders_pid ON timed_orders(pid, id);
)sql";

// With pid as the primary key a player has at most one row in each table. free_day starts at -1 so
// that a new row does not look as if day 0 had been used. suit_id has no default and must be given
// when a wish row is made.
constexpr std::string_view kWishAndWheel = R"sql(
CREATE TABLE wish(pid INTEGER PRIMARY KEY REFERENCES players, suit_id INTEGER NOT NULL,
  free_day INTEGER NOT NULL DEFAULT -1, ads_used INTEGER NOT NULL DEFAULT 0,
  next_at INTEGER NOT NULL DEFAULT 0);
CREATE TABLE wheel(pid INTEGER PRIMARY KEY REFERENCES players,
  free_day INTEGER NOT NULL DEFAULT -1, ads_used INTEGER NOT NULL DEFAULT 0,
  next_at INTEGER NOT NULL DEFAULT 0);
)sql";

// A player has one upload at a time, while each like is a row of its own that counts by its
// amount. The index on (week, to_pid) serves totals per receiver within a week. honours copies
// name, country and avatar, so a later change in players does not alter a past week.
constexpr std::string_view kLikesAndHonours = R"sql(
CREATE TABLE uploads(pid INTEGER PRIMARY KEY REFERENCES players, picture TEXT NOT NULL,
  uploaded_at INTEGER NOT NULL);
CREATE TABLE likes(id INTEGER PRIMARY KEY, from_pid INTEGER NOT NULL, to_pid INTEGER NOT NULL,
  amount INTEGER NOT NULL, week INTEGER NOT NULL, at INTEGER NOT NULL);
CREATE INDEX likes_week ON likes(week, to_pid);
CREATE TABLE honours(week INTEGER, place INTEGER CHECK(place BETWEEN 1 AND 3), pid INTEGER NOT NULL,
  name TEXT NOT NULL, country TEXT NOT NULL, avatar TEXT NOT NULL, good INTEGER NOT NULL,
  PRIMARY KEY(week, place));
)sql";

// transact_id may be NULL for many orders at once, because UNIQUE treats NULLs as distinct, but
// the same transaction id cannot be stored for two orders.
constexpr std::string_view kPurchases = R"sql(
CREATE TABLE orders(order_id INTEGER PRIMARY KEY, pid INTEGER NOT NULL REFERENCES players,
  pay_id INTEGER NOT NULL, type INTEGER NOT NULL, created_at INTEGER NOT NULL,
  state TEXT NOT NULL CHECK(state IN ('created','credited')), transact_id TEXT UNIQUE, credited_at INTEGER);
CREATE INDEX orders_pid ON orders(pid);
CREATE TABLE subscription_log(pid INTEGER NOT NULL, at INTEGER NOT NULL, value INTEGER NOT NULL);
CREATE TABLE feedback(id INTEGER PRIMARY KEY, pid INTEGER NOT NULL, content TEXT NOT NULL,
  at INTEGER NOT NULL);
)sql";

// In cafe_foods and cafe_customers the row itself is the fact: there is nothing to update, and the
// primary key stops duplicates. Meals have their own id because one table_type can have many over
// time. The offer columns are NULL while there is no offer.
constexpr std::string_view kCafe = R"sql(
CREATE TABLE cafe(pid INTEGER PRIMARY KEY REFERENCES players,
  money INTEGER NOT NULL CHECK(money BETWEEN 0 AND 2147483647), guide INTEGER NOT NULL DEFAULT 0,
  income_since INTEGER NOT NULL, day INTEGER NOT NULL, free_ex INTEGER NOT NULL DEFAULT 0,
  video_ex INTEGER NOT NULL DEFAULT 0, diamond_ex INTEGER NOT NULL DEFAULT 0,
  offer_type INTEGER, offer_diamond INTEGER, offer_money INTEGER);
CREATE TABLE cafe_facilities(pid INTEGER REFERENCES players, facility_id INTEGER,
  status INTEGER NOT NULL CHECK(status IN (1,2)), PRIMARY KEY(pid, facility_id));
CREATE TABLE cafe_foods(pid INTEGER REFERENCES players, food_id INTEGER, PRIMARY KEY(pid, food_id));
CREATE TABLE cafe_customers(pid INTEGER REFERENCES players, customer_id INTEGER,
  PRIMARY KEY(pid, customer_id));
CREATE TABLE cafe_meals(id INTEGER PRIMARY KEY, pid INTEGER NOT NULL REFERENCES players,
  table_type INTEGER NOT NULL CHECK(table_type BETWEEN 7 AND 12), food_id INTEGER NOT NULL,
  ordered_at INTEGER NOT NULL, paid INTEGER NOT NULL DEFAULT 0);
CREATE INDEX cafe_meals_table ON cafe_meals(pid, table_type, paid);
)sql";

// The position in this list is the version a text starts from. A database at version 3 has the
// first three texts and goes on with kWishAndWheel.
constexpr std::string_view kMigrations[] = {
    kAccounts, kMail, kTasksAndTimedOrders, kWishAndWheel, kLikesAndHonours, kPurchases, kCafe};

} // namespace

// The size of the span is the newest version. Each text holds several statements, so it must be
// run to its end and not just up to the first semicolon.
std::span<const std::string_view> Schema::Migrations() {
    // The array and its literals have static storage, so the span stays valid for the whole run.
    return kMigrations;
}

} // namespace zereziv::server
