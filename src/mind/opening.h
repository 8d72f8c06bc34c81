#pragma once

namespace perch {

class BirdMemory;

// The ways in which a visit can begin, in the order in which their rules are tried.
enum class Opening {
  LifeTalk,       // A stage of life has come to its end.
  LastDay,        // The farewell has been said.
  Sleep,          // It is late, and the bird has nothing on its mind.
  AfterLifeTalk,  // There was such a talk earlier today.
  Sad,            // A bad day, and nobody has cheered the bird up yet.
  Ordinary,       // An introduction that is still missing, or hello and what is ready.
};

// The player only comes back from another room, and has been greeted already.
bool SkipFormalities(const BirdMemory& memory, bool firstLoad);

// The first time that it is asked on a day, this also settles and stores whether the day is sad.
Opening DecideOpening(const BirdMemory& memory, bool firstLoad);

}  // namespace perch
