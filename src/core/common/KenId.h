#pragma once

// The installation's prefecture as a type alone: what a header needs that keeps or passes one
// (Ken{} is Ken::Sonota). A file that names a prefecture (Ken::Tottori) includes Ken.h, which
// lists them, so that a prefecture added to the list compiles again only the files that name
// prefectures, not every file that passes the installation's prefecture on.
enum class Ken : int;
