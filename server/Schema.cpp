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

constexpr std::string_view kMigrations[] = {kAccounts};

} // namespace

std::span<const std::string_view> Schema::Migrations() {
    return kMigrations;
}

} // namespace zereziv::server
