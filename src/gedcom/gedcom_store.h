#pragma once
// The GEDCOM line store.
// Minimal until the real reader is built: only the loop state the menus look at.
enum TloopDetection { ldNOloops, ldLoops };

class Tgedcom {
public:
    TloopDetection loops = ldNOloops;
    void clear() { loops = ldNOloops; }
};
