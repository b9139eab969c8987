#pragma once

/// The hero's villa in 桃花源.
class Taohuayuan {
public:
    /// Above 0 while the hero rests on the jade bed.
    static inline int bedRest = 0;
    static void MapEvent(int event);
    static void OnGuanjiaMenu(int entry);
    static void ItemMenu(int firstVisible, int cursor, int mode);
};
