#pragma once

namespace perch {

class PoetryBook;
class RoomBuilder;

// The book of poems, open at its first page. It takes the 20 sorting orders from that one up.
PoetryBook& AddBook(RoomBuilder& room, int order);

}  // namespace perch
